/*
 * Runs the script of the sample's tale in English and in Chinese, each as a test named after its
 * language code.
 */
#include "support/DriveTest.h"

namespace helvon {
namespace {

class SampleTale : public DriveTest, public testing::WithParamInterface<const char*> {};

TEST_P(SampleTale, PlaysTheStoryToItsEndAndSkipsItTheSecondTime) {
    Drive("sample_tale.lua", {"--language", GetParam()});
}

INSTANTIATE_TEST_SUITE_P(Languages, SampleTale, testing::Values("en", "cn"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace helvon
