/*
 * Checks the hub that calls listeners during Broadcast itself, with no queue. Listeners are kept
 * per event in static state together with their argument types, and are tied to the lifetime of an
 * owner such as Ear. Adding, removing and broadcasting must all agree with the types already
 * registered.
 */
#include "framework/messaging/event_center.h"

#include "framework/messaging/ear.h"
#include "support/throws.h"

namespace tallygrid {
namespace {

using enum EventDefine;
using testing::ElementsAre;

TEST(EventCenter, DeliversAtOnceInOrderToListenersThatStillLive) {
    Ear ear;
    // Broadcasting with no listener is no error.
    EventCenter::Broadcast(HintOn, 1);
    EventCenter::AddListener(HintOn, &ear, &Ear::OnNumber);
    EventCenter::AddListener(HintOn, &ear, [&](const int& number) {
        ear.OnNumber(-number);
        // Removes another listener in the middle of a delivery. The first broadcast gives 2 and
        // -2, and the second only -3.
        EventCenter::RemoveListener(HintOn, &ear, &Ear::OnNumber);
    });
    {
        Ear gone;
        // Dies with its scope; if it were still called, a 0 would show up in Heard.
        EventCenter::AddListener(HintOn, &gone, [&](int) { ear.OnNothing(); });
    }
    EventCenter::Broadcast(HintOn, 2);
    EventCenter::Broadcast(HintOn, 3);
    EXPECT_THAT(ear.Heard, ElementsAre(2, -2, -3));
}

TEST(EventCenter, RefusesOtherArgumentsThanTheListeners) {
    Ear ear;
    EventCenter::AddListener(BlockPos_2, &ear, &Ear::OnNumber);
    EXPECT_THROW_MESSAGE(EventCenter::AddListener(BlockPos_2, &ear, &Ear::OnNothing), std::runtime_error,
                         "尝试为事件BlockPos_2添加不同类型的委托，当前事件所对应的委托是Listener<int>"
                         "，要添加的委托类型为Listener<>");
    EXPECT_THROW(EventCenter::RemoveListener(BlockPos_2, &ear, &Ear::OnNothing), std::runtime_error);
    EXPECT_THROW_MESSAGE(EventCenter::Broadcast(BlockPos_2, 1.5), std::runtime_error,
                         "广播事件错误：事件BlockPos_2对应委托具有不同的类型");

    // Removing the last listener drops the event's entry, so a second removal finds no event at
    // all.
    EventCenter::RemoveListener(BlockPos_2, &ear, &Ear::OnNumber);
    EXPECT_THROW_MESSAGE(EventCenter::RemoveListener(BlockPos_2, &ear, &Ear::OnNumber), std::runtime_error,
                         "移除监听错误：没有事件码BlockPos_2");
}

}  // namespace
}  // namespace tallygrid
