#include <gmock/gmock.h>

#include "support/DriveTest.h"

namespace helvon {
namespace {

class BriskoPlayTest : public DriveTest {
protected:
    BriskoPlayTest() { settings.sdk.purchase = SdkReply::Accept; }
};

TEST_F(BriskoPlayTest, BuysUsesEveryPropLosesRevivesAndLoses) {
    Drive("brisko_play.lua", {"--game", "brisko", "--seed", "3"});
}

TEST_F(BriskoPlayTest, ARunningGameComesBackAfterARestart) {
    Drive("brisko_leave.lua", {"--game", "brisko", "--seed", "5"});
    Drive("brisko_resume.lua", {"--game", "brisko", "--seed", "6"});
}

TEST_F(BriskoPlayTest, ClaimsACardOverSeveralDaysAndAWelfareGiftOnce) {
    Drive("brisko_cards.lua", {"--game", "brisko"});
    Drive("brisko_cards_later.lua", {"--game", "brisko", "--days-later", "3"});
    Drive("brisko_cards_ended.lua", {"--game", "brisko", "--days-later", "40"});
}

}  // namespace
}  // namespace helvon
