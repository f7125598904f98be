#include "framework/samples/data_table_use_example.h"

#include <fmt/format.h>

#include "engine/templates/binder.h"

namespace tallygrid::samples {
namespace {

enum Column { Level, MadeSpeedCost, MadeSpeed, GearCountCost, GearCount };

template <class T>
void AddLevel(DataTableUseExmaple::Levels<T>& levels, const ComponentData<T>& data) {
    if (levels.emplace(data.Level, data).second) return;
    throw std::invalid_argument(fmt::format("Level {} is in the table twice", data.Level));
}

}  // namespace

void DataTableUseExmaple::Bind(Binder& bind) {
    std::string path;
    if (bind.Value("config", path)) config = assets::Load<TextAsset>(path);
}

void DataTableUseExmaple::OnCreate() {
    if (!config) throw AssetError("DataTableUseExmaple has no config text");
    _jObject = JObject::Parse(config->Text);
}

void DataTableUseExmaple::ReadLevelData() {
    const JArray rows = _jObject["level"]["Values"].AsArray();
    LevelMadeSpeedDataMap.clear();
    LevelGearCountDataMap.clear();
    for (const JToken& row : rows) {
        const int key = row[Level].AsInt();
        if (!row[MadeSpeedCost].IsNull()) {
            MaxMadeSpeedLevel = key;
            AddLevel(LevelMadeSpeedDataMap, {key, row[MadeSpeedCost].AsDouble(), row[MadeSpeed].AsFloat()});
        }
        if (!row[GearCountCost].IsNull()) {
            AddLevel(LevelGearCountDataMap, {key, row[GearCountCost].AsDouble(), row[GearCount].AsInt()});
        }
    }
}

}  // namespace tallygrid::samples
