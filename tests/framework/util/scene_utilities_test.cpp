/*
 * Runs scene helpers on a tree of objects: pooled copies, timed tasks, searches by name and scale
 * correction, and closes with the arrival test of a navigation agent. Pool and search results are
 * compared by address, because what matters is which object comes back. The timed tasks advance as
 * RunFor moves time on.
 */
#include "framework/util/navmesh_agent_extension.h"
#include "framework/util/object_pool.h"
#include "framework/util/timed_tasks.h"
#include "framework/util/transform_extension_methods.h"
#include "support/scene_fixture.h"

namespace tallygrid {
namespace {

using SceneUtilities = SceneFixture;

TEST_F(SceneUtilities, APoolReusesItsOldestFreeCopy) {
    WriteAsset("Effect/Spark.xml", "<Object/>");
    ObjectPool& pool = ObjectPoolManager::CreatePool("Effects", "Effect");
    SceneObject& first = pool.Spawn("Spark");
    SceneObject& second = pool.Spawn("Spark");
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.Path(), "Effects_Pool/Spark");

    // An object that the pool did not make is left alone when handed back, so it stays active.
    SceneObject& stranger = SceneObject::Create("Stranger");
    pool.UnSpawn(stranger);
    EXPECT_TRUE(stranger.IsActive());

    // With both copies free, the one made first is handed out again and the other stays inactive.
    pool.UnSpawnAll();
    EXPECT_EQ(&pool.Spawn("Spark"), &first);
    EXPECT_FALSE(second.IsActive());

    EXPECT_THROW(pool.Spawn("Missing"), AssetError);
    pool.ResourceDir = " ";
    EXPECT_THROW(pool.Spawn("Effect/Spark"), std::out_of_range);
}

TEST_F(SceneUtilities, TimedTasksRunInTheirTime) {
    Component& host = SceneObject::Create("Host").AddComponent<Component>();
    int runs = 0;
    int arrivals = 0;
    ytool::Timer::WaitToDo(&host, 1, [&] { ++runs; });
    ytool::LerpByTime::Lerp(&host, 0, 100, 1, [&] { ++arrivals; });
    RunFor(0.2f);
    EXPECT_EQ(runs + arrivals, 0);

    RunFor(1);
    EXPECT_EQ(runs, 1);
    // The callback runs more than once on the way and is quiet after the end. Resetting the count
    // here lets the last check see later calls alone.
    EXPECT_GT(std::exchange(arrivals, 0), 1);
    RunFor(1);
    EXPECT_EQ(arrivals, 0);
}

TEST_F(SceneUtilities, FindsActiveObjectsDepthFirstAndUndoesScales) {
    using Methods = TransformExtensionMethods;
    SceneObject& root = Build(R"(
        <Object scale="2 4">
          <Object id="Hidden" active="false"><Object id="Coin"/></Object>
          <Object id="Row" scale="0.25"><Object id="Coin"/></Object>
          <Object id="Coin"/>
        </Object>)");
    // Hidden is inactive, so the coin inside it is passed over. Row comes before the root's own
    // coin, and its child is reached first.
    SceneObject* coin = root.Find("Row/Coin");
    EXPECT_EQ(Methods::FindInAllChild(root, "Coin"), coin);
    EXPECT_EQ(Methods::FindInAllChild(root, "oi"), nullptr);
    EXPECT_EQ(Methods::FindInAllChildFuzzy(root, "oi"), coin);
    // FindOrCreate returns the root's direct child, not the deeper coin that the search above
    // finds.
    EXPECT_EQ(&Methods::FindOrCreate(root, "Coin"), root.Find("Coin"));
    EXPECT_EQ(Methods::FindOrCreate(root, "New").Parent(), &root);
    // The scales above the coin multiply to (2 × 0.25, 4 × 0.25) = (0.5, 1), and the inverse is
    // (2, 1).
    EXPECT_EQ(Methods::CounteractLocalScale(coin), Vec2(2, 1));
    EXPECT_EQ(Methods::ScreenPosRate(coin), Vec2(0.5f));
}

TEST(NavmeshAgent, ArrivesHalfAUnitBeforeItStops) {
    // The limit is the stopping distance plus 0.5, here 2.5, and the limit itself still counts as
    // arrived.
    EXPECT_TRUE(NavmeshAgentExtension::IsArrive({.RemainingDistance = 2.5f, .StoppingDistance = 2}));
    EXPECT_FALSE(NavmeshAgentExtension::IsArrive({.RemainingDistance = 2.6f, .StoppingDistance = 2}));
}

}  // namespace
}  // namespace tallygrid
