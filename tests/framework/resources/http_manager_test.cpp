/*
 * Runs HttpManager against a local server and records what its callbacks receive. An answer
 * arrives as an error text and a request; an empty error means that the body counts. Requests
 * advance only while frames run, so each test starts its requests first and then drives the
 * engine.
 */
#include "framework/resources/http_manager.h"

#include "engine/engine.h"
#include "support/framework_fixture.h"
#include "support/loopback_server.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;

class HttpManagerTest : public FrameworkFixture {
protected:
    // The callback captures the fixture, so it must not be called after the test has ended.
    HttpManager::OnHttpResponse Note() {
        return [this](const std::string& error, const WebRequest& request) {
            Heard.push_back(error.empty() ? request.Body() : error);
        };
    }

    LoopbackServer Server;
    std::vector<std::string> Heard;
};

TEST_F(HttpManagerTest, AnswersEachRequestOnceAndThenGivesItsLastProgress) {
    Server.Answer("/first", "one");
    Server.Answer("/second", "two");
    // Records the answer, starts another request from inside the callback and then throws. None of
    // this may disturb the requests still waiting.
    const auto chain = [this](const std::string& error, const WebRequest& request) {
        Note()(error, request);
        HttpManager::SimpleGet(Server.Url("/missing"), Note());
        throw std::runtime_error("careless caller");
    };
    HttpManager::SimpleGet(Server.Url("/first"), chain,
                           [this](float share) { Heard.push_back(fmt::to_string(share)); });
    HttpManager::SimplePost(Server.Url("/second"), {}, Note());
    // A null callback is allowed.
    HttpManager::SimpleGet(Server.Url("/first"), nullptr);
    RunUntilAnswered();
    RunFrames(3);

    // The last progress, 1, follows the answer of its own request. The status 404 arrives as error
    // text and is not logged, so the one logged error is the exception from chain.
    EXPECT_THAT(Heard, ElementsAre("one", "1", "two", "HTTP status 404"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(HttpManagerTest, TimesOutInRealTimeUnlessToldNotTo) {
    Server.NeverAnswer("/silent");
    HttpManager::SimpleGet(Server.Url("/silent"), Note());
    HttpManager::Get(Server.Url("/silent"), Note(), {}, HttpManager::NoTimeOut, WebRequest::Answer);
    // 19 is still within the limit, and one more makes 20 and ends the request.
    engine::RunFrame(19);
    EXPECT_TRUE(Heard.empty());
    engine::RunFrame(1);
    // A long further step shows that the timeout is reported only once and that the NoTimeOut
    // request stays open.
    engine::RunFrame(1000);
    EXPECT_THAT(Heard, ElementsAre("TimeOut"));
}

}  // namespace
}  // namespace tallygrid
