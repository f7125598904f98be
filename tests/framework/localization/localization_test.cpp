/*
 * Checks how a language is chosen and how that choice steers asset paths, texts and templates.
 * Localization holds the current language as shared state; LResources turns it into a folder in
 * front of the asset path, LString loads text tables, and LocalizedUtil looks keys up and formats
 * them. The language has to be set before assets are loaded or templates built, since those steps
 * read it at that moment.
 */
#include "framework/localization/localization.h"

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "framework/localization/l_resources.h"
#include "framework/localization/l_string.h"
#include "framework/localization/localized_util.h"
#include "support/framework_fixture.h"

namespace tallygrid {
namespace {

using LocalizationTest = FrameworkFixture;
using testing::ElementsAre;

TEST_F(LocalizationTest, TheStartLanguageComesFromTheFileAndElseFromTheDevice) {
    device::SetLanguage(device::SystemLanguage::Unknown);
    EXPECT_EQ(Localization::SystemLang(), LanguageEnum::unkonwn);
    device::SetLanguage(device::SystemLanguage::Chinese);
    EXPECT_EQ(Localization::SystemLang(), LanguageEnum::zh);

    // The file wins over the device, which still says Chinese here: a byte order mark and a line
    // end around "zht" are ignored, a number gives en, and an unknown word falls back to the
    // device's zh.
    const std::pair<const char*, LanguageEnum> cases[] = {{"\xEF\xBB\xBFzht\r\n", LanguageEnum::zht},
                                                          {"2000", LanguageEnum::en},
                                                          {"klingon", LanguageEnum::zh}};
    for (const auto& [text, language] : cases) {
        WriteAsset("StreamingAssets/language.txt", text);
        EXPECT_EQ(Localization::SystemLang(), language) << text;
    }
}

TEST_F(LocalizationTest, EverySettingOfTheLanguageIsAnnounced) {
    const Tracked owner;
    std::string heard;
    Localization::OnLanguageChanged.Connect(owner, [&](LanguageEnum old, LanguageEnum now) {
        // Converting a path inside the listener shows that the new language is already in force
        // when it is announced: the first call records zh/A, and the last one plain A, since
        // unkonwn has no folder.
        heard += fmt::format("{}>{}:{} ", ToString(old), ToString(now), Localization::ConvertAssetPath("A"));
    });
    // Setting zh twice must announce twice, the second time as zh>zh.
    for (const auto language : {LanguageEnum::zh, LanguageEnum::zh, LanguageEnum::unkonwn})
        Localization::Init(language);
    EXPECT_EQ(heard, "unkonwn>zh:zh/A zh>zh:zh/A zh>unkonwn:A ");
}

TEST_F(LocalizationTest, ResourcesFallBackToEnglishOnlyWhenLoadedAtOnce) {
    Localization::Init(LanguageEnum::zht);
    for (const char* file : {"zht/A.txt", "en/A.txt", "A.txt", "en/B.txt", "B.txt", "C.txt",
                             "StreamingAssets/en/D.txt", "StreamingAssets/D.txt"}) {
        // Each file holds its own path, so an asset's body tells which candidate was picked.
        WriteAsset(file, file);
    }
    EXPECT_EQ(LResources::Load("A")->Path(), "zht/A");
    // There is no zht/B, so the English copy is taken before the bare one; C exists only without a
    // folder.
    EXPECT_EQ(LResources::Load("B")->Path(), "en/B");
    EXPECT_EQ(LResources::Load("C")->Path(), "C");
    // Streaming assets skip the English step: en/D.txt exists, but the bare file is served.
    EXPECT_EQ(LResources::LoadStreamingAsset("D.txt")->Body(), "StreamingAssets/D.txt");

    std::vector<std::string> later;
    // The asynchronous load goes straight from zht to the bare path, so it gives B where the load
    // above gave en/B.
    LResources::LoadAsync("B", [&](AssetPtr asset) { later.push_back(asset->Path()); });
    LResources::LoadStreamingAssetAsync("D.txt",
                                        [&](WebRequestPtr request) { later.push_back(request->Body()); });
    RunUntilAnswered();
    RunFrames(3);
    // The two loads may finish in either order, so only the set of answers is compared.
    EXPECT_THAT(later, testing::UnorderedElementsAre("B", "StreamingAssets/D.txt"));

    WriteOverride("zht/A.txt", "patched");
    // The override is found under the localized path, flattened to a file name: the slash becomes
    // _!_ and the extension is dropped.
    EXPECT_EQ(LResources::ReqFile("A").value().filename(), "zht_!_A");
}

TEST_F(LocalizationTest, TextsAreFormattedAndWhatIsMissingOrRepeatedIsLogged) {
    WriteAsset("en/ScriptText.json", R"({"Pair": "{1}$$${0}", "Twice": "first", "Empty": ""})");
    WriteAsset("en/UIPrefabText.json", R"({"Twice": "second"})");
    LString::Load_VeluText();
    LString::Load_ScriptText();
    // The table loaded later wins for a repeated key, so "Twice" ends as "second" and the clash is
    // logged.
    LString::Load_UIPrefabText();

    // Each $$$ becomes a line break, also inside an argument: {1} expands to "a$$$b" and {0} to 7.
    // Without arguments the placeholders stay as they are.
    EXPECT_EQ(LocalizedUtil::T("Pair", 7, "a$$$b"), "a\r\nb\r\n7");
    EXPECT_EQ(LocalizedUtil::T("Pair"), "{1}\r\n{0}");
    EXPECT_EQ(LocalizedUtil::T("Twice"), "second");
    // An empty text counts as not found: the key itself is returned and an error is logged.
    EXPECT_EQ(LocalizedUtil::T("Empty"), "Empty");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("没有找到当前语言对应的资源VeluText", "发现重复的keyTwice,将替换该key对应的值",
                            "没有找到相应的本地化字符串:Empty"));
    // \r\n is replaced as one break, so it gives a single $$$ and not two.
    EXPECT_EQ(LocalizedUtil::ReplaceNewLine("a\r\nb\rc\nd"), "a$$$b$$$c$$$d");
}

TEST_F(LocalizationTest, ATemplateTakesTheLanguageWhenItIsBuilt) {
    Localization::Init(LanguageEnum::zh);
    LocalizedDict::Ins().Dict["Hello"] = "你好";
    WriteAsset("zh/Flag.png", Bitmap(6, 4).EncodePng());
    const SceneObject& root = Build(R"(
        <Object>
          <Text id="Greeting" key="Hello"/>
          <Image id="Flag"><ImageSpriteReassign spriteName="Flag" autoResize="true"/></Image>
          <Object id="NotChinese"><ShowByLang langs="zh zht" show="false"/></Object>
          <Object id="Chinese" active="false"/>
          <ShowByLang langs="zh" show="true" Targets="Chinese"/>
        </Object>)");
    EXPECT_EQ(root.Find("Greeting")->Require<Text>().GetText(), "你好");
    // The size is that of zh/Flag.png, which shows both that the sprite name went through the
    // language folder and that autoResize took effect.
    EXPECT_EQ(root.Find("Flag")->Size(), Vec2(6, 4));
    EXPECT_FALSE(root.Find("NotChinese")->IsActive());
    EXPECT_TRUE(root.Find("Chinese")->IsActive());
}

}  // namespace
}  // namespace tallygrid
