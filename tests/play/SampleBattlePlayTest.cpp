/*
 * Runs the sample's battle script once in English and once in Chinese; the log that Drive returns
 * is not looked at here.
 */
#include "support/DriveTest.h"

namespace helvon {
namespace {

class SampleBattle : public DriveTest, public testing::WithParamInterface<const char*> {};

TEST_P(SampleBattle, FightsToTheEndStartsAgainAndGoesBack) {
    Drive("sample_battle.lua", {"--language", GetParam()});
}

INSTANTIATE_TEST_SUITE_P(Languages, SampleBattle, testing::Values("en", "cn"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace helvon
