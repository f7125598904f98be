#include "content/scenes_step.h"

#include <future>
#include <set>

#include <fmt/format.h>

#include "content/jigsaw_cutter.h"
#include "content/scene_picture.h"

namespace tallygrid::content {
namespace {

namespace fs = std::filesystem;

void BuildScene(const std::vector<SourceLine>& lines, const fs::path& assets) {
    const SourceLine& heading = lines.front();
    const std::vector<std::string> words = heading.Words();
    if (words.size() != 2 || (words[0] != "jigsaw" && words[0] != "activity" && words[0] != "map")) {
        throw ContentError(heading.At, "expected \"jigsaw\", \"activity\" or \"map\" and an ID");
    }
    const int id = ParseInt(words[1], heading.At);
    const Bitmap scene =
        PaintScene(fs::path(heading.At.File).replace_extension(".svg"), std::span(lines).subspan(1));
    if (words[0] != "jigsaw") {
        const char* stem = words[0] == "map" ? "AdventureMaps/Map" : "ActivityPicture/Picture";
        WriteFile(assets / fmt::format("{}{}.png", stem, id), scene.EncodePng());
        return;
    }
    WriteFile(assets / fmt::format("JigsawBackGround/TxtJigsawBackGround{}.png", id), scene.EncodePng());
    WriteAtlas(assets / fmt::format("JigsawAtlas/_Atlas{}", id), Filtering::Smooth,
               CutJigsaw(scene, {heading.At.File}));
}

}  // namespace

void BuildScenes(const Folders& folders) {
    std::set<std::vector<std::string>> headings;
    std::vector<std::future<void>> scenes;
    for (const fs::path& file : FilesBelow(folders.Content / "scenes")) {
        if (file.extension() != ".txt") continue;
        const std::vector<SourceLine> lines = ReadLines(file);
        if (lines.empty()) throw ContentError({file}, "the scene is empty");
        if (!headings.insert(lines.front().Words()).second) {
            throw ContentError(lines.front().At, "another scene has this ID");
        }
        scenes.push_back(std::async(std::launch::async, BuildScene, lines, folders.Assets));
    }
    for (std::future<void>& scene : scenes) scene.get();
}

}  // namespace tallygrid::content
