#include "support/DriveTest.h"

namespace helvon {
namespace {

struct Shape {
    const char* name;
    int width;
    int height;
    int notchHeight;
    const char* language = "en";
};

class SampleListsPlay : public DriveTest, public testing::WithParamInterface<Shape> {};

// The same run on a tall phone, a taller one with a notch, and a squarer tablet, where the Chinese texts must fit too.
TEST_P(SampleListsPlay, FlingsToTheEndAndBackShowEveryRowInSight) {
    settings.screen.width = GetParam().width;
    settings.screen.height = GetParam().height;
    settings.screen.notchHeight = GetParam().notchHeight;
    Drive("sample_lists.lua", {"--language", GetParam().language});
}

INSTANTIATE_TEST_SUITE_P(Screens, SampleListsPlay,
                         testing::Values(Shape{"Phone", 720, 1280, 0}, Shape{"NotchedPhone", 720, 1600, 90},
                                         Shape{"Tablet", 960, 1280, 0}, Shape{"TabletInChinese", 960, 1280, 0, "cn"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace helvon
