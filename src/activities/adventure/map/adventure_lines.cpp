/*
 * Builds the paths of a map as line objects, filed under keys made of map, start and end.
 * ClearLines must come first, since it stores the map that all the later drawing reads;
 * InitAdventureLine then lays the blue and gray paths. The red path is kept apart from the filed
 * ones, so it can be replaced without touching them.
 */
#include "activities/adventure/map/adventure_lines.h"

#include <fmt/format.h>

#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

constexpr float GrowSeconds = 1.5f;
// How far a path bows aside, as a share of its length. The roads in the maps' pictures bow alike.
constexpr float Bow = 0.08f;

// To the left on the way to an odd level, and to the right to an even one.
std::vector<Vec2> CourseOf(Vec2 start, Vec2 end, int to) {
    // From (0, 0) to (100, 0) the way is (100, 0). To an odd level the middle point becomes (50,
    // 8), to an even one (50, -8).
    const Vec2 way = end - start;
    const Vec2 aside = Vec2{-way.y, way.x} * (to % 2 == 1 ? Bow : -Bow);
    return {start, (start + end) / 2.f + aside, end};
}

}  // namespace

// The order of the numbers counts: "2-7-3" runs from 7 to 3, and "2-3-7" would not be found. A
// path without an entry gets 1.
float AdventureLines::GetLineTiling(const std::string& key) {
    static const std::map<std::string, float> lineTiling{
        {"1-1-2", 25},     {"1-2-3", 12.2f},  {"1-3-4", 7.1f},  {"1-3-6", 8},      {"1-4-5", 8},
        {"1-6-7", 7.5f},   {"1-6-8", 11.24f}, {"1-8-9", 8.93f}, {"1-8-10", 11.5f}, {"1-10-11", 16.5f},
        {"1-11-12", 9.5f}, {"1-9-13", 9.25f}, {"1-9-14", 11},   {"2-1-2", 5},      {"2-2-4", 5.6f},
        {"2-2-7", 7},      {"2-4-5", 5},      {"2-7-3", 8},     {"2-3-6", 6.5f},   {"2-6-10", 6.5f},
        {"2-7-8", 5},      {"2-8-9", 6},      {"2-9-11", 8},    {"2-9-12", 5},     {"2-9-13", 12},
        {"2-13-14", 10},   {"3-1-3", 8},      {"3-3-2", 6},     {"3-3-4", 8},      {"3-4-5", 8},
        {"3-4-6", 10},     {"3-6-7", 9},      {"3-6-8", 10},    {"3-7-9", 7},      {"3-8-13", 8},
        {"3-8-14", 5.2f},  {"3-9-10", 7},     {"3-9-12", 5.2f}, {"3-10-11", 9},
    };
    const auto found = lineTiling.find(key);
    return found == lineTiling.end() ? 1 : found->second;
}

void AdventureLines::ClearLines(int mapID, AdventureMap map) {
    for (const Ref<Line>& line : Drawn()) line->Object().Destroy();
    adventureMapLines.clear();
    RemoveRedLine();
    _mapID = mapID;
    _map = std::move(map);
}

void AdventureLines::InitAdventureLine(const std::vector<int>& withheld) {
    for (int from = 1; from <= _map.Count(); ++from) {
        for (const int to : _map.After(from)) {
            if (std::ranges::count(withheld, to) > 0) continue;
            // From a level not yet won, only the path to a main level is drawn, so its branches
            // stay hidden.
            if (_map.IsCompleted(from) || _map.IsMain(to)) AddLine(from, to);
        }
    }
}

Line* AdventureLines::AddLine(int from, int to) {
    // The subscript files an empty entry for a new key, so an empty reference means that the path
    // is new. The assignment below fills that same entry.
    Ref<Line>& line = adventureMapLines[KeyOf(from, to)];
    if (line) return nullptr;
    line = MakeLine(from, to, _map.IsCompleted(from) && _map.IsCompleted(to) ? blueBtnTex : grayBtnTex);
    return line.Get();
}

std::vector<Ref<Line>> AdventureLines::Drawn() const {
    std::vector<Ref<Line>> lines;
    for (const auto& [key, line] : adventureMapLines) lines.push_back(line);
    return lines;
}

void AdventureLines::ChangeAdventureLine(int levelID, bool isAnim, std::function<void()> onArrival) {
    // Only the first of the level's predecessors counts, even if paths from others are drawn. For
    // the entry this is None, whose key is never filed, so the method returns without running
    // `onArrival`.
    const int from = _map.Before(levelID);
    if (!adventureMapLines.contains(KeyOf(from, levelID))) return;
    RemoveRedLine();
    _redLine = MakeLine(from, levelID, redBtnTex);
    // MakeLine named it by its key, which the path beneath bears too.
    _redLine->Object().SetName("RedLine");
    if (!isAnim) return onArrival();

    // The line starts empty, or it would show at full length until the tween's first step.
    _redLine->SetRatio(0);
    _growth = tween::Value(this, 0.f, 1.f, GrowSeconds, [this](float share) { _redLine->SetRatio(share); });
    _growth.OnComplete(std::move(onArrival));
}

void AdventureLines::Bind(Binder& bind) {
    bind.Value("line", _line);
    bind.Value("blueBtnTex", blueBtnTex);
    bind.Value("grayBtnTex", grayBtnTex);
    bind.Value("redBtnTex", redBtnTex);
}

std::string AdventureLines::KeyOf(int from, int to) const {
    return fmt::format("{}-{}-{}", _mapID, from, to);
}

// The new line is not filed here: AddLine files it, while ChangeAdventureLine keeps it as the red
// one.
Line& AdventureLines::MakeLine(int from, int to, SpritePtr texture) {
    const std::string key = KeyOf(from, to);
    Line& line = _line->Instantiate(&Object()).Require<Line>();
    line.Object().SetName(key);
    line.SetPoints(CourseOf(_map.Level(from).Data->Pos, _map.Level(to).Data->Pos, to));
    line.SetSprite(std::move(texture));
    line.SetTiling(GetLineTiling(key));
    return line;
}

void AdventureLines::RemoveRedLine() {
    // The growth goes first, because its steps write to the red line that is destroyed next.
    _growth.Kill();
    if (_redLine) _redLine->Object().Destroy();
    _redLine = nullptr;
}

}  // namespace tallygrid
