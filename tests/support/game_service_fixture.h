#pragma once

#include <zlib.h>

#include "client/core/service_addresses.h"
#include "support/client_fixture.h"
#include "support/loopback_server.h"

namespace tallygrid {

// A client whose game service is a real server on loopback.
class GameServiceFixture : public ServiceFixture {
protected:
    static constexpr const char* Upload = "/api/report/upload";

    GameServiceFixture() {
        ServiceAddresses::Ins().Game = Server.Url();
        Server.Answer(Upload, "{}");
    }

    // The "P" of each request to the path. The body must be raw deflate data.
    std::vector<JObject> Sent(const std::string& path) const {
        std::vector<JObject> sent;
        for (const LoopbackServer::Request& request : Server.Requests(path)) {
            sent.push_back(JObject::Parse(Inflate(request.Body))["P"].AsObject());
        }
        return sent;
    }

    LoopbackServer Server;

private:
    static std::string Inflate(std::string packed) {
        std::string text(1 << 16, '\0');
        z_stream stream{
            .next_in = reinterpret_cast<Bytef*>(packed.data()),
            .avail_in = static_cast<uInt>(packed.size()),
            .next_out = reinterpret_cast<Bytef*>(text.data()),
            .avail_out = static_cast<uInt>(text.size()),
        };
        inflateInit2(&stream, -MAX_WBITS);
        EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
        inflateEnd(&stream);
        return text.substr(0, stream.total_out);
    }
};

}  // namespace tallygrid
