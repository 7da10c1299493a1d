#include "engine/core/Files.h"
#include "support/AppTest.h"
#include "support/Process.h"

namespace helvon {
namespace {

using testing::HasSubstr;

// Without a home that keeps the preferences, the launcher would run on without its language and lose every choice;
// without a data folder, it would run without its texts to a pop-up that can only quit.
TEST(PlayCommand, RefusesAHomeThatCannotKeepThePreferencesOrTheContent) {
    const TemporaryFolder folder;
    WriteFile(folder / "a file", "");
    MakeFolders(folder / "taken/prefs.json");
    WriteFile(folder / "data taken/helvon", "");
    const std::pair<std::string, const char*> homes[] = {
        {folder / "a file", "cannot be made"},     {folder / "a file/below", "cannot be made"},
        {"/proc/helvon", "cannot be made"},        {folder / "taken", "is a folder"},
        {folder / "data taken", "cannot be made"},
    };
    for (const auto& [home, cause] : homes) {
        WriteSettings(folder / "settings.json", TestSettings(home));
        Process play({BuildFolder() + "/helvon", "play", "--settings", folder / "settings.json", "--headless"});
        EXPECT_EQ(play.Wait(60), EXIT_FAILURE) << home;
        EXPECT_THAT(play.Output(), AllOf(HasSubstr(home), HasSubstr(cause))) << home;
    }
}

}  // namespace
}  // namespace helvon
