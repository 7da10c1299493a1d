/*
 * Compares Rand with known outputs of the 32-bit Mersenne Twister and checks the range of its
 * bounded draws.
 */
#include "resources/script/Rand.h"

#include "support/LuaTest.h"

namespace helvon {
namespace {

class RandTest : public LuaTest {};

TEST_F(RandTest, FollowsTheReferenceStream) {
    // Without a seed the generator yields zeros and does not fail.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Rand::Next(), 0U);
    Rand::Init(5489);
    EXPECT_EQ(Rand::Next(), 3499211612U);
    EXPECT_EQ(Rand::Next(), 581869302U);
    // The 10,000th draw of the reference generator crosses many regenerations of the state.
    for (int i = 3; i < 10000; ++i) Rand::Next();
    EXPECT_EQ(Rand::Next(), 4123659995U);
    Rand::Init(5489);
    // With 0 the draw is not reduced: 3499211612 as a signed 32-bit number is -795755684, and
    // adding 1 gives -795755683.
    EXPECT_EQ(Rand::Random(0), -795755683);
}

TEST_F(RandTest, DrawsWithinOneToMaxFromLua) {
    // A negative maximum acts like its absolute value. With 600 draws, missing one of six values
    // is practically impossible.
    EXPECT_TRUE(Passes(lua, R"lua(
        Rand.Init(7)
        local seen = {}
        for _ = 1, 600 do
            local six, minus, one = Rand.Random(6), Rand.Random(-6), Rand.Random(1)
            assert(six >= 1 and six <= 6 and minus >= 1 and minus <= 6 and one == 1)
            seen[six] = true
        end
        assert(#seen == 6)
        Rand.Init(5489)
        assert(Rand.Next() == 3499211612)
    )lua"));
}

}  // namespace
}  // namespace helvon
