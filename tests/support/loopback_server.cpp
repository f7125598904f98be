/*
 * Runs an HTTP server on a thread of its own and answers from a table of handlers keyed by path. A
 * request has its encoding header renamed before routing, is turned into a plain Request,
 * recorded, and passed to its handler, whose Reply becomes either a whole body or a paced stream.
 * One mutex guards the handlers, the records and the stopping flag. On shutdown that flag wakes
 * waiting handlers and streams first, since the listening thread could not be joined while they
 * hold on.
 */
#include "support/loopback_server.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

#include "engine/platform/plain_text.h"

namespace tallygrid {
namespace {

constexpr const char* Host = "127.0.0.1";
constexpr const char* ContentType = "application/octet-stream";
constexpr const char* EncodingHeader = "Content-Encoding";
constexpr const char* HiddenEncodingHeader = "Hidden-Content-Encoding";

// The library would try to unpack a compressed body, and refuses raw deflate data.
httplib::Server::HandlerResponse HideEncoding(const httplib::Request& request, httplib::Response&) {
    // The hook is handed a const request, yet the header must be gone before the library reads the
    // body, so it is renamed in place. Unhandled lets normal routing go on.
    httplib::Headers& headers = const_cast<httplib::Request&>(request).headers;
    if (auto header = headers.extract(EncodingHeader)) headers.emplace(HiddenEncodingHeader, header.mapped());
    return httplib::Server::HandlerResponse::Unhandled;
}

LoopbackServer::Request Describe(const httplib::Request& received) {
    LoopbackServer::Request request{.Method = received.method, .Path = received.path, .Body = received.body};
    for (const auto& [name, value] : received.headers) {
        // The hidden header gets its real name back here, so a test finds it as
        // "content-encoding".
        request.Headers[plain_text::ToLower(name == HiddenEncodingHeader ? EncodingHeader : name)] = value;
    }
    // When a field is repeated, the map keeps the first value inserted.
    request.Fields.insert(received.params.begin(), received.params.end());
    return request;
}

}  // namespace

struct LoopbackServer::State {
    // The request is recorded before the lookup, so one that ends in 404 is noted too. The handler
    // is copied and the lock released before the call, because a handler may take the same mutex,
    // as that of NeverAnswer does, and a slow one would block other requests.
    Reply Serve(const Request& request) {
        std::unique_lock lock(Mutex);
        Requests.push_back(request);
        if (!Handlers.contains(request.Path)) return {.Status = 404};
        const Handler handler = Handlers.at(request.Path);
        lock.unlock();
        return handler(request);
    }

    // False once the server is stopping, so that no pour holds it up.
    bool AwaitNextPiece(std::chrono::milliseconds pause) {
        std::unique_lock lock(Mutex);
        // wait_for gives the flag's value when the pause ends or the flag is set, hence the
        // negation. With a pause of 0 it just checks the flag.
        return !Stopping.wait_for(lock, pause, [this] { return IsStopping; });
    }

    void Send(const Pour& pour, httplib::Response& response) {
        // The pour is captured by value because the library calls the provider after the serving
        // lambda has returned and its reply is gone. A false result makes the library give up the
        // response.
        const auto next = [this, pour](httplib::DataSink& sink) {
            return AwaitNextPiece(pour.Pause) && sink.write(pour.Piece.data(), pour.Piece.size());
        };
        if (pour.Pieces == 0) {
            response.set_chunked_content_provider(
                ContentType, [next](std::size_t, httplib::DataSink& sink) { return next(sink); });
            return;
        }
        // The library asks for more until the announced length is written: 3 pieces of 10 bytes
        // announce 30 and take three calls.
        response.set_content_provider(
            pour.Pieces * pour.Piece.size(), ContentType,
            [next](std::size_t, std::size_t, httplib::DataSink& sink) { return next(sink); });
    }

    httplib::Server Server;
    std::thread Thread;
    int Port = 0;

    std::mutex Mutex;
    std::map<std::string, Handler> Handlers;
    std::vector<Request> Requests;
    bool IsStopping = false;
    std::condition_variable Stopping;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        const Reply reply = _state->Serve(Describe(request));
        response.status = reply.Status;
        response.headers.insert(reply.Headers.begin(), reply.Headers.end());
        if (reply.Poured) {
            _state->Send(*reply.Poured, response);
        } else {
            response.set_content(reply.Body, ContentType);
        }
    };
    httplib::Server& server = _state->Server;
    server.set_pre_routing_handler(HideEncoding);
    // Each connection serves one request and is then closed.
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    server.Get(".*", serve);
    server.Post(".*", serve);
    // The port is bound before the thread starts, so Url is right as soon as the constructor ends.
    _state->Port = server.bind_to_any_port(Host);
    if (_state->Port < 0) throw std::runtime_error("No loopback port is free");
    _state->Thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Setting the flag under the mutex means that a waiter between its check and its sleep
        // cannot miss the wake-up.
        const std::lock_guard lock(_state->Mutex);
        _state->IsStopping = true;
    }
    _state->Stopping.notify_all();
    _state->Server.stop();
    _state->Thread.join();
}

void LoopbackServer::Handle(const std::string& path, Handler handler) {
    const std::lock_guard lock(_state->Mutex);
    _state->Handlers[path] = std::move(handler);
}

void LoopbackServer::Answer(const std::string& path, std::string body, int status) {
    Handle(path, [reply = Reply{std::move(body), status}](const Request&) { return reply; });
}

void LoopbackServer::Answer(const std::string& path, Pour pour) {
    Handle(path, [reply = Reply{.Poured = std::move(pour)}](const Request&) { return reply; });
}

// Holds the request open until the server is destroyed. The 503 only lets the handler's thread
// finish then.
void LoopbackServer::NeverAnswer(const std::string& path) {
    Handle(path, [this](const Request&) {
        std::unique_lock lock(_state->Mutex);
        _state->Stopping.wait(lock, [this] { return _state->IsStopping; });
        return Reply{.Status = 503};
    });
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://{}:{}{}", Host, _state->Port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(_state->Mutex);
    return _state->Requests;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
    // The other overload returns a copy made under the lock, so the filtering needs no lock.
    std::vector<Request> requests = Requests();
    std::erase_if(requests, [&](const Request& request) { return request.Path != path; });
    return requests;
}

}  // namespace tallygrid
