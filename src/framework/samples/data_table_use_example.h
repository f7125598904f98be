#pragma once

#include <map>
#include <memory>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "framework/json/json.h"

namespace tallygrid::samples {

// What an upgrade costs at one level, and what it gives.
template <class T>
struct ComponentData {
    int Level = 0;
    double Cost = 0;
    T Value{};

    bool operator==(const ComponentData&) const = default;
};

// Shows how a component reads a table from a JSON text. A row of the table "level" holds the level, the cost
// and the value of the made speed, and those of the gear count; a null cost means that there is no such
// upgrade.
class DataTableUseExmaple : public Component {
public:
    template <class T>
    using Levels = std::map<int, ComponentData<T>>;

    explicit DataTableUseExmaple(std::shared_ptr<TextAsset> table = nullptr) : config(std::move(table)) {}

    void Bind(Binder& bind) override;
    // Throws when a level occurs twice or a row lacks a cell.
    void ReadLevelData();

    std::shared_ptr<TextAsset> config;
    int MaxMadeSpeedLevel = 0;
    Levels<float> LevelMadeSpeedDataMap;
    Levels<int> LevelGearCountDataMap;
    // The sample table has no columns for these.
    Levels<float> LevelGearSpeedDataMap;
    Levels<float> LevelGearRadiusDataMap;
    Levels<float> LevelHammerHeightDataMap;
    Levels<float> LevelHammerSpeedDataMap;
    Levels<float> LevelDropSpeedDataMap;

protected:
    void OnCreate() override;
    void OnStart() override { ReadLevelData(); }

private:
    JObject _jObject = nullptr;
};

}  // namespace tallygrid::samples
