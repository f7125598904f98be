#include "engine/platform/web_request.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/platform/device.h"
#include "engine/platform/plain_text.h"

namespace tallygrid {
namespace {

constexpr long LongestSilenceSeconds = 60;
// Bytes a second below which a request is as good as silent.
constexpr long LeastSpeed = 1024;
constexpr long MostRedirects = 10;
constexpr int WaitStepMilliseconds = 5;
constexpr int FirstRedirectStatus = 300;
constexpr int FirstErrorStatus = 400;
constexpr std::string_view FileScheme = "file://";
constexpr long HttpPort = 80;
constexpr long HttpsPort = 443;

// The library's set of running transfers. Each transfer shares it, so it outlives them all even at exit.
class Pool {
public:
    Pool() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        Handle = curl_multi_init();
    }
    ~Pool() {
        curl_multi_cleanup(Handle);
        curl_global_cleanup();
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    CURLM* Handle;
    std::set<WebRequest*> InFlight;
};

// Empty until the first request.
std::shared_ptr<Pool> pool;

void AwaitActivity() {
    if (WebRequest::AnyInFlight()) curl_multi_poll(pool->Handle, nullptr, 0, WaitStepMilliseconds, nullptr);
}

std::string HostsWithoutProxy() {
    const char* configured = std::getenv("no_proxy");
    if (!configured) configured = std::getenv("NO_PROXY");
    if (configured && configured == std::string_view("*")) return configured;
    return fmt::format("localhost,127.0.0.1,{}", configured ? configured : "");
}

// Whom an address reaches.
struct Site {
    std::string Scheme;
    std::string Host;
    long Port = 0;
};

std::string PartOf(CURLU* url, CURLUPart part, unsigned int flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK) return {};
    std::string copy = text;
    curl_free(text);
    return copy;
}

// Of `location`, when there is one, read against `url` as the library reads an address that it follows.
// Nothing when either is no address.
std::optional<Site> SiteOf(const std::string& url, const std::string& location = {}) {
    constexpr unsigned int AsFollowed = CURLU_NON_SUPPORT_SCHEME | CURLU_URLENCODE | CURLU_ALLOW_SPACE;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    const auto read = [&parsed](const std::string& address) {
        return curl_url_set(parsed.get(), CURLUPART_URL, address.c_str(), AsFollowed) == CURLUE_OK;
    };
    if (!read(url) || (!location.empty() && !read(location))) return std::nullopt;
    const std::string port = PartOf(parsed.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    Site site{plain_text::ToLower(PartOf(parsed.get(), CURLUPART_SCHEME)),
              plain_text::ToLower(PartOf(parsed.get(), CURLUPART_HOST))};
    std::from_chars(port.data(), port.data() + port.size(), site.Port);
    return site;
}

// The status of an answer's first line, such as "HTTP/1.1 307 Temporary Redirect".
int StatusOf(std::string_view line) {
    int status = 0;
    const std::size_t blank = line.find(' ');
    if (blank != std::string_view::npos)
        std::from_chars(line.data() + blank + 1, line.data() + line.size(), status);
    return status;
}

bool IsRedirect(long status) {
    return status >= FirstRedirectStatus && status < FirstErrorStatus;
}

}  // namespace

// The library's side of a request in flight.
class WebRequest::Transfer {
public:
    explicit Transfer(WebRequest& request) : _request(request) {
        if (!pool) pool = std::make_shared<Pool>();
        _pool = pool;
        _pool->InFlight.insert(&_request);
        _handle = curl_easy_init();
    }

    ~Transfer() {
        _pool->InFlight.erase(&_request);
        curl_multi_remove_handle(_pool->Handle, _handle);
        curl_easy_cleanup(_handle);
        curl_slist_free_all(_headers);
    }

    void SendBody(const std::string& body, const Headers& headers) {
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, body.data());
        for (const auto& [name, value] : headers) {
            _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, _headers);
        StopAtRedirects();
    }

    void AskForHeadersOnly() {
        Set(CURLOPT_NOBODY, 1L);
        StopAtRedirects();
        _isRedirectAnAnswer = true;
    }

    // No byte moves before the next poll, so options may still be set after this.
    void Start(const Limits& limits) {
        if (!device::IsNetworkReachable() && !_request._url.starts_with(FileScheme)) {
            Refusal = "No network connection";
            return;
        }
        Set(CURLOPT_URL, _request._url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https,file");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MostRedirects);
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        Set(CURLOPT_USERAGENT, "Tallygrid");
        Limit(limits);
        Set(CURLOPT_PRIVATE, &_request);
        Set(CURLOPT_WRITEFUNCTION, &TakeBody);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &TakeHeader);
        Set(CURLOPT_HEADERDATA, this);
        curl_multi_add_handle(_pool->Handle, _handle);
    }

    float Progress() const {
        curl_off_t expected = 0;
        curl_easy_getinfo(_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        if (expected <= 0) return 0;
        return std::min(static_cast<float>(_request._body.size()) / static_cast<float>(expected), 1.0f);
    }

    static void Finish(CURL* handle, CURLcode result) {
        WebRequest* request = nullptr;
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_PRIVATE, &request);
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        request->_status = static_cast<int>(status);
        const std::size_t mostBytes = request->_transfer->_mostBytes;
        const Transfer& transfer = *request->_transfer;
        if (transfer._isTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            request->Finish(fmt::format("The answer is larger than {} bytes", mostBytes));
        } else if (transfer._isRedirectRefused || (IsRedirect(status) && !transfer._isRedirectAnAnswer)) {
            request->Finish(
                fmt::format("HTTP status {} redirects elsewhere, and no request follows it", status));
        } else if (result != CURLE_OK) {
            request->Finish(curl_easy_strerror(result));
        } else {
            request->Finish(status >= FirstErrorStatus ? fmt::format("HTTP status {}", status) : "");
        }
    }

    // The error with which the next poll ends a request that was never sent.
    std::optional<std::string> Refusal;

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_handle, option, value);
    }

    void StopAtRedirects() {
        Set(CURLOPT_FOLLOWLOCATION, 0L);
        _followsRedirects = false;
    }

    // Whether the library may follow the answer whose headers are arriving, as far as `location` says.
    bool MayFollow(std::string_view location) const {
        if (!_followsRedirects || !IsRedirect(_answerStatus) || location.empty()) return true;
        const char* current = nullptr;
        curl_easy_getinfo(_handle, CURLINFO_EFFECTIVE_URL, &current);
        return current && FollowsRedirect(current, std::string(location));
    }

    void Limit(const Limits& limits) {
        _mostBytes = limits.MostBytes;
        // Refuses at once an answer that announces a larger body. One that does not is stopped by `Take`.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.MostBytes));
        Set(CURLOPT_TIMEOUT_MS, std::lround(std::ceil(limits.TimeOut * 1000)));
        Set(CURLOPT_CONNECTTIMEOUT, LongestSilenceSeconds);
        Set(CURLOPT_LOW_SPEED_LIMIT, LeastSpeed);
        Set(CURLOPT_LOW_SPEED_TIME, LongestSilenceSeconds);
        // Otherwise giving up on a request would wait for a name look-up that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
    }

    // Whether `count` more bytes are within the limit. Once they are not, the request is to stop: a count
    // other than the one offered ends the transfer before anything more arrives.
    bool Take(std::size_t count) {
        _isTooLarge = _isTooLarge || count > _mostBytes - _received;
        if (!_isTooLarge) _received += count;
        return !_isTooLarge;
    }

    static std::size_t TakeBody(char* bytes, std::size_t, std::size_t count, Transfer* transfer) {
        if (!transfer->Take(count)) return 0;
        transfer->_request._body.append(bytes, count);
        return count;
    }

    static std::size_t TakeHeader(char* bytes, std::size_t, std::size_t count, Transfer* transfer) {
        if (!transfer->Take(count)) return 0;
        Headers* headers = &transfer->_request._responseHeaders;
        const std::string_view line(bytes, count);
        const std::size_t colon = line.find(':');
        if (line.starts_with("HTTP/")) {
            headers->clear();  // Those so far belonged to a redirect.
            transfer->_answerStatus = StatusOf(line);
        } else if (colon != std::string_view::npos) {
            const std::string name = plain_text::ToLower(line.substr(0, colon));
            const std::string_view value = plain_text::Trim(line.substr(colon + 1));
            // The library follows the first location, and this stops the transfer before it does.
            if (name == "location" && !transfer->MayFollow(value)) {
                transfer->_isRedirectRefused = true;
                return 0;
            }
            (*headers)[name] = std::string(value);
        }
        return count;
    }

    WebRequest& _request;
    std::shared_ptr<Pool> _pool;
    CURL* _handle = nullptr;
    curl_slist* _headers = nullptr;
    std::size_t _mostBytes = 0;
    std::size_t _received = 0;
    bool _isTooLarge = false;
    bool _followsRedirects = true;
    bool _isRedirectAnAnswer = false;
    bool _isRedirectRefused = false;
    // Of the answer whose headers are arriving.
    int _answerStatus = 0;
};

WebRequest::WebRequest(std::string url)
    : _url(std::move(url)), _transfer(std::make_unique<Transfer>(*this)) {}

WebRequest::~WebRequest() {
    _transfer.reset();
}

WebRequestPtr WebRequest::Get(const std::string& url, const Limits& limits) {
    WebRequestPtr request(new WebRequest(url));
    request->_transfer->Start(limits);
    return request;
}

WebRequestPtr WebRequest::Post(const std::string& url, const WebForm& form, const Limits& limits) {
    return Post(url, form.Body(), {{"Content-Type", "application/x-www-form-urlencoded"}}, limits);
}

WebRequestPtr WebRequest::Post(const std::string& url, const std::string& body, const Headers& headers,
                               const Limits& limits) {
    WebRequestPtr request = Get(url, limits);
    request->_transfer->SendBody(body, headers);
    return request;
}

WebRequestPtr WebRequest::Head(const std::string& url, const Limits& limits) {
    WebRequestPtr request = Get(url, limits);
    request->_transfer->AskForHeadersOnly();
    return request;
}

WebRequestPtr WebRequest::Refused(const std::string& url, const std::string& error) {
    WebRequestPtr request(new WebRequest(url));
    request->_transfer->Refusal = error;
    return request;
}

bool WebRequest::FollowsRedirect(const std::string& url, const std::string& location) {
    const std::optional<Site> from = SiteOf(url);
    const std::optional<Site> to = SiteOf(url, location);
    if (!from || !to || from->Host != to->Host) return false;
    if (from->Scheme == to->Scheme)
        return from->Port == to->Port && (to->Scheme == "http" || to->Scheme == "https");
    return from->Scheme == "http" && to->Scheme == "https" && from->Port == HttpPort && to->Port == HttpsPort;
}

std::string WebRequest::FileUrl(const std::filesystem::path& file) {
    return std::string(FileScheme) + EscapeUrl(std::filesystem::absolute(file).string(), "/-._~");
}

void WebRequest::PollAll() {
    if (!AnyInFlight()) return;
    for (WebRequest* request : std::set(pool->InFlight)) {
        if (request->_transfer->Refusal) request->Finish(*request->_transfer->Refusal);
    }
    int remaining = 0;
    curl_multi_perform(pool->Handle, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(pool->Handle, &remaining)) {
        if (message->msg == CURLMSG_DONE) Transfer::Finish(message->easy_handle, message->data.result);
    }
}

bool WebRequest::AnyInFlight() {
    return pool && !pool->InFlight.empty();
}

void WebRequest::WaitForAll(float seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (PollAll(); AnyInFlight() && std::chrono::steady_clock::now() < deadline; PollAll()) AwaitActivity();
}

void WebRequest::Wait() {
    for (PollAll(); !_isDone; PollAll()) AwaitActivity();
}

std::optional<std::string> WebRequest::ResponseHeader(std::string_view name) const {
    const auto header = _responseHeaders.find(plain_text::ToLower(name));
    if (header == _responseHeaders.end()) return std::nullopt;
    return header->second;
}

float WebRequest::Progress() const {
    return _isDone ? 1 : _transfer->Progress();
}

void WebRequest::Finish(std::string error) {
    _error = std::move(error);
    _isDone = true;
    _transfer.reset();
}

}  // namespace tallygrid
