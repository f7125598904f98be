/*
 * Runs the whole game inside a test, through a driver that exists only between Launch and Stop.
 * Every start goes through Launch, which first stops a game still running, so that its errors are
 * checked and its clock is carried over into Options.Now for the next run. Runs also share the
 * data folder, where the save outlives the driver. Finding an object yields its place in window
 * pixels, which the driver's finger calls take as they are, while hit tests need it converted by
 * screen::FromPixels.
 */
#include "play/play_fixture.h"

#include <cstdlib>

#include "engine/graphics/text.h"
#include "engine/input/finger.h"
#include "engine/input/hit_test.h"
#include "engine/input/pointer.h"
#include "engine/platform/files.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/screen.h"
#include "screens/home/home_flags.h"

namespace tallygrid {

PlayFixture::PlayFixture() {
    HomeFlags::Reset();
    wall_clock::SetTimeZone("UTC");
    Options.DataFolder = DataFolder.Path();
    Options.Language = device::SystemLanguage::English;
}

PlayFixture::~PlayFixture() {
    Stop();
    // Comes after Stop, which still reads this clock.
    wall_clock::Reset();
}

void PlayFixture::Launch() {
    // Emplacing over a running driver would destroy it without quitting it or checking its log.
    Stop();
    _driver.emplace(Options);
}

void PlayFixture::Restart() {
    Launch();
    Wait(1);
}

void PlayFixture::RestartAfterKill() {
    // The snapshot comes before Stop, so whatever the game writes while quitting is thrown away
    // with the folder and the earlier state is put back. Stop still checks the log and carries the
    // clock over.
    const TempFolder snapshot;
    std::filesystem::copy(DataFolder.Path(), snapshot.Path(), std::filesystem::copy_options::recursive);
    Stop();
    std::filesystem::remove_all(DataFolder.Path());
    std::filesystem::copy(snapshot.Path(), DataFolder.Path(), std::filesystem::copy_options::recursive);
    Restart();
}

void PlayFixture::LaunchAtHome(const JObject& save) {
    JObject whole{{"ModGame", JObject{{"GuideState", 2}}},
                  {"ModDailySign", JObject{{"DayNum", 1}, {"LastSignTime", Options.Now}}}};
    // Values in `save` win over the defaults above: a save with DayNum 3 starts on day 3, not 1.
    whole.Merge(save);
    // The old game must be gone before the file is written, or its quitting could overwrite the
    // new save. The Stop inside Restart then finds nothing to do.
    Stop();
    WriteSaveFile(whole);
    Restart();
}

void PlayFixture::LookBeforePressing() {
    Wait(Finger::DoubleClickSeconds);
}

void PlayFixture::Tap(std::string_view path) {
    ExpectTextsFit();
    const DisplayedObject target = Game().Find(path);
    const SceneObject* reached = input::PressTargetAt(screen::FromPixels(target.Place.Center()));
    // Either direction will do: the path may name a label inside the button that takes the press,
    // or a panel that holds the button.
    if (!reached || !(target.Object->IsInside(*reached) || reached->IsInside(*target.Object))) {
        const SceneObject* hit = input::HitAt(screen::FromPixels(target.Place.Center()));
        throw std::logic_error(fmt::format("a tap on {} meets {}", path, hit ? hit->Path() : "nothing"));
    }
    Game().Tap(target.Place.Center());
}

testing::AssertionResult PlayFixture::IsCovered(std::string_view path) const {
    const std::vector<DisplayedObject> found = DisplayedObject::Matching(path);
    // Failure also stands for a missing or ambiguous path and for a centre where nothing is hit,
    // so a false result alone does not mean that a press gets through. The message tells the cases
    // apart.
    if (found.size() != 1) {
        return testing::AssertionFailure()
               << found.size() << " objects on display have a path that ends in \"" << path << "\"";
    }
    const SceneObject& target = *found.front().Object;
    const SceneObject* hit = input::HitAt(screen::FromPixels(found.front().Place.Center()));
    if (!hit) return testing::AssertionFailure() << "nothing lies at the centre of " << target.Path();
    if (hit->IsInside(target) || target.IsInside(*hit))
        return testing::AssertionFailure()
               << "a press at the centre of " << target.Path() << " meets " << hit->Path();
    return testing::AssertionSuccess() << hit->Path() << " lies over " << target.Path();
}

void PlayFixture::Drag(Vec2 from, Vec2 to) {
    constexpr int Steps = 6;
    Game().Down(0, from);
    // The cast keeps the division from being an integer one, which would give 0 until the last
    // step. With i = 3 the finger is halfway, and with i = 6 exactly at `to`.
    for (int i = 1; i <= Steps; ++i) Game().Move(0, Lerp(from, to, static_cast<float>(i) / Steps));
    Wait(0.25);
    Game().Up(0);
}

bool PlayFixture::IsShown(std::string_view path) const {
    return !DisplayedObject::Matching(path).empty();
}

Vec2 PlayFixture::CenterOf(std::string_view path) {
    return Game().Find(path).Place.Center();
}

std::string PlayFixture::TextOf(std::string_view path) {
    const Text* text = Game().Find(path).Object->GetComponentInChildren<Text>();
    if (!text) throw std::logic_error(fmt::format("{} holds no text", path));
    return text->GetText();
}

bool PlayFixture::IsDrawnOver(std::string_view above, std::string_view below) const {
    const std::vector<DisplayedObject> shown = DisplayedObject::All();
    const auto place = [&](std::string_view path) {
        const SceneObject* object = _driver->Find(path).Object;
        // The index in the list of displayed objects serves as the drawing order. An object
        // missing from the list gets the list's size, and so counts as last.
        return std::ranges::find(shown, object, &DisplayedObject::Object) - shown.begin();
    };
    return place(above) > place(below);
}

bool PlayFixture::IsTextShown(std::string_view text) const {
    return std::ranges::any_of(DisplayedObject::All(), [text](const DisplayedObject& shown) {
        const Text* label = shown.Object->GetComponent<Text>();
        return label && label->GetText() == text;
    });
}

bool PlayFixture::IsOpen(std::string_view screen) {
    return std::ranges::count(Screens(), screen) > 0;
}

std::vector<std::string> PlayFixture::HostCallNames() {
    std::vector<std::string> names;
    // Taking the calls uses them up, and ReportedEvents draws on the same list: whichever of the
    // two is asked first leaves nothing of those calls for the other.
    for (const JToken& call : Game().TakeHostCalls()) names.push_back(call["name"].AsString());
    return names;
}

std::vector<std::string> PlayFixture::ReportedEvents() {
    std::vector<std::string> events;
    for (const JToken& call : Game().TakeHostCalls()) {
        if (call["name"].AsString() == "reportEvent") events.push_back(call["args"][0].AsString());
    }
    return events;
}

JObject PlayFixture::SaveFile() const {
    return JObject::Parse(files::Read(DataFolder / "SaveData"));
}

void PlayFixture::WriteSaveFile(const JObject& save) const {
    files::Replace(DataFolder / "SaveData", save.ToString());
}

void PlayFixture::ExpectTextsFit() {
    for (const DisplayedObject& shown : DisplayedObject::All()) {
        const Text* text = shown.Object->GetComponent<Text>();
        if (text && text->Overflows())
            ADD_FAILURE() << shown.Object->Path() << " does not fit: " << text->GetText();
    }
}

void PlayFixture::Shot(const std::string& name) {
    // Runs even when no folder is set, so a shot is still a check of the texts.
    ExpectTextsFit();
    if (const char* folder = std::getenv("TALLYGRID_SHOTS")) {
        files::Replace(std::filesystem::path(folder) / (name + ".png"), Game().Shot().EncodePng());
    }
}

void PlayFixture::Stop() {
    if (!_driver) return;
    // Quitting comes before the log is taken, so errors logged on the way out count too. A test
    // that expects errors must take them from the driver before this point.
    _driver->Quit();
    EXPECT_THAT(_driver->TakeLog().Errors, testing::IsEmpty());
    Options.Now = wall_clock::UnixSeconds();
    _driver.reset();
}

}  // namespace tallygrid
