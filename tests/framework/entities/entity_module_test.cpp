/*
 * Drives an EntityModule through adding, updating, outside destruction and shutdown, and checks
 * the calls its entities receive. The entities write their steps into one string owned by the
 * fixture, so a single comparison shows both which calls came and in what order across groups.
 */
#include "framework/entities/entity_module.h"

#include <gmock/gmock.h>

#include "support/scene_fixture.h"

namespace tallygrid::mallow {
namespace {

class TracedEntity : public Entity {
public:
    explicit TracedEntity(std::string* trace) : _trace(trace) {}

    void OnInit() override { Note("init"); }
    void OnShow() override { Note("show"); }
    void OnHide() override { Note("hide"); }
    void OnUpdate(float, float) override { Note("update"); }

private:
    // Appends the step, the object's name and a space, as in "initA ".
    void Note(const std::string& step) { *_trace += step + Object().Name() + ' '; }

    std::string* _trace;
};

class EntityModuleTest : public SceneFixture {
protected:
    Entity& Make(std::string name) {
        return SceneObject::Create(std::move(name)).AddComponent<TracedEntity>(&_trace);
    }

    std::string _trace;
    EntityModule _module;
};

TEST_F(EntityModuleTest, AddedEntitiesAreGroupedFoundAndDriven) {
    const Ref<Entity> first = Make("A");
    const int id = _module.AddEntity(EntityGroupType::Monster, *first);
    _module.AddEntity(EntityGroupType::Player, Make("B"));
    _module.AddEntity(EntityGroupType::Monster, Make("C"));
    EXPECT_EQ(_module.GetEntity(id), first.Get());
    EXPECT_EQ(first->Object().Path(), "Monster/A");
    EXPECT_FALSE(_module.GetEntityGroup(EntityGroupType::Box));

    _module.OnUpdate(1, 1);
    // Entities run group by group: C was added after B but comes before it, as it shares A's
    // group. The exchange empties the trace for the next part.
    EXPECT_EQ(std::exchange(_trace, {}), "initA initC initB showA showC showB updateA updateC updateB ");

    const Ref<EntityGroup> players = _module.GetEntityGroup(EntityGroupType::Player);
    // Destroyed behind the module's back, A is no longer found by its id and gets neither an
    // update nor a hide.
    first->Object().Destroy();
    RunFrames();
    EXPECT_FALSE(_module.GetEntity(id));
    _module.OnUpdate(1, 1);
    _module.Shutdown();
    RunFrames();
    EXPECT_EQ(_trace, "updateC updateB hideC hideB ");
    EXPECT_EQ(players->Object().ChildCount(), 0);
    EXPECT_FALSE(_module.GetEntityGroup(EntityGroupType::Player));
}

}  // namespace
}  // namespace tallygrid::mallow
