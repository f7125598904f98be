#pragma once

#include <functional>
#include <map>
#include <memory>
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

    struct Reply {
        std::string Body;
        int Status = 200;
        std::map<std::string, std::string> Headers;
    };

    using Handler = std::function<Reply(const Request& request)>;

    LoopbackServer();
    ~LoopbackServer();

    // Each of these takes the place of an earlier handler of the path.
    void Handle(const std::string& path, Handler handler);
    void Answer(const std::string& path, std::string body, int status = 200);
    void NeverAnswer(const std::string& path);

    // "http://127.0.0.1:PORT" followed by `path`.
    std::string Url(const std::string& path = {}) const;

    std::vector<Request> Requests() const;
    std::vector<Request> Requests(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace tallygrid
