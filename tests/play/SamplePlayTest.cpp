/*
 * Runs the script that taps through the sample's panels, once in each language, and leaves the log
 * that Drive returns unread.
 */
#include "support/DriveTest.h"

namespace helvon {
namespace {

class SamplePlay : public DriveTest, public testing::WithParamInterface<const char*> {};

TEST_P(SamplePlay, TapsThroughEveryPanel) {
    Drive("sample.lua", {"--language", GetParam()});
}

INSTANTIATE_TEST_SUITE_P(Languages, SamplePlay, testing::Values("en", "cn"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace helvon
