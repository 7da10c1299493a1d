/*
 * Restarts the random sequence for each test, as gtest constructs the fixture anew, and turns
 * exceptions into text.
 */
#include "support/WorldTest.h"

#include "engine/core/Random.h"

namespace helvon {

WorldTest::WorldTest() {
    Random::Seed(1);
}

std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(nothing was thrown)";
}

}  // namespace helvon
