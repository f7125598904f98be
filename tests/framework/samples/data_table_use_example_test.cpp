/*
 * Feeds the sample component small tables as JSON text and checks the maps it fills from them.
 * Frames load the table in the first test, while the second calls ReadLevelData itself to catch
 * what it throws.
 */
#include "framework/samples/data_table_use_example.h"

#include <gmock/gmock.h>

#include "framework/samples/sample_data.h"
#include "support/scene_fixture.h"

namespace tallygrid::samples {
namespace {

using testing::ElementsAre;
using testing::Pair;

class DataTableSampleTest : public SceneFixture {
protected:
    DataTableUseExmaple& Holding(const std::string& rows) {
        const auto text = std::make_shared<TextAsset>("Table", R"({"level":{"Values":[)" + rows + "]}}");
        return SceneObject::Create("Table").AddComponent<DataTableUseExmaple>(text);
    }
};

TEST_F(DataTableSampleTest, ANullCostLeavesThatUpgradeOut) {
    // The null in the fourth cell settles that row 7 has no gear entry, so its missing fifth cell
    // is no error.
    const DataTableUseExmaple& table = Holding("[7, 1.5, 2.0, null], [8, null, null, 4, 3]");
    RunFrames();
    EXPECT_THAT(table.LevelMadeSpeedDataMap, ElementsAre(Pair(7, ComponentData<float>{7, 1.5, 2})));
    EXPECT_THAT(table.LevelGearCountDataMap, ElementsAre(Pair(8, ComponentData<int>{8, 4, 3})));
    // Level 8 has no speed entry and does not count here.
    EXPECT_EQ(table.MaxMadeSpeedLevel, 7);
}

TEST_F(DataTableSampleTest, ARepeatedLevelOrAShortRowFails) {
    EXPECT_THROW(Holding("[1, 1, 1, null], [1, 1, 1, null]").ReadLevelData(), std::invalid_argument);
    EXPECT_THROW(Holding("[1, 1, 1]").ReadLevelData(), JsonException);
}

}  // namespace
}  // namespace tallygrid::samples
