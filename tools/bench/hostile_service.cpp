/*
 * Serves replies that do not end by themselves in reasonable time, and measures how long clients
 * put up with them. The constructor binds a port and runs the server on its own thread; each
 * request then passes through `Serve`, which registers the reply and hands the library a callback
 * that produces the body piece by piece. The register is shared between the server's threads and
 * the caller, so it is read and written under one mutex.
 */
#include "bench/hostile_service.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

namespace tallygrid {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* Host = "127.0.0.1";
constexpr const char* ContentType = "application/json";
constexpr std::size_t PieceBytes = 64 << 10;
constexpr auto TricklePause = std::chrono::seconds(1);
// A trickle looks up this often whether the service is closing.
constexpr auto StopCheck = std::chrono::milliseconds(50);

}  // namespace

// `Kind` and `Port` are set before the server thread starts and not changed later, so they need no
// lock. `IsStopping` changes while replies are being sent, and is atomic for that reason.
struct HostileService::State {
    // The reply's number, for `Ended`.
    int Started() {
        const std::lock_guard lock(Mutex);
        // Numbers start at 1 and are not reused, so replies that overlap keep separate start
        // times.
        Open[++Count] = Clock::now();
        return Count;
    }

    void Ended(int reply) {
        const std::lock_guard lock(Mutex);
        Longest = std::max(Longest, std::chrono::duration<double>(Clock::now() - Open.at(reply)).count());
        Open.erase(reply);
    }

    // False once the service is closing, so that no reply keeps it waiting.
    bool Pause() {
        // A full pause is 20 sleeps of 50 ms, so closing is noticed after about one sleep and not
        // after a whole second.
        for (auto waited = Clock::duration::zero(); waited < TricklePause && !IsStopping;
             waited += StopCheck) {
            std::this_thread::sleep_for(StopCheck);
        }
        return !IsStopping;
    }

    void Serve(httplib::Response& response) {
        const int reply = Started();
        // The library calls this when it is done with the body, whether it was sent or broken off,
        // so a client that hangs up also ends its reply.
        const auto ended = [this, reply](bool) { Ended(reply); };
        switch (Kind) {
            case Answer::EndlessBody:
                response.set_chunked_content_provider(
                    ContentType,
                    [this](std::size_t, httplib::DataSink& sink) {
                        return !IsStopping && sink.write(Piece.data(), Piece.size());
                    },
                    ended);
                break;
            case Answer::HugeBody:
                response.set_content_provider(
                    HugeBytes, ContentType,
                    [this](std::size_t, std::size_t length, httplib::DataSink& sink) {
                        // `length` is what remains of the announced size, and must not be
                        // exceeded. 300 MB are 4800 pieces of 64 KB.
                        return !IsStopping && sink.write(Piece.data(), std::min(length, Piece.size()));
                    },
                    ended);
                break;
            case Answer::Trickle:
                response.set_chunked_content_provider(
                    ContentType,
                    [this](std::size_t, httplib::DataSink& sink) { return Pause() && sink.write("{", 1); },
                    ended);
                break;
        }
    }

    Answer Kind;
    // Spaces are legal whitespace in JSON, so a parser finds nothing to refuse in the first bytes.
    const std::string Piece = std::string(PieceBytes, ' ');
    std::atomic<bool> IsStopping = false;
    httplib::Server Server;
    std::thread Thread;
    int Port = 0;

    mutable std::mutex Mutex;
    int Count = 0;
    std::map<int, Clock::time_point> Open;
    double Longest = 0;
};

HostileService::HostileService(Answer answer) : _state(std::make_unique<State>()) {
    _state->Kind = answer;
    httplib::Server& server = _state->Server;
    // Before routing, so that a request body is never read: the library would refuse a compressed one.
    server.set_pre_routing_handler([this](const httplib::Request&, httplib::Response& response) {
        _state->Serve(response);
        return httplib::Server::HandlerResponse::Handled;
    });
    server.set_keep_alive_max_count(1);
    _state->Port = server.bind_to_any_port(Host);
    if (_state->Port < 0) throw std::runtime_error("No loopback port is free");
    // Listening blocks until the server is stopped, hence the thread. The wait below ensures that
    // the destructor's `stop` meets a running server.
    _state->Thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

HostileService::~HostileService() {
    // Set before the join, which waits for the replies in progress: an endless one ends only when
    // its callback sees this flag.
    _state->IsStopping = true;
    _state->Server.stop();
    _state->Thread.join();
}

std::string HostileService::Url() const {
    return fmt::format("http://{}:{}", Host, _state->Port);
}

int HostileService::RepliesStarted() const {
    const std::lock_guard lock(_state->Mutex);
    return _state->Count;
}

int HostileService::RepliesOpen() const {
    const std::lock_guard lock(_state->Mutex);
    return static_cast<int>(_state->Open.size());
}

double HostileService::LongestReplySeconds() const {
    const std::lock_guard lock(_state->Mutex);
    double longest = _state->Longest;
    // If the longest finished reply took 3 seconds and one has been open for 7, the result is 7.
    for (const auto& [reply, start] : _state->Open) {
        longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return longest;
}

}  // namespace tallygrid
