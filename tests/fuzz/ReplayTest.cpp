#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "fuzz/FuzzTarget.h"
#include "support/Paths.h"

namespace helvon {

void PrintTo(const FuzzTarget& target, std::ostream* stream) {
    *stream << target.name;
}

namespace {

class FuzzCases : public testing::TestWithParam<FuzzTarget> {};

// Each input that a fuzzer once found, and each seed, goes through its target again: under the sanitizers in the
// sanitize build. A fault aborts the test's process, and an exception that the target lets through fails it.
TEST_P(FuzzCases, PassWithoutFault) {
    const std::string folder = SourceFolder() + "/tests/fuzz/cases/" + GetParam().name;
    const std::vector<std::string> cases = ListFiles(folder);
    ASSERT_FALSE(cases.empty()) << "no cases in " << folder;
    for (const std::string& name : cases) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(GetParam().run(ReadFile(folder + "/" + name)));
    }
}

INSTANTIATE_TEST_SUITE_P(Replay, FuzzCases, testing::ValuesIn(FuzzTarget::All()),
                         [](const testing::TestParamInfo<FuzzTarget>& info) { return info.param.name; });

}  // namespace
}  // namespace helvon
