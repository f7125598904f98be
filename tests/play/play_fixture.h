#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "support/temp_folder.h"

namespace tallygrid {

// The whole game with its real assets, in English and in UTC, on a data folder of its own, with the home
// screen's flags as at the program's start. Objects are named by the end of their path. The test fails when
// the game logs an error that it has not taken from the driver, and when a text on display does not fit at
// the moment of a tap.
class PlayFixture : public testing::Test {
protected:
    PlayFixture();
    ~PlayFixture() override;

    // Starts the game with `Options`, from whatever save there is.
    void Launch();
    // Quits, and starts again at the same moment.
    void Restart();
    // Starts from the data folder as it stands now, as if the game had been killed.
    void RestartAfterKill();
    // Starts as a player who has finished the tutorials and signed in today. `save` is merged over that.
    void LaunchAtHome(const JObject& save = {});

    Driver& Game() { return *_driver; }
    void Wait(double seconds) { Game().Wait(seconds); }
    // As a player who looks before pressing again, so that the next press begins a quick sequence of its own:
    // one soon after a click that closed or opened something nearby would reach nothing.
    void LookBeforePressing();
    // Throws when a press there would not reach the object or the button that it belongs to.
    void Tap(std::string_view path);
    // With finger 0, in a few steps, and at rest before it lifts. Places are window pixels.
    void Drag(Vec2 from, Vec2 to);

    bool IsShown(std::string_view path) const;
    // Whether the object is on display, and a press at its centre would meet another that lies over it.
    testing::AssertionResult IsCovered(std::string_view path) const;
    // Both are on display, and the first is drawn after the second.
    bool IsDrawnOver(std::string_view above, std::string_view below) const;
    Vec2 CenterOf(std::string_view path);
    // The text of the object, or of the first one below it.
    std::string TextOf(std::string_view path);
    // Whether any text on display, such as a tip, is this one.
    bool IsTextShown(std::string_view text) const;
    std::vector<std::string> Screens() { return Game().Screens(); }
    bool IsOpen(std::string_view screen);
    // The names of the bridge calls since last asked.
    std::vector<std::string> HostCallNames();
    // The analytics events among those calls.
    std::vector<std::string> ReportedEvents();

    // The save file as it is on disk.
    JObject SaveFile() const;
    void WriteSaveFile(const JObject& save) const;

    void ExpectTextsFit();
    // Checks the texts, and writes NAME.png into the folder that TALLYGRID_SHOTS names, if it is set.
    void Shot(const std::string& name);

    TempFolder DataFolder;
    DriveOptions Options;

private:
    void Stop();

    std::optional<Driver> _driver;
};

}  // namespace tallygrid
