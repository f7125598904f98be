#pragma once

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "engine/platform/web_request.h"
#include "framework/util/singleton.h"

namespace tallygrid {

// Runs web requests and calls back, exactly once for each, in the frame in which it is done or has timed out.
// Callbacks may be empty; wrap one in `WhileAlive` when its owner may go before the answer comes.
class HttpManager : public AutoSingleton<HttpManager> {
public:
    // `error` is empty on success.
    using OnHttpResponse = std::function<void(const std::string& error, const WebRequest& request)>;
    // Called every frame with a share from 0 to 1, and a last time after the response.
    using OnProgress = std::function<void(float progress)>;

    static constexpr const char* ObjectName = "HttpManager(Auto)";
    static constexpr const char* TIMEOUT_ERROR = "TimeOut";
    static constexpr float DEFAUT_TIMEOUT = 20;
    // Such a request is never reported as timed out, but still ends with an error past its limits.
    static constexpr float NoTimeOut = 0;

    // The time-out is when the request is reported as timed out. The request itself runs on, to the end that
    // its limits allow; the simple forms take those of a service's answer.
    static void Post(const std::string& url, const WebForm& form, OnHttpResponse onResponse,
                     OnProgress onProgress, float timeOut, const WebRequest::Limits& limits);
    static void SimplePost(const std::string& url, const WebForm& form, OnHttpResponse onResponse,
                           OnProgress onProgress = {});
    static void Get(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress, float timeOut,
                    const WebRequest::Limits& limits);
    static void SimpleGet(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress = {});

private:
    struct HttpRequest {
        WebRequestPtr Request;
        OnHttpResponse OnDone;
        OnProgress OnProgressed;
        double AddTime;
        float TimeOut;

        bool HasTimedOut() const;
        void ReportEnd() const;
        void ReportProgress() const;
    };

    void Add(WebRequestPtr request, OnHttpResponse onResponse, OnProgress onProgress, float timeOut);
    void OnUpdate() override;

    // A list, because callbacks add to it while it is walked.
    std::list<HttpRequest> _requests;
    // These run on to their end, though nobody hears of it.
    std::vector<WebRequestPtr> _timedOut;
};

}  // namespace tallygrid
