/*
 * Runs the script of a walk through the sample's town, once for each language code, which also
 * names the test.
 */
#include "support/DriveTest.h"

namespace helvon {
namespace {

class SampleTown : public DriveTest, public testing::WithParamInterface<const char*> {};

TEST_P(SampleTown, WalksRoundTheWallSteersVisitsTheWellAndGoesBack) {
    Drive("sample_town.lua", {"--language", GetParam()});
}

INSTANTIATE_TEST_SUITE_P(Languages, SampleTown, testing::Values("en", "cn"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace helvon
