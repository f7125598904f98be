/*
 * Starts web requests and watches them from the frame loop. The static forms hand a started
 * request to `Add`, which stamps it with the current time, and `OnUpdate` polls the queue, calls
 * back and drops what has ended. A request whose time runs out first moves to `_timedOut`, which
 * holds it until it is done.
 */
#include "framework/resources/http_manager.h"

#include "engine/platform/frame_time.h"
#include "engine/platform/log.h"

namespace tallygrid {

void HttpManager::Post(const std::string& url, const WebForm& form, OnHttpResponse onResponse,
                       OnProgress onProgress, float timeOut, const WebRequest::Limits& limits) {
    Ins().Add(WebRequest::Post(url, form, limits), std::move(onResponse), std::move(onProgress), timeOut);
}

void HttpManager::SimplePost(const std::string& url, const WebForm& form, OnHttpResponse onResponse,
                             OnProgress onProgress) {
    Post(url, form, std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT, WebRequest::Answer);
}

void HttpManager::Get(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress, float timeOut,
                      const WebRequest::Limits& limits) {
    Ins().Add(WebRequest::Get(url, limits), std::move(onResponse), std::move(onProgress), timeOut);
}

void HttpManager::SimpleGet(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress) {
    Get(url, std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT, WebRequest::Answer);
}

void HttpManager::Add(WebRequestPtr request, OnHttpResponse onResponse, OnProgress onProgress,
                      float timeOut) {
    _requests.push_back({std::move(request), std::move(onResponse), std::move(onProgress),
                         frame_time::RealTimeSinceStart(), timeOut});
}

void HttpManager::OnUpdate() {
    for (auto entry = _requests.begin(); entry != _requests.end();) {
        const bool hasEnded = entry->Request->IsDone() || entry->HasTimedOut();
        if (hasEnded) entry->ReportEnd();
        entry->ReportProgress();
        if (hasEnded && !entry->Request->IsDone()) _timedOut.push_back(entry->Request);
        // The next entry is taken only after the callbacks have run, so a request that they append
        // is still visited in this pass.
        entry = hasEnded ? _requests.erase(entry) : std::next(entry);
    }
    std::erase_if(_timedOut, [](const WebRequestPtr& request) { return request->IsDone(); });
}

bool HttpManager::HttpRequest::HasTimedOut() const {
    // With a `TimeOut` of 20, a request added at 100 has timed out from 120 on.
    return TimeOut > 0 && frame_time::RealTimeSinceStart() - AddTime >= TimeOut;
}

void HttpManager::HttpRequest::ReportEnd() const {
    // A request that is done answers with its own error even if its time is up as well;
    // `TIMEOUT_ERROR` is for one that is still running.
    if (OnDone)
        log::Guard([this] { OnDone(Request->IsDone() ? Request->Error() : TIMEOUT_ERROR, *Request); });
}

void HttpManager::HttpRequest::ReportProgress() const {
    if (OnProgressed) log::Guard([this] { OnProgressed(Request->Progress()); });
}

}  // namespace tallygrid
