/*
 * Contrasts two bases for components of which one instance is current. With Singleton the newest
 * instance takes the place; with core::Singleton the first keeps it and a later one is removed.
 * Frames are run between a change and its check, so that removals have taken effect.
 */
#include "framework/util/singleton.h"

#include "support/scene_fixture.h"

namespace tallygrid {
namespace {

using SingletonTest = SceneFixture;

class Latest : public Singleton<Latest> {};
class Earliest : public core::Singleton<Earliest> {};

template <class T>
Ref<T> Create() {
    return SceneObject::Create("Manager").AddComponent<T>();
}

TEST_F(SingletonTest, ALaterInstanceTakesOverAndOutlastsTheEarlier) {
    const Ref<Latest> first = Create<Latest>();
    const Ref<Latest> second = Create<Latest>();
    // The place already belongs to the second, so the end of the first must not empty it.
    first->Object().Destroy();
    RunFrames();
    EXPECT_TRUE(second && Latest::Ins() == second);

    second->Object().Destroy();
    RunFrames();
    EXPECT_FALSE(Latest::Ins());
}

TEST_F(SingletonTest, OfTheStrictKindALaterInstanceRemovesItselfUntilTheFirstIsGone) {
    SceneObject& holder = SceneObject::Create("Holder");
    // Placed under the holder, the first instance goes when its parent is destroyed, which frees
    // the place for the third.
    const Ref<Earliest> first = SceneObject::Create("Manager", &holder).AddComponent<Earliest>();
    const Ref<Earliest> second = Create<Earliest>();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_TRUE(first && Earliest::Instance() == first);

    holder.Destroy();
    RunFrames();
    EXPECT_FALSE(first || Earliest::Instance());
    const Ref<Earliest> third = Create<Earliest>();
    RunFrames();
    EXPECT_TRUE(third && Earliest::Instance() == third);
}

}  // namespace
}  // namespace tallygrid
