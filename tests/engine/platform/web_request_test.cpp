/*
 * Runs web requests against a server on the loopback interface and checks what arrives there, what
 * comes back and how failures are told. A test registers answers by path, starts requests and
 * waits for them, mostly through Finished; the server's record shows what was really sent.
 * Redirects are checked twice, over the wire and as a table of address pairs given straight to
 * FollowsRedirect.
 */
#include "engine/platform/web_request.h"

#include <tuple>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace tallygrid {
namespace {

class WebRequestTest : public testing::Test {
protected:
    // The reachability that a test below switches off belongs to the device, not to the fixture,
    // and would otherwise carry over into later tests.
    ~WebRequestTest() override { device::Reset(); }

    // Wants a request still unfinished when it is handed over, even one that cannot succeed, so
    // that no outcome comes before the caller holds the pointer.
    static WebRequestPtr Finished(WebRequestPtr request) {
        EXPECT_FALSE(request->IsDone());
        request->Wait();
        return request;
    }

    void Redirect(const std::string& path, const std::string& target, int status = 302) {
        Server.Handle(path, [target, status](const auto&) {
            return LoopbackServer::Reply{
                .Body = "moved", .Status = status, .Headers = {{"Location", target}}};
        });
    }

    LoopbackServer Server;
    TempFolder Folder;
};

TEST_F(WebRequestTest, PostsFormsAndRawBytes) {
    Server.Answer("/post", "thanks");
    WebForm form;
    form.AddField("P", "a+b & 格=%");
    // The length is given because the first byte is zero, which would end a C string at once.
    const std::string bytes("\0\1raw", 5);

    EXPECT_EQ(Finished(WebRequest::Post(Server.Url("/post"), form, WebRequest::Answer))->Body(), "thanks");
    Finished(WebRequest::Post(Server.Url("/post"), bytes,
                              {{"Content-Type", "application/json"}, {"Content-Encoding", "deflate"}},
                              WebRequest::Answer));

    const auto requests = Server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Fields.at("P"), "a+b & 格=%");
    EXPECT_EQ(requests[1].Body, bytes);
    // The header is passed on as given while the body stays as it was: naming an encoding does not
    // apply one.
    EXPECT_EQ(requests[1].Headers.at("content-encoding"), "deflate");
}

TEST_F(WebRequestTest, GetFollowsARedirectAndHeadDoesNot) {
    Redirect("/old", "/new");
    Server.Answer("/new", "moved");

    const auto get = Finished(WebRequest::Get(Server.Url("/old"), WebRequest::Answer));
    EXPECT_EQ(get->Body(), "moved");
    EXPECT_FALSE(get->ResponseHeader("Location"));

    const auto head = Finished(WebRequest::Head(Server.Url("/old"), WebRequest::Answer));
    EXPECT_EQ(head->Status(), 302);
    EXPECT_EQ(head->Error(), "");
    EXPECT_EQ(head->ResponseHeader("LOCATION"), "/new");
}

TEST_F(WebRequestTest, APostFollowsNoRedirectAndAGetNoneToAnotherSite) {
    LoopbackServer elsewhere;
    elsewhere.Answer("/take", "taken");
    Server.Answer("/new", "moved here");
    // The same server and port under another host name, which counts as another site although the
    // request would arrive.
    const std::string otherName = "http://localhost:" + Server.Url().substr(Server.Url().rfind(':') + 1);
    for (const int status : {301, 302, 303, 307, 308}) {
        Redirect("/same", "/new", status);
        Redirect("/away", elsewhere.Url("/take"), status);
        Redirect("/renamed", otherName + "/new", status);
        WebForm form;
        form.AddField("pwd", "secret");
        for (const auto& request : {WebRequest::Post(Server.Url("/same"), form, WebRequest::Answer),
                                    WebRequest::Post(Server.Url("/away"), form, WebRequest::Answer),
                                    WebRequest::Get(Server.Url("/away"), WebRequest::Answer),
                                    WebRequest::Get(Server.Url("/renamed"), WebRequest::Answer)}) {
            // Finished would not do here: the four requests are created before the first wait, so
            // a later one may be done when its turn comes.
            request->Wait();
            EXPECT_EQ(request->Error(),
                      fmt::format("HTTP status {} redirects elsewhere, and no request follows it", status))
                << request->Url();
        }
        EXPECT_EQ(Finished(WebRequest::Get(Server.Url("/same"), WebRequest::Answer))->Body(), "moved here");
    }
    EXPECT_THAT(elsewhere.Requests(), testing::IsEmpty());
    // One for each status, from the GET of /same; following /renamed or the POST to /same would
    // raise the count.
    EXPECT_THAT(Server.Requests("/new"), testing::SizeIs(5));
    for (const auto& moved : Server.Requests("/new")) EXPECT_EQ(moved.Method, "GET");
}

TEST(WebRequestRedirect, StaysOnItsSiteAndNeverLeavesHttps) {
    // Host and port have to match, with letter case ignored and a missing port read as the
    // scheme's own. Among these pairs the one change of scheme followed is from http to https,
    // both on their default ports. Where there is an @, what precedes it is user information and
    // the host is b.example.
    const std::tuple<const char*, const char*, bool> cases[]{
        {"https://a.example/x", "/y?z", true},
        {"https://a.example/x", "y", true},
        {"https://a.example/x", "https://A.Example:443/y", true},
        {"http://a.example/x", "https://a.example/y", true},
        {"http://a.example:8080/x", "http://a.example:8080/y", true},
        {"https://a.example/x", "http://a.example/y", false},
        {"https://a.example/x", "http://a.example:443/y", false},
        {"https://a.example/x", "https://b.example/y", false},
        {"https://a.example/x", "//b.example/y", false},
        {"https://a.example/x", "https://a.example@b.example/y", false},
        {"https://a.example/x", "https://a.example.b.example/y", false},
        {"https://a.example/x", "https://a.example:8443/y", false},
        {"http://a.example:8080/x", "https://a.example/y", false},
        {"http://127.0.0.1:5000/x", "http://127.0.0.1:5001/y", false},
        {"http://127.0.0.1:5000/x", "http://localhost:5000/y", false},
        {"https://a.example/x", "file:///etc/passwd", false},
        {"https://a.example/x", "ftp://a.example/y", false},
        {"https://a.example/x", "https://[::1/y", false},
    };
    for (const auto& [from, to, isFollowed] : cases) {
        EXPECT_EQ(WebRequest::FollowsRedirect(from, to), isFollowed) << from << " to " << to;
    }
}

TEST_F(WebRequestTest, EveryFailureHasAnErrorText) {
    files::Replace(Folder / "secret", "secret");
    Redirect("/local", WebRequest::FileUrl(Folder / "secret"));
    Server.NeverAnswer("/silent");

    for (const std::string& url :
         {Server.Url("/missing"), Server.Url("/local"), Server.Url("/silent"),
          WebRequest::FileUrl(Folder / "missing"), std::string("gopher://127.0.0.1"), std::string()}) {
        const auto request = Finished(WebRequest::Get(url, {WebRequest::Answer.MostBytes, 0.1f}));
        EXPECT_NE(request->Error(), "") << url;
        EXPECT_EQ(request->Body(), "") << url;
    }
}

TEST_F(WebRequestTest, AnAnswerPastItsLimitsIsCutOffAndFails) {
    constexpr WebRequest::Limits Limits{std::size_t{64} << 10, 1};
    const std::string piece(4096, 'x');
    Server.Answer("/fits", std::string(Limits.MostBytes / 2, 'x'));
    Server.Answer("/endless", LoopbackServer::Pour{.Piece = piece});
    Server.Answer("/announced", LoopbackServer::Pour{.Piece = piece, .Pieces = 1000});
    // At one byte every 100 ms the size limit is more than an hour away, yet the server is never
    // silent for long, so the time limit has to cover the whole answer.
    Server.Answer("/trickle", LoopbackServer::Pour{.Piece = "x", .Pause = std::chrono::milliseconds(100)});
    LoopbackServer::Reply manyHeaders;
    // The names aside, 1000 values of 100 bytes make 100000, past the limit of 65536 without any
    // body: headers count too.
    for (int i = 0; i < 1000; ++i)
        manyHeaders.Headers["X-Filler-" + std::to_string(i)] = std::string(100, 'x');
    Server.Handle("/headers", [manyHeaders](const auto&) { return manyHeaders; });
    files::Replace(Folder / "large", std::string(Limits.MostBytes + 1, 'x'));

    const std::string tooLarge = "The answer is larger than 65536 bytes";
    const std::map<std::string, std::string> errors{
        {Server.Url("/fits"), ""},
        {Server.Url("/endless"), tooLarge},
        {Server.Url("/announced"), tooLarge},
        {Server.Url("/headers"), tooLarge},
        {Server.Url("/trickle"), "Timeout was reached"},
        {WebRequest::FileUrl(Folder / "large"), tooLarge},
    };
    for (const auto& [url, error] : errors) {
        const auto request = Finished(WebRequest::Get(url, Limits));
        EXPECT_EQ(request->Error(), error) << url;
        EXPECT_LE(request->Body().size(), Limits.MostBytes) << url;
        // The request is still held here, so it is its end and not its release that takes it out
        // of flight.
        EXPECT_FALSE(WebRequest::AnyInFlight()) << url;
    }
}

TEST_F(WebRequestTest, WithoutANetworkOnlyFilesAreRead) {
    device::SetNetworkReachable(false);
    // Left as they are in a URL, # would start a fragment and %41 would be read as A, so FileUrl
    // has to escape both.
    files::Replace(Folder / "a b#%41.txt", "local");

    EXPECT_EQ(
        Finished(WebRequest::Get(WebRequest::FileUrl(Folder / "a b#%41.txt"), WebRequest::Answer))->Body(),
        "local");
    EXPECT_NE(Finished(WebRequest::Get(Server.Url("/any"), WebRequest::Answer))->Error(), "");
    EXPECT_THAT(Server.Requests(), testing::IsEmpty());
}

TEST_F(WebRequestTest, LettingGoAbandonsARequest) {
    Server.NeverAnswer("/silent");
    WebRequestPtr request = WebRequest::Get(Server.Url("/silent"), WebRequest::Answer);
    WebRequest::WaitForAll(0.02f);
    EXPECT_TRUE(WebRequest::AnyInFlight());
    // This is the test's only pointer to the request; were another kept elsewhere, the request
    // would stay in flight.
    request.reset();
    EXPECT_FALSE(WebRequest::AnyInFlight());
}

}  // namespace
}  // namespace tallygrid
