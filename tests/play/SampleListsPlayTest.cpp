#include "support/DriveTest.h"

namespace helvon {
namespace {

class SampleListsPlay : public DriveTest, public testing::WithParamInterface<ScreenShape> {};

// The same run on a tall phone, a taller one with a notch, and a squarer tablet, where the Chinese texts must fit too.
TEST_P(SampleListsPlay, FlingsToTheEndAndBackShowEveryRowInSight) {
    UseScreen(GetParam());
    Drive("sample_lists.lua", {"--language", GetParam().language});
}

INSTANTIATE_TEST_SUITE_P(Screens, SampleListsPlay,
                         testing::Values(ScreenShape{"Phone", 720, 1280, 0}, ScreenShape{"NotchedPhone", 720, 1600, 90},
                                         ScreenShape{"Tablet", 960, 1280, 0},
                                         ScreenShape{"TabletInChinese", 960, 1280, 0, "cn"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace helvon
