/*
 * Carries one call to the game service and sorts what comes back into a TarvoReply. Request lets
 * Post wrap, compress and send the parameters, waits across frames until the request is done, and
 * then hands the callback what ReadReply made of it.
 */
#include "client/gameservice/tarvo_api.h"

#include <stdexcept>

#include <zlib.h>

#include "client/core/service_addresses.h"
#include "engine/platform/plain_text.h"
#include "engine/platform/web_request.h"

namespace tallygrid::tarvo_api {
namespace {

// Raw deflate data, without the zlib or gzip wrapper.
std::string Deflate(std::string text) {
    constexpr int DefaultMemoryLevel = 8;
    z_stream stream{};
    // Negative window bits make zlib write raw deflate data; their size is still the largest
    // window.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, DefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("cannot start compressing a request");
    }
    // deflateBound gives the most that the packed text can take, so a single call with Z_FINISH is
    // enough and no loop is needed.
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(text.data());
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int outcome = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    // Comes before the check of the outcome, so that zlib's memory is freed on failure too.
    deflateEnd(&stream);
    if (outcome != Z_STREAM_END) throw std::runtime_error("cannot compress a request");
    return packed;
}

WebRequestPtr Post(const std::string& action, const JObject& parameters) {
    const std::string path = "/api/" + plain_text::ReplaceAll(plain_text::ToLower(action), ".", "/");
    // A request comes back even without a service, so Request can wait and call back as for any
    // other failure.
    if (!IsConfigured()) return WebRequest::Refused(path, "No game service is configured");
    return WebRequest::Post(
        ServiceAddresses::Ins().Game + path, Deflate(JObject{{"P", parameters}}.ToString()),
        {{"Content-Type", "application/json"}, {"Content-Encoding", "deflate"}}, WebRequest::Answer);
}

TarvoReply ReadReply(const WebRequest& request) {
    TarvoReply reply;
    if (!request.Error().empty()) {
        reply.NetworkError = request.Error();
        return reply;
    }
    const JObject answer = JObject::OptParse(request.Body(), nullptr);
    if (!answer) {
        reply.ServiceError = "Response format error!";
        reply.IsMalformed = true;
    } else if (answer["E"].IsString()) {
        // "E" outweighs "P": an answer with both counts as refused and its result is left out.
        reply.ServiceError = answer["E"].AsString();
    } else {
        reply.Result = answer["P"];
    }
    return reply;
}

}  // namespace

bool IsConfigured() {
    return !ServiceAddresses::Ins().Game.empty();
}

// The parameters are taken by value because the coroutine runs on after the caller's own objects
// may have gone.
Task Request(std::string action, JObject parameters, TarvoCallback callback) {
    const WebRequestPtr request = Post(action, parameters);
    // The reference stays valid during the wait, as `request` lives in the coroutine's frame.
    const Wait answered = Wait::Until([&request] { return request->IsDone(); });
    co_await answered;
    if (callback) callback(ReadReply(*request));
}

}  // namespace tallygrid::tarvo_api
