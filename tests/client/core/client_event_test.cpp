/*
 * Checks how listeners are registered, removed and called, with two readers that append to one
 * string. The events are constants shared by the tests, but their listeners belong to the running
 * client, so a test starts a client before it registers any. Raise empties the string afterwards,
 * so that each expected text covers a single raise.
 */
#include "client/core/client_event.h"

#include <gmock/gmock.h>

#include "support/client_fixture.h"

namespace tallygrid {
namespace {

const ClientEvent EventOnNews;
const ClientEvent EventOnOtherNews;

struct Reader : Tracked {
    explicit Reader(std::string& heard) : Heard(heard) {}

    void OnA() { Heard += "a"; }
    void OnB() { Heard += "b"; }
    void OnText(const Args& args) { Heard += args.Get<std::string>(0) + std::to_string(args.Get<int>(1)); }

    std::string& Heard;
};

class ClientEventTest : public ServiceFixture {
protected:
    std::string Raise() {
        EventOnNews.Trigger("text", 1);
        return std::exchange(Heard, {});
    }

    std::string Heard;
    Reader First{Heard};
    Reader Second{Heard};
};

TEST_F(ClientEventTest, ListenersAreToldApartByObjectAndMethod) {
    StartClient();
    EventOnNews.Register(&First, &Reader::OnA);
    EventOnNews.Register(&First, &Reader::OnText);
    // Registering the same method again is not merged with the first time: OnA is called twice.
    EventOnNews.Register(&First, &Reader::OnA);
    EventOnOtherNews.Register(&First, &Reader::OnB);
    EXPECT_EQ(Raise(), "atext1a");

    // Neither pair of object and method was registered for this event, so both calls change
    // nothing.
    EventOnNews.Remove(&Second, &Reader::OnA);
    EventOnNews.Remove(&First, &Reader::OnB);
    EXPECT_EQ(Raise(), "atext1a");
    EventOnNews.Remove(&First, &Reader::OnA);
    // One removal takes one registration, the later one; without the earlier one the text would be
    // "text1a".
    EXPECT_EQ(Raise(), "atext1");
    EventOnNews.RemoveOwnedBy(&First);
    EXPECT_EQ(Raise(), "");
}

TEST_F(ClientEventTest, ChangesDuringARaiseCountFromTheNextButAnOwnerThatIsGoneIsSkipped) {
    StartClient();
    auto doomed = std::make_unique<Reader>(Heard);
    EventOnNews.Register(&First, [&] {
        doomed.reset();
        EventOnNews.RemoveAll();
        EventOnNews.Register(&Second, &Reader::OnB);
    });
    EventOnNews.Register(doomed.get(), &Reader::OnText);
    EventOnNews.Register(&First, &Reader::OnA);
    // OnA is still called after RemoveAll, the destroyed reader is passed over, and OnB has to
    // wait for the next raise.
    EXPECT_EQ(Raise(), "a");
    EXPECT_EQ(Raise(), "b");
}

TEST_F(ClientEventTest, AFailingListenerEndsTheRaise) {
    StartClient();
    EventOnNews.Register(&First, &Reader::OnA);
    EventOnNews.Register(&First, [] { throw std::runtime_error("broken"); });
    EventOnNews.Register(&First, &Reader::OnB);
    // The exception ends the raise before OnB but does not come out of Trigger; it is logged.
    EXPECT_EQ(Raise(), "a");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("broken"));
}

TEST_F(ClientEventTest, ListenersExistOnlyWithTheirClient) {
    EventOnNews.Register(&First, &Reader::OnA);
    EXPECT_EQ(Raise(), "");
    StartClient();
    EventOnNews.Register(&First, &Reader::OnB);
    // Not "ab": the listener registered before there was a client was dropped.
    EXPECT_EQ(Raise(), "b");
    Relaunch();
    EXPECT_EQ(Raise(), "");
}

}  // namespace
}  // namespace tallygrid
