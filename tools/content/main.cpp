#include <cstdio>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "content/copy_step.h"
#include "content/levels_step.h"
#include "content/pack.h"
#include "content/scenes_step.h"
#include "content/settings_step.h"
#include "content/sounds_step.h"
#include "content/texts_step.h"

namespace tallygrid::content {
namespace {

struct Step {
    const char* Name;
    const char* Description;
    void (*Run)(const Folders&);
};

constexpr Step Steps[] = {
    {"copy", "Copy the templates and the art", CopyTemplatesAndArt},
    {"settings", "Write the keys, the word filter and the enciphered configuration", BuildSettings},
    {"scenes", "Paint the large pictures and cut the jigsaws", BuildScenes},
    {"levels", "Make and check the levels, the tables and the products", BuildLevelsAndTables},
    {"sheet", "Draw contact sheets of all levels", WriteContactSheets},
    {"texts", "Check the texts and write the dictionaries", BuildTexts},
    {"sounds", "Synthesise the sounds and the music", BuildSounds},
};

struct PackOptions {
    std::string ResourcePath;
    std::filesystem::path File;
    std::filesystem::path Folder;
};

void AddPackCommand(CLI::App& app, PackOptions& options) {
    CLI::App* command =
        app.add_subcommand("pack", "Pack a file as a patch, and print its entry for the service");
    command->add_option("resource", options.ResourcePath, "The path that it overrides, as UI/GameBoard")
        ->required();
    command->add_option("file", options.File, "The new text, picture, sound or template")->required();
    command->add_option("folder", options.Folder, "The folder to write to")->required();
    command->callback(
        [&options] { std::puts(PackOverride(options.ResourcePath, options.File, options.Folder).c_str()); });
}

int RunCommand(int argc, char** argv) {
    CLI::App app("Checks Tallygrid's content and builds the assets from it.");
    app.require_subcommand(1);
    Folders folders;
    for (const Step& step : Steps) {
        CLI::App* command = app.add_subcommand(step.Name, step.Description);
        command->add_option("content", folders.Content, "The folder of the sources")->required();
        command->add_option("assets", folders.Assets, "The folder to write to")->required();
        command->callback([&] { step.Run(folders); });
    }
    PackOptions packOptions;
    AddPackCommand(app, packOptions);
    CLI11_PARSE(app, argc, argv);
    return 0;
}

}  // namespace
}  // namespace tallygrid::content

int main(int argc, char** argv) {
    try {
        return tallygrid::content::RunCommand(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
