#include "content/levels_step.h"

#include <set>

#include <fmt/format.h>

#include "content/atlas.h"
#include "content/levels/contact_sheet.h"
#include "content/levels/level_checks.h"
#include "content/levels/level_maker.h"
#include "content/tables/adventure_map.h"
#include "content/tables/data_json.h"
#include "content/tables/game_rules.h"
#include "content/tables/products_json.h"
#include "content/tables/table_checks.h"

namespace tallygrid::content {
namespace {

namespace fs = std::filesystem;

constexpr const char* DrawingsFile = "drawings.txt";

void CompleteRow(Row& row, const Level& level, const Table& balance) {
    const Row& rates = balance[level.Difficulty - 1];
    const bool paysCoins = row.IntBetween("Reward_id", CoinItem, DiamondItem) == CoinItem;
    row.Set("Path", level.Path());
    row.Set("Difficulty", level.Difficulty);
    row.Set("Consume", rates.Int("Consume"));
    row.Set("Reward_Amount", rates.Int(paysCoins ? "Coins" : "Diamonds"));
}

void CompleteAdventure(Table& levels) {
    for (size_t first = 0; first < levels.size(); first += LevelsPerMap) {
        LinkAdventureMap(std::span(levels).subspan(first, LevelsPerMap));
    }
    // An adventure level takes a chest slot instead of diamonds.
    for (Row& level : levels) level.Set("Consume", 0);
}

void CheckFirstLevelsAffordable(const Tables& tables) {
    int cost = 0;
    for (const int id : FirstLevels) cost += tables.at("Level")[id - 1].Int("Consume");
    const Row& diamonds = tables.at("Item")[DiamondItem - 1];
    diamonds.Require(diamonds.Int("InitAmount") >= cost,
                     fmt::format("the first levels cost {} diamonds", cost));
}

void WriteLevelTexts(const fs::path& folder, const std::vector<Level>& levels) {
    std::set<fs::path> current;
    for (const Level& level : levels) {
        const fs::path file = folder / (level.Path() + ".txt");
        WriteFile(file, level.Answer.Text());
        current.insert(file);
    }
    for (const fs::path& file : FilesBelow(folder)) {
        if (!current.contains(file)) fs::remove(file);
    }
}

}  // namespace

std::vector<Level> MakeLevels(Tables& tables, const fs::path& drawingsFile) {
    CheckTables(tables);
    LevelMaker maker(drawingsFile);
    std::vector<Level> levels;
    for (const char* name : LevelTableNames) {
        for (Row& row : tables.at(name)) {
            levels.push_back(maker.Make(row));
            CompleteRow(row, levels.back(), tables.at("Balance"));
        }
    }
    CompleteAdventure(tables.at("Level_Adventure"));
    CheckVariety(levels);
    CheckPuzzleLevels(std::span(levels).first(tables.at("Level").size()));
    CheckFirstLevelsAffordable(tables);
    return levels;
}

void BuildLevelsAndTables(const Folders& folders) {
    Tables tables = ReadTables(folders.Content);
    const std::vector<Level> levels = MakeLevels(tables, folders.Content / DrawingsFile);
    WriteFile(folders.Assets / "OfflineIAP.json", ProductsJson(tables.at("OfflineIAP")));
    WriteFile(folders.Assets / "Data.json", DataJson(tables));
    WriteLevelTexts(folders.Assets / "LevelData", levels);

    std::vector<AtlasSprite> sprites;
    for (const Level& level : levels) sprites.push_back({level.Path(), level.Picture});
    WriteAtlas(folders.Assets / "Atlas" / "PuzzleLevel", Filtering::Pixels, sprites);
}

void WriteContactSheets(const Folders& folders) {
    const Tables tables = ReadTables(folders.Content);
    LevelMaker maker(folders.Content / DrawingsFile);
    for (const char* name : LevelTableNames) {
        std::vector<Level> page;
        for (const Row& row : tables.at(name)) {
            page.push_back(maker.Make(row));
            if (page.size() < LevelsPerPuzzle && &row != &tables.at(name).back()) continue;
            const std::string file = fmt::format("{}_from_{}.png", name, page.front().ID);
            WriteFile(folders.Assets / file, ContactSheet(page).EncodePng());
            page.clear();
        }
    }
}

}  // namespace tallygrid::content
