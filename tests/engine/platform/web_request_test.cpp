#include "engine/platform/web_request.h"

#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace tallygrid {
namespace {

class WebRequestTest : public testing::Test {
protected:
    ~WebRequestTest() override { device::Reset(); }

    static WebRequestPtr Finished(WebRequestPtr request) {
        EXPECT_FALSE(request->IsDone());
        request->Wait();
        return request;
    }

    void Redirect(const std::string& path, const std::string& target) {
        Server.Handle(path, [target](const auto&) {
            return LoopbackServer::Reply{.Status = 302, .Headers = {{"Location", target}}};
        });
    }

    LoopbackServer Server;
    TempFolder Folder;
};

TEST_F(WebRequestTest, PostsFormsAndRawBytes) {
    Server.Answer("/post", "thanks");
    WebForm form;
    form.AddField("P", "a+b & 格=%");
    const std::string bytes("\0\1raw", 5);

    EXPECT_EQ(Finished(WebRequest::Post(Server.Url("/post"), form, WebRequest::Answer))->Body(), "thanks");
    Finished(WebRequest::Post(Server.Url("/post"), bytes,
                              {{"Content-Type", "application/json"}, {"Content-Encoding", "deflate"}},
                              WebRequest::Answer));

    const auto requests = Server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Fields.at("P"), "a+b & 格=%");
    EXPECT_EQ(requests[1].Body, bytes);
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
    Server.Answer("/trickle", LoopbackServer::Pour{.Piece = "x", .Pause = std::chrono::milliseconds(100)});
    LoopbackServer::Reply manyHeaders;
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
        EXPECT_FALSE(WebRequest::AnyInFlight()) << url;
    }
}

TEST_F(WebRequestTest, WithoutANetworkOnlyFilesAreRead) {
    device::SetNetworkReachable(false);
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
    request.reset();
    EXPECT_FALSE(WebRequest::AnyInFlight());
}

}  // namespace
}  // namespace tallygrid
