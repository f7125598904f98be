/*
 * Checks how UResources chooses between built-in assets and downloaded overrides, and what it does
 * when an override cannot be used. An override is a packed file in the download folder, named
 * after the asset path with _!_ for each slash and no extension. A load tries it first; a damaged
 * one is renamed to .damaged-N, logged, and replaced by the built-in asset. Loaded assets are
 * cached, and asynchronous calls for one path share a load. The last tests cover saved web
 * downloads and atlases, which build on the same loading.
 */
#include "framework/resources/u_resources.h"

#include "engine/audio/audio.h"
#include "engine/graphics/image.h"
#include "engine/scene/scene.h"
#include "engine/templates/template.h"
#include "framework/json/json.h"
#include "framework/resources/atlas.h"
#include "support/framework_fixture.h"
#include "support/loopback_server.h"

namespace tallygrid {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class UResourcesTest : public FrameworkFixture {
protected:
    // Tells an absent text from an empty one; an AssetError from the load passes through to the
    // caller.
    static std::string TextAt(const std::string& path) {
        const auto asset = UResources::Load<TextAsset>(path);
        return asset ? asset->Text : "(none)";
    }
};

TEST_F(UResourcesTest, ADownloadOverridesEveryKindOfAsset) {
    const std::string silence =
        "RIFF\x26\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\2\0\0\0\0\0"s;
    WriteAsset("Texts/Note.txt", "built in");
    WriteAsset("Art/Dot.png", Bitmap(2, 2).EncodePng());
    WriteAsset("UI/Card.xml", R"(<Object><Include template="UI/Piece"/></Object>)");
    WriteAsset("UI/Piece.xml", R"(<Object id="Old"/>)");
    // Loads the built-in versions first, so the checks after the overrides also show that an
    // earlier result is not served again.
    EXPECT_EQ(TextAt("Texts/Note"), "built in");
    EXPECT_TRUE(UResources::Load<Template>("UI/Card")->Instantiate().Find("Old"));

    WriteOverride("Texts/Note.txt", "\xEF\xBB\xBFpatched");
    WriteOverride("Art/Dot.png", Bitmap(5, 3).EncodePng());
    WriteOverride("Audio/Tick.wav", silence);
    WriteOverride("UI/Piece.xml", R"(<Image id="New" sprite="Art/Dot"/>)");

    EXPECT_EQ(TextAt("Texts/Note"), "patched");
    // There is no built-in sound at this path, so an override can also add an asset.
    EXPECT_TRUE(UResources::Load<Sound>("Audio/Tick"));
    // Card itself is not overridden. Its include has to pick up the new Piece, and that piece's
    // sprite the new picture, hence 5 by 3 instead of 2 by 2.
    const SceneObject* piece = UResources::Load<Template>("UI/Card")->Instantiate().Find("New");
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->Require<Image>().GetSprite()->Size(), Vec2(5, 3));
    EXPECT_TRUE(UResources::ReqFile("Texts_!_Note"));
    // ReqFile expects the flattened name; the asset path with its slash is not found.
    EXPECT_FALSE(UResources::ReqFile("Texts/Note"));
}

// Damaged, or holding another asset or an asset of another kind than the built-in one: the override costs
// only itself. It is set aside as it was, and the built-in asset serves, on this load and the next.
TEST_F(UResourcesTest, AnOverrideThatCannotStandForTheAssetIsSetAside) {
    WriteAsset("Note.txt", "built in");
    const std::filesystem::path download = ResManager::FullDownloadDir() / "Note";
    for (const std::string& bytes :
         {"junk"s, OverrideFile{"Other.txt", "text"}.Pack(), OverrideFile{"Note.xml", "<Object/>"}.Pack(),
          OverrideFile{"Note.png", "junk"}.Pack(), OverrideFile{"Note.exe", ""}.Pack()}) {
        SCOPED_TRACE(bytes);
        WriteDownload("Note", bytes);
        EXPECT_EQ(TextAt("Note"), "built in");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("set aside as " + download.string() + ".damaged-1")));
        EXPECT_EQ(files::Read(download.string() + ".damaged-1"), bytes);
        EXPECT_FALSE(files::Exists(download));
        EXPECT_FALSE(UResources::ReqFile("Note"));
        // Loads once more without an error: anything logged here would turn up in the next
        // TakeErrors, which expects exactly one entry.
        EXPECT_EQ(TextAt("Note"), "built in");
        // Frees the number 1, since the next round expects the same name again.
        files::Remove(download.string() + ".damaged-1");
    }

    WriteDownload("Note", "junk");
    // With number 1 taken, the next free number is used and the earlier file stays untouched.
    WriteDownload("Note.damaged-1", "kept before");
    EXPECT_EQ(TextAt("Note"), "built in");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("set aside as " + download.string() + ".damaged-2")));
    EXPECT_EQ(files::Read(download.string() + ".damaged-1"), "kept before");
}

// With no built-in asset of the kind asked for, an override of another kind is no damage: it serves that
// kind.
TEST_F(UResourcesTest, AnOverrideOfAnotherKindGivesNothingOfTheKindAsked) {
    WriteOverride("Extra.xml", "<Object/>");
    EXPECT_EQ(TextAt("Extra"), "(none)");
    EXPECT_TRUE(UResources::Load("Extra"));
    // The order of these calls matters: the same text load gave nothing at first, but throws once
    // the plain Load has loaded the path as its own kind.
    EXPECT_THROW(TextAt("Extra"), AssetError);
    EXPECT_TRUE(UResources::ReqFile("Extra"));
}

// What the reader cannot read of an override is damage too; of a built-in asset, it is the reader's error.
TEST_F(UResourcesTest, AnOverrideThatItsReaderRefusesIsSetAside) {
    WriteAsset("Table.json", R"({"rows": 1})");
    const auto rows = [](const std::shared_ptr<TextAsset>& asset) {
        // Throws when the text does not parse, which is how Read learns that the asset is
        // unusable.
        return JObject::Parse(asset->Text)["rows"].AsInt();
    };
    WriteOverride("Table.json", R"({"rows": 2})");
    EXPECT_EQ(UResources::Read<TextAsset>("Table", rows), 2);

    const std::string truncated = OverrideFile{"Table.json", R"({"rows": )"}.Pack();
    WriteDownload("Table", truncated);
    // The packing is intact and only the JSON inside is cut off, so the damage shows first in the
    // reader; Read then runs it again on the built-in table and returns 1.
    EXPECT_EQ(UResources::Read<TextAsset>("Table", rows), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Update/Table: ")));
    EXPECT_EQ(files::Read(ResManager::FullDownloadDir() / "Table.damaged-1"), truncated);

    WriteAsset("Table.json", R"({"rows": )");
    // No override is left to blame, so the reader's exception reaches the caller.
    EXPECT_THROW(UResources::Read<TextAsset>("Table", rows), std::runtime_error);
}

// A template that cannot be built costs only the file at fault, be it the template or a piece that it takes
// in: that file is set aside, and the built-in one is built in its place, for whoever holds the template, now
// and from then on. A built-in template that cannot be built fails as ever.
TEST_F(UResourcesTest, AnOverrideThatCannotBeBuiltIsSetAside) {
    WriteAsset("UI/Card.xml", R"(<Object><Include template="UI/Piece"/></Object>)");
    WriteAsset("UI/Piece.xml", R"(<Object id="Piece"/>)");
    WriteOverride("UI/Card.xml", "<Object><Bogus/></Object>");
    const TemplatePtr card = UResources::Load<Template>("UI/Card");
    // The bad element is noticed when the template is built, not when it is loaded. The second
    // Instantiate on the same pointer must work without logging again, as the single error below
    // shows.
    EXPECT_TRUE(card->Instantiate().Find("Piece"));
    EXPECT_TRUE(card->Instantiate().Find("Piece"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(R"(UI/Card.xml:1: there is no element "Bogus"; )")));
    EXPECT_TRUE(files::Exists(ResManager::FullDownloadDir() / "UI_!_Card.damaged-1"));

    WriteOverride("UI/Piece.xml", R"(<Object id="Patched"><Bogus/></Object>)");
    const TemplatePtr resolved = UResources::Load<Template>("UI/Card");
    // The include is already resolved in the loaded template, before anything is built, so the
    // held tree contains the bad piece. Instantiate still has to find out which file it came from
    // and set aside only that one.
    EXPECT_EQ(*resolved->Root()->Children.at(0)->Find("id"), "Patched");
    EXPECT_TRUE(resolved->Instantiate().Find("Piece"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(R"(UI/Piece.xml:1: there is no element "Bogus"; )")));
    EXPECT_FALSE(UResources::ReqFile("UI_!_Piece"));

    WriteAsset("UI/Card.xml", "<Object><Bogus/></Object>");
    // Without this the cached Card would be used and the changed built-in file never read.
    assets::ClearCache();
    EXPECT_THROW(UResources::Load<Template>("UI/Card")->Instantiate(), AssetError);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(UResourcesTest, OverridesStayCachedUntilAFrameAfterASceneLoad) {
    WriteOverride("Note.txt", "patched");
    WriteOverride("Extra.xml", R"(<Object tag="Downloaded"/>)");
    const AssetPtr first = UResources::Load("Note");
    EXPECT_EQ(UResources::Load("Note"), first);

    EXPECT_FALSE(UResources::ReqScene("Missing"));
    // A template can serve as a scene, and the callback learns whether it can be loaded; "Extra"
    // exists only as an override.
    UResources::ReqSceneAsync("Extra", [](bool canLoad) { scene::Load(canLoad ? "Extra" : "Missing"); });
    RunFrames(3);
    EXPECT_TRUE(scene::FindWithTag("Downloaded"));
    // Holding first keeps the old asset alive, so a new one cannot land at the same address and
    // pass for it.
    EXPECT_NE(UResources::Load("Note"), first);
}

TEST_F(UResourcesTest, CallersOfOnePathShareALoadThatSurvivesANewListing) {
    WriteAsset("Note.txt", "built in");
    std::vector<AssetPtr> answers;
    const auto collect = [&](AssetPtr asset) { answers.push_back(asset); };
    UResources::LoadAsync("Note", collect);
    UResources::LoadAsync("Note", nullptr);
    UResources::LoadAsync("Note", [](AssetPtr) { throw std::runtime_error("careless caller"); });
    UResources::LoadAsync<TextAsset>("Note", collect);
    // Callbacks are not run inside LoadAsync, even for a path that is quick to load.
    EXPECT_TRUE(answers.empty());

    // Reads the download folder again while the load is pending; the waiting callers must still
    // get their answers.
    ResManager::Ins().ReadDownloadDir();
    RunFrames(2);
    // The first and the last call collect. The null callback is allowed, and the one that throws
    // is logged without keeping the last from its answer.
    ASSERT_THAT(answers, ElementsAre(testing::NotNull(), testing::NotNull()));
    EXPECT_EQ(answers[0], answers[1]);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("careless caller")));
}

TEST_F(UResourcesTest, AStreamingAssetIsOverriddenByItsBareName) {
    EXPECT_NE(UResources::LoadStreamingAsset("language.txt")->Error(), "");
    WriteAsset("StreamingAssets/language.txt", "zh");
    EXPECT_EQ(UResources::LoadStreamingAsset("language.txt")->Body(), "zh");
    // A streaming asset's override is the plain text, not a packed file, under the name without
    // folder or extension.
    WriteDownload("language", "zht");
    EXPECT_EQ(UResources::LoadStreamingAsset("language.txt")->Body(), "zht");
}

TEST_F(UResourcesTest, ASavedDownloadIsNotFetchedAgain) {
    LoopbackServer server;
    server.Answer("/picture", "first");
    const std::string url = server.Url("/picture");
    const std::filesystem::path cache = DataFolder / "ADImages/7";
    UResources::LoadAssetAsync(cache, url, WebRequest::Picture,
                               [&](WebRequestPtr request) { UResources::SaveAsset(cache, url, *request); });
    RunUntilAnswered();

    server.Answer("/picture", "second");
    // The server would now say "second", so "first" together with the single request shows that
    // the saved file was used.
    EXPECT_EQ(UResources::LoadAsset(cache, url, WebRequest::Picture)->Body(), "first");
    EXPECT_EQ(server.Requests().size(), 1u);

    UResources::RemoveAsset(cache, url);
    EXPECT_EQ(UResources::LoadAsset(cache, url, WebRequest::Picture)->Body(), "second");

    // The file name is derived from the address, and this pins the result for an address with
    // non-ASCII letters. A change in the derivation would leave files that are already saved
    // unfound.
    files::Replace(cache / "629685291", "by name");
    EXPECT_EQ(UResources::LoadAsset(cache, "http://127.0.0.1:1/广告.png", WebRequest::Picture)->Body(),
              "by name");
}

TEST_F(UResourcesTest, ADownloadAddressCannotNameALocalFile) {
    // The file exists, so the error below comes from refusing a file address and not from a failed
    // read.
    files::Replace(DataFolder / "SaveData", "private");
    const WebRequestPtr request = UResources::LoadAsset(
        DataFolder / "cache", WebRequest::FileUrl(DataFolder / "SaveData"), WebRequest::Picture);
    EXPECT_NE(request->Error(), "");
    EXPECT_EQ(request->Body(), "");
}

TEST_F(UResourcesTest, AnAtlasFindsTheFirstSpriteOfAName) {
    WriteAsset("Sheet.png", Bitmap(8, 8).EncodePng());
    // Each line gives a name and a rectangle whose last two numbers are the size. The name "a"
    // occurs twice, and the first entry, 2 by 2, wins over the 3 by 3 one.
    WriteAsset("Sheet.atlas", "pixels\na 0 0 2 2\na 2 0 3 3\n");
    const std::shared_ptr<Atlas> atlas = Atlas::Load("Sheet");
    EXPECT_EQ(atlas->GetSprite("a")->Size(), Vec2(2));
    EXPECT_FALSE(atlas->GetSprite("b"));
    // A second load returns the same atlas object, while an unknown atlas gives null.
    EXPECT_EQ(Atlas::Load("Sheet"), atlas);
    EXPECT_FALSE(Atlas::Load("Missing"));
}

TEST_F(UResourcesTest, AnAtlasOfDrawingsLeavesOutThoseItCannotFind) {
    WriteOverride("Dot.png", Bitmap(5, 3).EncodePng());
    // Each line maps a sprite name to a drawing. "Missing" does not exist and "Icons" is this
    // atlas itself, so both are logged and left out, and only dot remains.
    WriteOverride("Icons.atlas", "sprites\ngone Missing\nitself Icons\ndot Dot\n");
    const std::shared_ptr<Atlas> atlas = Atlas::Load("Icons");
    ASSERT_TRUE(atlas);
    ASSERT_THAT(atlas->Sprites(), testing::SizeIs(1));
    EXPECT_EQ(atlas->GetSprite("dot")->Size(), Vec2(5, 3));
    EXPECT_THAT(TakeErrors(), ElementsAre("null sprite for gone", "null sprite for itself"));
}

}  // namespace
}  // namespace tallygrid
