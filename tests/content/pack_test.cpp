#include "content/pack.h"

#include <gmock/gmock.h>

#include "engine/assets/asset.h"
#include "engine/platform/files.h"
#include "framework/json/json.h"
#include "framework/resources/override_file.h"
#include "framework/security/md5_util.h"
#include "support/temp_folder.h"

namespace tallygrid::content {
namespace {

TEST(Pack, NamesThePatchForItsResourceAndRefusesADamagedFile) {
    const TempFolder folder;
    files::Replace(folder / "draft.xml", "<Object/>");
    const JObject entry = JObject::Parse(PackOverride("UI/Card", folder / "draft.xml", folder / "out"));
    const std::string packed = files::Read(folder / "out/UI_!_Card");
    EXPECT_EQ(entry["UI_!_Card"]["MD5"].AsString(), MD5Util::GetMD5(packed));
    EXPECT_EQ(OverrideFile::Unpack(packed).value().FileName, "Card.xml");

    files::Replace(folder / "draft.xml", "<Object>");
    EXPECT_THROW(PackOverride("UI/Other", folder / "draft.xml", folder / "out"), AssetError);
    EXPECT_FALSE(files::Exists(folder / "out/UI_!_Other"));
}

}  // namespace
}  // namespace tallygrid::content
