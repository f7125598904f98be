/*
 * Checks the stack of screens by the notices they receive and by its layout. A stack holds pages,
 * a page holds groups and a group holds screens: Cover adds a page and hides the one below,
 * Overlay adds a group to the top page, and Back closes the top group. Probe writes its notices to
 * one shared log, which Heard returns and empties, so a test reads it after each step it compares.
 * A reaction tied to a notice lets a test call the stack while the stack is still at work.
 */
#include "engine/templates/component_registry.h"
#include "framework/ui/ui_mod.h"
#include "support/framework_fixture.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;

class Menu : public UIMod<Menu> {};

// Writes down its notices, and runs what a test has tied to one of them.
class Probe : public SingleUiBehaviour<Probe> {
public:
    // Static, because each screen has a Probe of its own and the order of notices across screens
    // is what counts.
    static inline std::string Heard;
    static inline std::map<std::string, std::function<void()>> Reactions;

    void OnUISpawned() override { Note("spawn"); }
    void OnUIDespawn() override { Note("despawn"); }
    void OnUIPause(bool cover) override { Note(cover ? "cover" : "pause"); }
    void OnUIResume(bool fromCover) override { Note(fromCover ? "uncover" : "resume"); }

    void OnUIShow(const Args& args) override {
        SingleUiBehaviour::OnUIShow(args);
        Note("show");
    }

    void OnUIShowArgs(const Args& args) override {
        // Arguments become a call of Note, so a text shows up in the log as a notice, and a value
        // of another type fails with an ArgumentError.
        if (!args.IsEmpty()) args.Apply(this, &Probe::Note);
    }

    void OnUIClose() override {
        SingleUiBehaviour::OnUIClose();
        Note("close");
    }

private:
    void Note(const std::string& notice) {
        const std::string entry = Object().Name() + '.' + notice;
        Heard += Heard.empty() ? entry : ' ' + entry;
        // The reaction is taken out of the map before it runs, so it runs once, even if it causes
        // the same notice again. The notice is already in the log by then.
        if (const auto reaction = Reactions.extract(entry)) reaction.mapped()();
    }
};

class UIStackTest : public FrameworkFixture {
protected:
    UIStackTest() {
        ComponentRegistry::Ins().Add<Probe>("Probe");
        for (const std::string name : {"A", "B", "C", "D"})
            WriteAsset(name + ".xml", "<Object><Probe/></Object>");
        SceneObject& object = SceneObject::Create("Menu");
        // The order of the stack's own canvas is where the orders of its screens start.
        object.AddComponent<Canvas>().SetSortingOrder(100);
        Stack = object.AddComponent<Menu>();
        // Reactions and log are static and would otherwise carry over from the test before.
        Probe::Reactions.clear();
        Heard();
    }

    static std::string Heard() { return std::exchange(Probe::Heard, {}); }

    // Pages are separated by "|", and a hidden screen stands in brackets.
    std::string Layout() const {
        std::string layout;
        for (const auto& page : Stack->Pages()) {
            if (!layout.empty()) layout += '|';
            for (const auto& group : *page) {
                for (const UIItem& item : group->Items()) {
                    layout +=
                        item.Instance->IsActive() ? item.Template->Name() : '(' + item.Template->Name() + ')';
                }
            }
        }
        return layout;
    }

    Ref<Menu> Stack;
};

TEST_F(UIStackTest, AnOverlayPausesOnlyTheTopGroupAndACoverHidesThePage) {
    Menu::Ins()->Cover({"A"});
    Stack->Overlay({"B", "C"}, {"argument"});
    // All screens of a group are spawned before the first is shown, and each receives the same
    // arguments.
    EXPECT_EQ(Heard(), "A.spawn A.show A.pause B.spawn C.spawn B.show B.argument C.show C.argument");

    Stack->Cover({"D"});
    // Covering reaches every screen of the page, also A, which the overlay had already paused.
    EXPECT_EQ(Heard(), "A.cover B.cover C.cover D.spawn D.show");
    EXPECT_EQ(Layout(), "(A)(B)(C)|D");

    Stack->Back();
    EXPECT_EQ(Heard(), "D.close D.despawn A.uncover B.uncover C.uncover");
    Stack->Back();
    // The whole group is closed before any of it is despawned, and the group below resumes last.
    EXPECT_EQ(Heard(), "B.close C.close B.despawn C.despawn A.resume");
    EXPECT_EQ(Layout(), "A");

    Stack->Back();
    // The step before closed the last screen, so this one and the next find an empty stack; each
    // logs one error.
    Stack->Back();
    Stack->BackTo(nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("没有任何界面可以回退", "fail"));
}

TEST_F(UIStackTest, BackToShowsEveryGroupLeftOnThePage) {
    Stack->Cover({"A"});
    const Ref<UIGroup> target = Stack->Overlay({"B"});
    Stack->Overlay({"C"});
    const Ref<UIGroup> closed = Stack->Cover({"D"});
    Heard();

    Stack->BackTo(target, true);
    // Pages above the target's go first, then the groups above it on its own page. C is closed
    // without being uncovered, and B resumes because it is the top group again.
    EXPECT_EQ(Heard(), "D.close D.despawn C.close C.despawn A.uncover B.uncover B.resume");
    EXPECT_EQ(Layout(), "AB");

    Stack->BackTo(target);
    // The target is already on top, so nothing happens.
    EXPECT_EQ(Heard(), "");
    Stack->Cover({"D"});
    Stack->BackTo(target);
    EXPECT_THAT(Heard(), testing::EndsWith("D.despawn A.uncover B.uncover"));

    // This group has left the stack. Going back to it finds no place to stop and closes
    // everything.
    Stack->BackTo(closed);
    EXPECT_TRUE(Stack->Pages().empty());
}

TEST_F(UIStackTest, AClosedScreenIsReusedUnlessItWasDestroyed) {
    const auto open = [this] { return Stack->Overlay({"A"})->Items()[0].Instance; };
    const Ref<SceneObject> first = open();
    EXPECT_EQ(&Probe::Ins()->Object(), first.Get());
    // With false the closed screen is kept inactive, and the next opening takes the same object.
    Stack->Back(false);
    RunFrames();
    EXPECT_FALSE(Probe::Ins() || first->IsActive());
    EXPECT_EQ(open(), first);

    // With true the object is destroyed, so the next opening builds another one.
    Stack->Back(true);
    const Ref<SceneObject> second = open();
    RunFrames();
    EXPECT_FALSE(first);

    Stack->Back(false);
    // Destroys the kept object behind the stack's back. The next opening reports it and builds a
    // new one.
    second->Destroy();
    EXPECT_NE(open(), second);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("生成物体:A时出错")));
}

TEST_F(UIStackTest, ActiveScreensAreSortedAStepApart) {
    const std::vector<UIItem> items = Stack->Cover({"A", "B", "C"})->Items();
    // Screens lie 20 apart from the stack's own 100: A at 100, B at 120, C at 140.
    EXPECT_EQ(items[2].InstanceCanvas->SortingOrder(), 140);
    items[1].Instance->SetActive(false);
    Stack->UpdateCanvasOrder();
    EXPECT_EQ(items[0].InstanceCanvas->SortingOrder(), 100);
    // The inactive B takes up no step, so C moves down to its place.
    EXPECT_EQ(items[2].InstanceCanvas->SortingOrder(), 120);
}

TEST_F(UIStackTest, AMissingOrDamagedTemplateLeavesTheStackAsItWas) {
    WriteAsset("Damaged.xml", R"(<Object colour="none"/>)");
    Stack->Cover({"A"});
    Heard();
    // B could be opened, but it hears nothing, and A is not covered: no notice goes out before all
    // templates are there.
    EXPECT_THROW(Stack->Cover({"B", "Missing"}), AssetError);
    EXPECT_EQ(Heard(), "");

    EXPECT_THROW(Stack->Cover({"B", "Damaged"}), AssetError);
    EXPECT_THROW(Stack->Overlay({"B", "Damaged"}), AssetError);
    RunFrames();
    EXPECT_EQ(Layout(), "A");
    // The B made before the damaged template failed is gone again, which leaves A as the one
    // child.
    EXPECT_EQ(Stack->Object().ChildCount(), 1);
}

TEST_F(UIStackTest, WrongArgumentsFailAfterTheShowAndAFailingCloseStillCloses) {
    // The number cannot be passed as text. The error reaches the caller after A was shown, so A
    // stays on the stack for Back to close.
    EXPECT_THROW(Stack->Cover({"A"}, false, {5}), ArgumentError);
    Probe::Reactions["A.close"] = [] { throw std::runtime_error("careless screen"); };
    Stack->Back();
    // Despawning follows although the close notice threw. That exception is logged and does not
    // leave Back.
    EXPECT_EQ(Heard(), "A.spawn A.show A.close A.despawn");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(UIStackTest, OperationsNestInsideNotices) {
    const auto overlay = [this] { Stack->Overlay({"D"}); };
    const auto cover = [this] { Stack->Cover({"D"}); };
    const auto back = [this] { Stack->Back(); };
    // Each case covers A with B and C while one reaction waits, then goes back once. With
    // "B.close" and an overlay, Back closes B and C, and the D opened meanwhile stays on their
    // page, which gives (A)|D. With "A.cover" and a step back, A is closed while being covered,
    // and BC is left alone.
    const struct {
        const char* Notice;
        std::function<void()> Reaction;
        const char* AfterCover;
        const char* AfterBack;
    } cases[] = {
        {"B.show", overlay, "(A)|BCD", "(A)|BC"},
        {"B.show", cover, "(A)|(B)(C)|D", "(A)|BC"},
        {"B.show", back, "A", ""},
        {"A.cover", back, "BC", ""},
        {"B.close", overlay, "(A)|BC", "(A)|D"},
        {"B.close", cover, "(A)|BC", "(A)|D"},
        {"B.close", back, "(A)|BC", ""},
        {"A.uncover", cover, "(A)|BC", "(A)|D"},
        {"A.uncover", back, "(A)|BC", ""},
    };
    for (const auto& [notice, reaction, afterCover, afterBack] : cases) {
        Stack->Cover({"A"});
        // Set after A is open, so it fires during the second Cover or during Back.
        Probe::Reactions[notice] = reaction;
        Stack->Cover({"B", "C"});
        EXPECT_EQ(Layout(), afterCover) << notice;
        Stack->Back();
        EXPECT_EQ(Layout(), afterBack) << notice;
        // Empties the stack for the next case. On an empty stack this call would log an error.
        if (!Stack->Pages().empty()) Stack->BackTo(nullptr);
    }
}

TEST_F(UIStackTest, AScreenClosedBeforeItsTurnIsNotShown) {
    // Closes the group while the stack is still showing it, between A's turn and B's.
    Probe::Reactions["A.show"] = [this] { Stack->Back(); };
    Stack->Cover({"A", "B"});
    // B was spawned, so it is closed and despawned like A, but its show notice is left out.
    EXPECT_EQ(Heard(), "A.spawn B.spawn A.show A.close B.close A.despawn B.despawn");
    EXPECT_FALSE(Probe::Ins());
}

}  // namespace
}  // namespace tallygrid
