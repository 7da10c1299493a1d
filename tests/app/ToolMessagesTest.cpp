#include "engine/core/Files.h"
#include "support/AppTest.h"
#include "support/Process.h"

namespace helvon {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// What the commands say to someone who has not yet learnt their ways.

std::string Helvon() {
    return BuildFolder() + "/helvon";
}

TEST(ToolMessages, APanelDraftNeverReplacesAFile) {
    const TemporaryFolder folder;
    WriteFile(folder / "ShopPanel.lua", "-- written by hand");
    Process pack({Helvon(), "pack", SourceFolder() + "/content", folder / "out", "--generate", "ui/LineupPanel",
                  folder / "ShopPanel.lua"});
    EXPECT_EQ(pack.Wait(), EXIT_FAILURE);
    EXPECT_THAT(pack.Output(), AllOf(HasSubstr(folder / "ShopPanel.lua"), HasSubstr("already exists")));
    EXPECT_EQ(ReadFile(folder / "ShopPanel.lua"), "-- written by hand");
}

}  // namespace
}  // namespace helvon
