/*
 * Builds small dictionaries from text sources and reads the JSON made for each language. Sources
 * in one folder are joined into one file per language, while a key must be unique across folders.
 */
#include "content/texts_step.h"

#include "content/step_fixture.h"
#include "framework/json/json.h"

namespace tallygrid::content {
namespace {

TEST(TextsStep, JoinsTheTopicsOfADictionaryForEachLanguage) {
    StepFixture step(BuildTexts);
    // Indentation is free. Quotes around a whole text keep its trailing space, while quotes inside
    // an unquoted text stay part of it.
    step.Write("texts/ScriptText/tip.txt", "# A label.\nGrid\n  en  \"Grid: \"\n  zh  尺寸\n  zht 大小\n");
    step.Write("texts/ScriptText/shop.txt", "Buy\nen Buy \"{0}\" for {1}\nzh {1}买{0}\nzht {1}買{0}\n");
    ASSERT_EQ(step.Run(), "");

    const JObject english = JObject::Parse(step.Asset("en/ScriptText.json"));
    EXPECT_EQ(english["Grid"].AsString(), "Grid: ");
    EXPECT_EQ(english["Buy"].AsString(), "Buy \"{0}\" for {1}");
    EXPECT_EQ(JObject::Parse(step.Asset("zh/ScriptText.json"))["Grid"].AsString(), "尺寸");
    EXPECT_EQ(JObject::Parse(step.Asset("zht/ScriptText.json"))["Buy"].AsString(), "{1}買{0}");
}

TEST(TextsStep, PointsAtEachMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"A\nen a\nzh a", "bad.txt:1: the key lacks a language"},
        {"A\nen a\nzht a\nB", "bad.txt:3: expected \"zh\""},
        {"A\nen\nzh a\nzht a", "bad.txt:2: expected \"en\""},
        {"A\nen {0}\nzh {0}\nzht {1}", "bad.txt:4: the placeholders differ"},
        {"A\nen {0\nzh a\nzht a", "bad.txt:2: a placeholder is not closed"},
        {"A\nen a\nzh <color=#ff0000>a\nzht a", "bad.txt:3: the colour tags"},
        {"\nTaken\nen a\nzh a\nzht a", "bad.txt:2: the key is already at"},
    };
    for (const auto& [source, complaint] : cases) {
        StepFixture step(BuildTexts);
        // The good source holds the key Taken in another dictionary, which the last case then
        // repeats.
        step.Write("texts/ScriptText/good.txt", "Taken\nen a\nzh a\nzht a");
        step.Write("texts/UIPrefabText/bad.txt", source);
        EXPECT_THAT(step.Run(), testing::HasSubstr(complaint));
    }
}

}  // namespace
}  // namespace tallygrid::content
