#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/web_form.h"

namespace tallygrid {

class WebRequest;
using WebRequestPtr = std::shared_ptr<WebRequest>;

// One request to an http, https or file address. It starts when it is made and moves on in `PollAll` or
// `Wait`, so it is never done when its maker returns. Letting go of the last pointer abandons it. While the
// device reports no network, only file addresses can be read.
//
// A get follows a redirect only where `FollowsRedirect` allows it, so that what a request carries goes to
// no other site; a post follows none, so that its body reaches only the address that its maker chose. A
// redirect that is not followed fails the request, as a refused connection does.
//
//     const WebRequestPtr request = WebRequest::Get(url, WebRequest::Answer);
//     while (!request->IsDone()) co_await NextFrame();    // or, blocking: request->Wait();
//     if (request->Error().empty()) Use(request->Body());
class WebRequest {
public:
    using Headers = std::map<std::string, std::string>;

    // What a request may take, chosen by its maker for what it asks. Past either it is stopped at once and
    // fails like any failed request. A request also fails when it moves less than a kilobyte a second for a
    // minute.
    struct Limits {
        // Of the answer, its headers and those of redirects included.
        std::size_t MostBytes;
        // Real seconds for the whole request, from its start.
        float TimeOut;
    };

    // A service's answer, such as a clock's, a log upload's, an order's, an account's or a promotion's.
    static constexpr Limits Answer{std::size_t{1} << 20, 30};
    // A picture to show.
    static constexpr Limits Picture{std::size_t{16} << 20, 120};
    // A file to keep, such as a patch, or one read from the disk.
    static constexpr Limits Download{std::size_t{256} << 20, 60 * 60};

    static WebRequestPtr Get(const std::string& url, const Limits& limits);
    static WebRequestPtr Post(const std::string& url, const WebForm& form, const Limits& limits);
    static WebRequestPtr Post(const std::string& url, const std::string& body, const Headers& headers,
                              const Limits& limits);

    // Unlike the others, this does not follow a redirect: the redirect is its answer.
    static WebRequestPtr Head(const std::string& url, const Limits& limits);

    // Whether a get of `url` follows a redirect to `location`, which may be relative: only to the same host
    // and port, and never from https to http. From http it may move to https on the same host, when both
    // take their usual ports.
    static bool FollowsRedirect(const std::string& url, const std::string& location);

    // A request that contacts nobody and ends with `error`, for an address that the caller refuses.
    static WebRequestPtr Refused(const std::string& url, const std::string& error);

    static std::string FileUrl(const std::filesystem::path& file);

    // Moves every request on without waiting. The frame loop calls it once a frame.
    static void PollAll();

    static bool AnyInFlight();

    // Blocks until no request is in flight, or for `seconds` at most.
    static void WaitForAll(float seconds);

    ~WebRequest();

    // Blocks until this request is done.
    void Wait();

    const std::string& Url() const { return _url; }
    bool IsDone() const { return _isDone; }

    // Empty unless the request has failed. A status of 400 or more is a failure, and so is a redirect, but
    // for a head's.
    const std::string& Error() const { return _error; }

    // The HTTP status; 0 when there was no answer, and for a file.
    int Status() const { return _status; }

    const std::string& Body() const { return _body; }

    // The name may be in any letter case.
    std::optional<std::string> ResponseHeader(std::string_view name) const;

    // The share of the answer that has arrived, from 0 to 1.
    float Progress() const;

private:
    class Transfer;

    explicit WebRequest(std::string url);
    void Finish(std::string error);

    std::string _url;
    std::unique_ptr<Transfer> _transfer;
    bool _isDone = false;
    int _status = 0;
    std::string _error;
    std::string _body;
    Headers _responseHeaders;
};

}  // namespace tallygrid
