/*
 * Writes the state of a puzzle to the preferences and restores it. SaveProgress sorts the pieces
 * by `movedPieces` into those put away and those loose. LoadProgress parses both lists completely
 * before it touches a piece, then sends pieces home or to their saved poses. Groups are not
 * stored; they form again from the way the pieces lie.
 */
#include <optional>

#include <fmt/format.h>

#include "engine/platform/log.h"
#include "engine/platform/plain_text.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "screens/jigsaw/kit/puzzle_controller.h"
#include "screens/jigsaw/kit/world_pose.h"

// Under the key stand the ids of the pieces that are put away, as "0|3|". Under the key with "_Positions"
// stand the loose ones in the puzzle's own space, as "id/x y/degrees|id/x y/degrees".
namespace tallygrid {
namespace {

struct SavedPose {
    int ID;
    Vec2 Position;
    float Rotation;
};

std::string PositionsKey(const std::string& key) {
    return key + "_Positions";
}

std::optional<int> ParseId(std::string_view text, int pieceCount) {
    const std::optional<int> id = plain_text::ParseNumber<int>(text);
    // An id beyond the present piece count, as from a larger puzzle, makes the whole entry
    // damaged.
    return id && *id >= 0 && *id < pieceCount ? id : std::nullopt;
}

std::optional<SavedPose> ParsePose(std::string_view text, int pieceCount) {
    // With the space replaced, "7/1.5 -2/90" becomes the four fields 7, 1.5, -2 and 90.
    const std::vector<std::string> fields = plain_text::Split(plain_text::ReplaceAll(text, " ", "/"), '/');
    if (fields.size() != 4) return std::nullopt;
    const std::optional<int> id = ParseId(fields[0], pieceCount);
    const auto x = plain_text::ParseNumber<float>(fields[1]);
    const auto y = plain_text::ParseNumber<float>(fields[2]);
    const auto rotation = plain_text::ParseNumber<float>(fields[3]);
    // One infinite or undefined number makes the sum so too, which lets a single test cover all
    // three.
    if (!id || !x || !y || !rotation || !std::isfinite(*x + *y + *rotation)) return std::nullopt;
    return SavedPose{*id, {*x, *y}, *rotation};
}

// Nothing when an entry is damaged.
template <class Entry>
std::optional<std::vector<Entry>> ReadEntries(const std::string& key, int pieceCount,
                                              std::optional<Entry> (*parse)(std::string_view, int)) {
    std::vector<Entry> entries;
    for (const std::string& text : plain_text::Split(preferences::GetString(key), '|')) {
        // The list of ids ends with a bar, so splitting "0|3|" leaves an empty text at the end.
        if (text.empty()) continue;
        const std::optional<Entry> entry = parse(text, pieceCount);
        if (!entry) {
            log::Error("The saved data of {} is damaged at \"{}\"", key, text);
            return std::nullopt;
        }
        entries.push_back(*entry);
    }
    return entries;
}

}  // namespace

void PuzzleController::SaveProgress(const std::string& key) const {
    std::string putAway;
    std::vector<std::string> poses;
    for (int id = 0; id < std::ssize(pieces); ++id) {
        if (!movedPieces.contains(id)) {
            putAway += fmt::format("{}|", id);
            continue;
        }
        const SceneObject& piece = *pieces[id].transform;
        // Taken by way of the screen, because the local position of a grouped piece is relative to
        // its group. The rotation below is the difference of two world angles for the same reason.
        const Vec2 place = Object().FromScreen(piece.ScreenPosition());
        const float rotation = world_pose::Rotation(piece) - world_pose::Rotation(Object());
        poses.push_back(fmt::format("{}/{} {}/{}", id, place.x, place.y, rotation));
    }
    preferences::SetString(key, putAway);
    if (Settings.enablePositionSaving) {
        preferences::SetString(PositionsKey(key), fmt::format("{}", fmt::join(poses, "|")));
    }
}

void PuzzleController::LoadProgress(const std::string& key) {
    if (!preferences::HasKey(key)) {
        log::Info("No saved data found for: {}", key);
        return;
    }
    const int count = static_cast<int>(pieces.size());
    const auto putAway = ReadEntries(key, count, ParseId);
    // With position saving off, an empty list stands in for the poses, and loose pieces stay where
    // they were scattered.
    const auto poses = Settings.enablePositionSaving ? ReadEntries(PositionsKey(key), count, ParsePose)
                                                     : std::vector<SavedPose>();
    if (!putAway || !poses) return;

    for (const int id : *putAway) ReturnPiece(id, 0);
    for (const SavedPose& pose : *poses) {
        MovePiece(pose.ID, pose.Position, true, 0);
        // MovePiece has taken the piece out of its group by now, so this angle is relative to the
        // puzzle, as it was saved.
        pieces[pose.ID].transform->SetRotation(pose.Rotation);
    }
    // Pieces that were joined lie close enough to clamp again. JoinNeighbours passes over
    // neighbours that still glide, so this waits until the moves above have been started.
    scene::AtFrameEnd(this, [this] { TryToClampAllGroups(); });
}

void PuzzleController::ResetProgress(const std::string& key) {
    ReturnAll(0);
    preferences::SetString(key, "");
    // Removed whatever `enablePositionSaving` says, so no poses from an earlier setting stay
    // behind.
    preferences::DeleteKey(PositionsKey(key));
}

}  // namespace tallygrid
