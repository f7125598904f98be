#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tallygrid {

// A real HTTP server on a free loopback port. It answers by exact path, whatever the method, with 404 for a
// path that has no handler, and records every request. Handlers run on the server's own threads.
class LoopbackServer {
public:
    struct Request {
        std::string Method;
        std::string Path;
        // Names are in lower case.
        std::map<std::string, std::string> Headers;
        // The decoded fields of the query and of a posted form.
        std::map<std::string, std::string> Fields;
        // As it was sent, even when it is compressed.
        std::string Body;
    };

    // A body sent in pieces, each after a pause: `Pieces` of them with its length announced, or with no end
    // when that is 0.
    struct Pour {
        std::string Piece;
        std::chrono::milliseconds Pause{0};
        std::size_t Pieces = 0;
    };

    struct Reply {
        std::string Body;
        int Status = 200;
        std::map<std::string, std::string> Headers;
        // In place of `Body`.
        std::optional<Pour> Poured;
    };

    using Handler = std::function<Reply(const Request& request)>;

    LoopbackServer();
    ~LoopbackServer();

    // Each of these takes the place of an earlier handler of the path.
    void Handle(const std::string& path, Handler handler);
    void Answer(const std::string& path, std::string body, int status = 200);
    void NeverAnswer(const std::string& path);
    void Answer(const std::string& path, Pour pour);

    // "http://127.0.0.1:PORT" followed by `path`.
    std::string Url(const std::string& path = {}) const;

    std::vector<Request> Requests() const;
    std::vector<Request> Requests(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace tallygrid
