#pragma once

#include <memory>
#include <string>

namespace tallygrid {

// A web service on a free loopback port that answers every request, whatever its path and method, with a
// reply that no client should hold: a body without end, a body of 300 MB, or a byte a second for ever. It
// keeps count of the replies that are still being sent, and of the longest time that one has taken.
class HostileService {
public:
    enum class Answer { EndlessBody, HugeBody, Trickle };

    static constexpr std::size_t HugeBytes = std::size_t{300} << 20;

    explicit HostileService(Answer answer);
    ~HostileService();

    // "http://127.0.0.1:PORT".
    std::string Url() const;

    int RepliesStarted() const;
    int RepliesOpen() const;
    // Those still open count with their time so far.
    double LongestReplySeconds() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace tallygrid
