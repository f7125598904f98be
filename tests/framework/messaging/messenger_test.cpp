/*
 * Checks the queueing hub: Broadcast and BroadcastAsync store a message until the next Update,
 * while BroadcastSync delivers at once. A queued message goes to those who were listening when it
 * was sent, and only if its arguments fit theirs. Running frames drives Update through an object
 * in the scene; some tests call Update directly to control the tick. ObjectMessenger reaches
 * listeners by the same message types.
 */
#include "framework/messaging/messenger.h"

#include "engine/scene/scene.h"
#include "framework/messaging/ear.h"
#include "framework/messaging/object_messenger.h"
#include "support/framework_fixture.h"
#include "support/throws.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MessengerTest : public FrameworkFixture {
protected:
    // Runs before each test, so HintOn already has one listener that takes an int.
    MessengerTest() { Messenger::AddListener(MessageId::HintOn, &_ear, &Ear::OnNumber); }

    Ear _ear;
};

TEST_F(MessengerTest, QueuedMessagesReachThoseWhoListenedThenOnTheNextFrame) {
    Ear late;
    Messenger::Broadcast(MessageId::HintOn, 1);
    // 4 is the number of MessageId::HintOn, as the exception text further down shows, so this
    // reaches the same listener.
    Messenger::BroadcastAsync(4, 2);
    // Arguments of another type are queued without an error and then reach nobody: the list below
    // holds only 3, 1 and 2.
    Messenger::Broadcast(MessageId::HintOn, "other arguments");
    Messenger::BroadcastSync(MessageId::HintOn, 3);
    // Joins after the messages were queued, so it must not get them although they are delivered
    // later.
    Messenger::AddListener(MessageId::HintOn, &late, &Ear::OnNumber);
    EXPECT_THAT(_ear.Heard, ElementsAre(3));

    RunFrames(2);
    EXPECT_THAT(_ear.Heard, ElementsAre(3, 1, 2));
    EXPECT_THAT(late.Heard, IsEmpty());
}

TEST_F(MessengerTest, AMessageSentDuringDeliveryWaitsForTheNextTick) {
    Messenger::AddListener(9, &_ear, [] { Messenger::Broadcast(MessageId::HintOn, 1); });
    Messenger::Broadcast(9);
    // Delivers message 9, whose listener queues HintOn. That one must wait for the second Update,
    // or a listener that keeps sending could hold up the tick without end.
    Messenger::Update();
    EXPECT_THAT(_ear.Heard, IsEmpty());
    Messenger::Update();
    EXPECT_THAT(_ear.Heard, ElementsAre(1));
}

TEST_F(MessengerTest, MessagesAreNotDeliveredAgainAfterAListenerThrew) {
    Messenger::AddListener(9, &_ear, [] { throw std::runtime_error("broken"); });
    Messenger::Broadcast(MessageId::HintOn, 1);
    Messenger::Broadcast(9);
    EXPECT_THROW(Messenger::Update(), std::runtime_error);
    // The 1 was delivered before the listener threw. A queue that was not emptied first would
    // deliver it again here and give 1 twice.
    Messenger::Update();
    EXPECT_THAT(_ear.Heard, ElementsAre(1));
}

TEST_F(MessengerTest, TheLastListenerTakesItsQueuedMessagesAlong) {
    Messenger::Broadcast(MessageId::HintOn, 1);
    EXPECT_THROW_MESSAGE(Messenger::AddListener(MessageId::HintOn, &_ear, &Ear::OnNothing),
                         Messenger::ListenerException,
                         testing::EndsWith("type 4. Current listeners have type Listener<int> and listener "
                                           "being added has type Listener<>"));
    EXPECT_THROW(Messenger::RemoveListener(MessageId::HintOn, &_ear, &Ear::OnNothing),
                 Messenger::ListenerException);
    // Takes away the last listener of HintOn and with it the queued 1. Adding the same listener
    // again does not bring the message back.
    Messenger::RemoveListener(MessageId::HintOn, &_ear, &Ear::OnNumber);
    Messenger::AddListener(MessageId::HintOn, &_ear, &Ear::OnNumber);
    Messenger::Update();
    EXPECT_THAT(_ear.Heard, IsEmpty());
}

TEST_F(MessengerTest, OnlyPermanentTypesOutliveTheHelper) {
    ObjectMessenger& objects = ObjectMessenger::Instance();
    objects.AddListener1(9,
                         {&_ear, [&](const std::any& value) { _ear.OnNumber(std::any_cast<int>(value)); }});
    // The mark is set through Messenger but also covers the listener that was added through
    // ObjectMessenger.
    Messenger::MarkAsPermanent(9);
    // Destroys each root, the helper among them; the frame that follows lets the destruction take
    // effect.
    for (SceneObject* root : scene::Roots()) root->Destroy();
    RunFrames();

    // The HintOn listener was cleared with the helper, so 1 goes unheard and only the permanent
    // type 9 still answers.
    Messenger::BroadcastSync(MessageId::HintOn, 1);
    objects.BroadcastSync(9, 2);
    EXPECT_THAT(_ear.Heard, ElementsAre(2));
}

}  // namespace
}  // namespace tallygrid
