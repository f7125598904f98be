/*
 * Builds objects from XML and checks what styles, includes, bindings and errors come to. The
 * fixture writes a theme and two templates as assets; most tests build a snippet named Sample that
 * draws on them, then inspect the objects or the exception. Panel is the component being bound:
 * Bind fills its fields by object id and offers OnPick, which taps on buttons reach with their
 * number.
 */
#include "engine/templates/template.h"

#include <gmock/gmock.h>

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/scene/scene.h"
#include "engine/templates/binder.h"
#include "engine/templates/component_registry.h"
#include "engine/widgets/button.h"
#include "support/scene_fixture.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class Panel : public Component {
public:
    Ref<Text> Title;
    std::vector<Ref<Button>> Stars;
    std::vector<int> Picks;

    // Title takes a single object and fails if there is none, while Star gathers the objects of
    // that id into a vector.
    void Bind(Binder& bind) override {
        bind.Field("Title", Title);
        bind.Field("Star", Stars);
        bind.Handler("OnPick", &Panel::OnPick);
    }

private:
    void OnPick(int number) { Picks.push_back(number); }
};

class Templates : public SceneFixture {
protected:
    Templates() {
        ComponentRegistry::Ins().Add<Panel>("Panel");
        // The style wide builds on raised and replaces its size and caption, while Label still
        // comes from raised. The style endless names itself, for the error test below.
        WriteAsset("Theme.xml", R"x(
            <Theme>
              <Color name="ink" value="#ff0000"/>
              <Style name="Text" fontSize="10" color="ink"/>
              <Style name="raised" size="300 100">
                <Param name="caption" default="none"/>
                <Text id="Label" text="$(caption)"/>
              </Style>
              <Style name="wide" style="raised" size="500 100" caption="wide"/>
              <Style name="endless" style="endless"/>
            </Theme>)x");
        // With a count of 3 the pitch is 300 and i runs from 1 to 3; the even one is left out, so
        // buttons stand at -450 and 150 and pass 1 and 3.
        WriteAsset("Row.xml", R"x(
            <Object size="900 100">
              <Param name="count"/>
              <Let name="pitch" value="$(900 // count)"/>
              <Repeat count="$(count)" var="i" from="1">
                <Button if="$(i % 2)" id="Star" at="$((i - 1) * pitch - 450) 0" onClick="OnPick($(i))"/>
              </Repeat>
            </Object>)x");
        WriteAsset("Loop.xml", R"(<Object><Include template="Loop"/></Object>)");
    }
};

TEST_F(Templates, ResolveStylesBeneathAnElementsOwnAttributes) {
    SceneObject& root = Build(R"(
        <Object>
          <Button id="A" style="wide"/>
          <Button id="B" style="wide" caption="own" size="200"><Text id="More" color="ink/0.5"/></Button>
        </Object>)");
    EXPECT_EQ(root.Find("A")->Size(), Vec2(500, 100));
    EXPECT_EQ(root.Find("A/Label")->Require<Text>().GetText(), "wide");
    EXPECT_EQ(root.Find("B")->Size(), Vec2(200));
    EXPECT_EQ(root.Find("B/Label")->Require<Text>().GetText(), "own");
    // The style's Label comes first, at 0, and the element's own child after it.
    EXPECT_EQ(root.Find("B")->Child(1).Require<Text>().GetColor(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(root.Find("B/More")->Require<Text>().FontSize(), 10);
}

TEST_F(Templates, BindFieldsAndHandlersThroughIncludesAndClones) {
    SceneObject& root = Build(R"(
        <Object fill="parent">
          <Panel/>
          <Object id="Deep"><Text id="Title" text="far"/></Object>
          <Text id="Title" text="near"/>
          <Include template="Row" count="3" id="Stars"/>
        </Object>)");
    Panel& panel = root.Require<Panel>();
    // The Title in Deep comes earlier in the text, but the one nearer to the panel is chosen.
    EXPECT_EQ(panel.Title->GetText(), "near");
    ASSERT_EQ(panel.Stars.size(), 2u);
    EXPECT_EQ(panel.Stars[1]->Object().Path(), "Sample/Stars/Star");
    EXPECT_EQ(panel.Stars[1]->Object().LocalPosition(), Vec2(150, 0));

    Tap(panel.Stars[1]);
    SceneObject& copy = Clone(panel.Stars[0]->Object(), &root);
    // The copy is moved off the original's place so that the two do not cover each other; its
    // handler still passes 1.
    copy.SetLocalPosition({0, 500});
    Tap(copy);
    EXPECT_THAT(panel.Picks, ElementsAre(3, 1));
}

TEST_F(Templates, NameTheFileAndLineOfAnErrorAndLeaveNothingBehind) {
    WriteAsset("Broken.png", "not a picture");
    const std::pair<std::string, std::string> cases[] = {
        {"<Picture/>", "Sample.xml:2: there is no element \"Picture\""},
        {"<Image colour='ink'/>", "Sample.xml:2: Image has no attribute \"colour\""},
        {"<Image size='big'/>", "Sample.xml:2: size=\"big\""},
        {"<Image size='nan'/>", "Sample.xml:2: size=\"nan\""},
        {"<Image color='mauve'/>", "Sample.xml:2: color=\"mauve\""},
        {"<Image sprite='Missing'/>", "Sample.xml:2: sprite=\"Missing\""},
        {"<Image sprite='Broken'/>", "Broken.png: "},
        {"<Image style='flat'/>", "Sample.xml:2: there is no style \"flat\""},
        {"<Image style='endless'/>", "takes itself in"},
        {"<Panel/>", "Sample.xml:2: Panel finds no object \"Title\""},
        {"<Panel/><Image id='Title'/>", "Sample.xml:2: \"Title\" lacks the component"},
        {"<Button onClick='OnPick'/>",
         "Sample.xml:2: no component at or above it has the handler \"OnPick\""},
        {"<Include template='Row'/>", "Sample.xml:2: Include needs the attribute \"count\""},
        {"<Include template='Row' count='0'/>", "Row.xml:4: $(900 // count): it divides by zero"},
        {"<Include template='Loop'/>", "Loop.xml:1: a template or a style takes itself in"},
        {"<Repeat count='9000'><Repeat count='9000'><Object/></Repeat></Repeat>", "too large"},
        {"<Image>", "Sample.xml:2: "},
    };
    for (const auto& [element, message] : cases) {
        const std::string xml = "<Object>\n" + element + "</Object>";
        EXPECT_THAT([&] { Build(xml); }, ThrowsMessage<AssetError>(HasSubstr(message))) << element;
        // A failed build has to take back what it had already made.
        EXPECT_THAT(scene::Roots(), IsEmpty());
    }
}

TEST_F(Templates, DamagedAssetsNameTheirFile) {
    for (const std::string extension : {".xml", ".png", ".svg", ".atlas", ".wav", ".ttf"}) {
        // Six kinds of asset with two texts each; whichever decoder fails, the error has to carry
        // the name handed to Decode.
        for (const char* bytes : {"", "\x89PNG\r\n<svg rubbish"}) {
            EXPECT_THAT([&] { assets::Decode("Art/Odd", extension, bytes); },
                        ThrowsMessage<AssetError>(HasSubstr("Art/Odd")))
                << extension;
        }
    }
}

}  // namespace
}  // namespace tallygrid
