/*
 * Checks how the settings file is read and how preferences are kept on disk. Loading fills in
 * defaults for absent keys but refuses unknown, repeated or ill-typed ones with an error that
 * names the file and the key. The preference tests rebuild the world on the same home folder to
 * stand for a restart, so values must come back from the file.
 */
#include "platform/Settings.h"

#include "engine/core/Files.h"
#include "platform/Preferences.h"
#include "support/Paths.h"
#include "support/WorldTest.h"

namespace helvon {
namespace {

using testing::HasSubstr;

TEST(SettingsFile, TakesDefaultsForWhatItLeavesOut) {
    const TemporaryFolder folder;
    // The "~" stands for the HOME folder, and the slash at the end of the path must not be doubled
    // when "helvon/" is added.
    WriteFile(folder / "s.json", R"({"home": "~/games/", "platform": "desktop", "sdk": {"purchase": "refuse"}})");
    const Settings settings = Settings::Load(folder / "s.json");

    EXPECT_EQ(settings.DataFolder(), ResolveFolder(std::getenv("HOME")) + "/games/helvon/");
    EXPECT_EQ(settings.platform, Platform::Desktop);
    EXPECT_EQ(settings.sdk.purchase, SdkReply::Refuse);
    // The file gives only one key of the sdk object; the others keep their defaults instead of
    // being reset with it.
    EXPECT_EQ(settings.sdk.account, "player");
    EXPECT_EQ(settings.packageConfigKey, "");
}

TEST(SettingsFile, IsRefusedWithItsNameAndTheKey) {
    const TemporaryFolder folder;
    // Each pair holds a settings text and a part of the message it must cause. For a key inside an
    // object, the message leads there step by step, as in "sdk: language".
    for (const auto& [text, complaint] :
         {std::pair{R"({"hoem": "x"})", "hoem"},
          {R"({"luaBundleMode": "yes"})", "luaBundleMode"},
          {R"({"centerServerPort": 8055})", "centerServerPort"},
          {R"({"packageConfigPort": "http"})", "packageConfigPort"},
          {R"({"packageConfigKey": "short"})", "packageConfigKey"},
          {R"({"screen": {"width": 0}})", "width"},
          {R"({"screen": {"height": "tall"}})", "height"},
          {R"({"sdk": {"purchase": "maybe"}})", "purchase"},
          {R"({"sdk": {"acount": "x"}})", "acount"},
          {R"({"appVersion": null})", "appVersion: expected a value, not null"},
          {R"({"sdk": {"language": null}})", "sdk: language: expected a value"},
          {R"({"sdk": {"language": "zh"}})", "sdk: language: expected \"en\" or \"cn\""},
          {R"({"home": "a", "home": "b"})", "home: given twice"},
          {R"({"centerServerIP": "127.0.0.1"})", "centerServerIP"},
          {R"({"centerServerIP": "http://"})", "centerServerIP"},
          // The ports are settings of their own, and follow the address.
          {R"({"centerServerIP": "http://127.0.0.1:8055"})", "centerServerIP"},
          {R"({"centerServerIP": "http://127.0.0.1/"})", "centerServerIP"},
          {R"({"timeService": "ftp://x"})", "timeService"},
          {"[]", "object"},
          {"{", ""}}) {
        WriteFile(folder / "s.json", text);
        EXPECT_THAT(ErrorOf([&] { Settings::Load(folder / "s.json"); }),
                    AllOf(HasSubstr("s.json"), HasSubstr(complaint)))
            << text;
    }
}

class PreferenceStore : public testing::Test {
protected:
    PreferenceStore() { Restart(); }

    void Restart() {
        // Emplacing destroys the old world before the new one is built, and the settings are
        // installed again afterwards for the new world to use.
        world.emplace(Clock::Mode::Stepped);
        Settings::Install({.home = home.Path()});
    }

    TemporaryFolder home;
    // Declared after the folder, so it is destroyed first, while the folder still exists.
    std::optional<World> world;
};

TEST_F(PreferenceStore, IsOnDiskWhenTheSetterReturns) {
    Preferences::SetString("name", "Ada");
    Preferences::SetInt("orderid", 7);
    Preferences::SetFloat("volume", 0.5F);
    Preferences::SetString("gone", "soon");
    Preferences::DeleteKey("gone");
    // Read without any save or shutdown in between, so the setters themselves must have written
    // it. The deleted key leaves no trace.
    EXPECT_EQ(ReadFile(home / "prefs.json"), R"({"name":"Ada","orderid":7,"volume":0.5})");

    Restart();
    EXPECT_EQ(Preferences::GetString("name"), "Ada");
    EXPECT_EQ(Preferences::GetInt("orderid"), 7);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.5F);
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferenceStore, KeepsADamagedFileBeside) {
    // The second text is valid JSON but not an object, and counts as damaged too.
    for (const char* damaged : {R"({"name": "A)", "[1, 2]", ""}) {
        WriteFile(home / "prefs.json", damaged);
        Restart();
        Preferences::SetString("name", "Bo");
        // In each round the copy holds the newest damaged text, so an earlier copy under this name
        // is replaced.
        EXPECT_EQ(ReadFile(home / "prefs.json.damaged"), damaged);
        EXPECT_EQ(ReadFile(home / "prefs.json"), R"({"name":"Bo"})");
    }
}

}  // namespace
}  // namespace helvon
