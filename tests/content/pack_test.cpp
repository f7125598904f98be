/*
 * Packs drafts over named resources and reads the results back, first as a raw override file and
 * then through the resource manager. The second test depends on order: a patch goes into the
 * download folder, the folder is read, and then the atlas is loaded. Its two patches build on one
 * another.
 */
#include "content/pack.h"

#include <gmock/gmock.h>

#include "engine/assets/asset.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/files.h"
#include "framework/json/json.h"
#include "framework/resources/atlas.h"
#include "framework/resources/override_file.h"
#include "framework/security/md5_util.h"
#include "support/framework_fixture.h"
#include "support/temp_folder.h"

namespace tallygrid::content {
namespace {

TEST(Pack, NamesThePatchForItsResourceAndRefusesADamagedFile) {
    const TempFolder folder;
    files::Replace(folder / "draft.xml", "<Object/>");
    const JObject entry = JObject::Parse(PackOverride("UI/Card", folder / "draft.xml", folder / "out"));
    const std::string packed = files::Read(folder / "out/UI_!_Card");
    EXPECT_EQ(entry["UI_!_Card"]["MD5"].AsString(), MD5Util::GetMD5(packed));
    // The name inside the patch joins the resource's last part to the draft's extension: UI/Card
    // and draft.xml give Card.xml.
    EXPECT_EQ(OverrideFile::Unpack(packed).value().FileName, "Card.xml");

    files::Replace(folder / "draft.xml", "<Object>");
    EXPECT_THROW(PackOverride("UI/Other", folder / "draft.xml", folder / "out"), AssetError);
    // A draft that fails to parse must throw before anything reaches the output folder.
    EXPECT_FALSE(files::Exists(folder / "out/UI_!_Other"));
}

using PackedAtlas = FrameworkFixture;

TEST_F(PackedAtlas, BringsItsSheetAlong) {
    WriteAsset("Atlas/Cards.png", Bitmap(4, 4).EncodePng());
    WriteAsset("Atlas/Cards.atlas", "pixels\nace 0 0 2 2\n");
    const TempFolder drafts;
    const auto patchedAce = [&](const char* file) {
        PackOverride("Atlas/Cards", drafts / file, ResManager::FullDownloadDir());
        ResManager::Ins().ReadDownloadDir();
        return Atlas::Load("Atlas/Cards")->GetSprite("ace")->RegionFor(Vec2(1));
    };

    files::Replace(drafts / "new.png", Bitmap(9, 7).EncodePng());
    EXPECT_EQ(patchedAce("new.png").Source->Size(), Vec2(9, 7));

    files::Replace(drafts / "new.atlas", "pixels\nace 1 1 8 6\n");
    // The region ends at 1+8=9 and 1+6=7, the very edges of the new 9 by 7 sheet but outside the
    // first 4 by 4 one.
    EXPECT_EQ(patchedAce("new.atlas").Texels.Size(), Vec2(8, 6));
}

}  // namespace
}  // namespace tallygrid::content
