#include <gmock/gmock.h>

#include <cmath>

#include "engine/scene/World.h"
#include "games/brisko/records/KeepFiles.h"
#include "support/DriveTest.h"

namespace helvon {
namespace {

using brisko::KeepFiles;
using brisko::PlayerRecord;
using brisko::RunningGame;

class BriskoPlayTest : public DriveTest {
protected:
    BriskoPlayTest() {
        settings.sdk.purchase = SdkReply::Accept;
        Settings::Install(settings);
    }

    // A player past the rules with three of each prop, and a running game that the next start resumes. Pieces are
    // {q, r, number} on the board's axial cells; the frame stands on the first.
    void Resume(const std::vector<std::array<int, 3>>& pieces, std::array<int, 3> queue,
                const RunningGame& game = {}) const {
        PlayerRecord record = PlayerRecord::Fresh();
        record.isFirstGame = 0;
        record.hammerPropertyNumber = record.bombPropertyNumber = record.refreshPropertyNumber = 3;
        record.backLifePropertyNumber = 3;
        KeepFiles::SavePlayer(record);
        brisko::BoardSnapshot board{.queue = queue};
        for (const auto& [q, r, number] : pieces) board.pieces.push_back({0, number, At(q, r)});
        board.frame = board.pieces.front().position;
        KeepFiles::SaveRunningGame(game, board);
    }

    static Vector3 At(int q, int r) {
        return {static_cast<float>(q) + static_cast<float>(r) / 2, static_cast<float>(r) * std::sqrt(3.0F) / 2, 0};
    }

    PlayerRecord Player() const {
        PlayerRecord record;
        KeepFiles::LoadPlayer(record);
        return record;
    }

    // The test's own, for the save files of the runs' home folder.
    World files{Clock::Mode::Stepped};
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

TEST_F(BriskoPlayTest, ABombOnAPieceThatABlastTakesLocksNothing) {
    Resume({{0, 0, 5}, {1, 1, 7}, {2, -1, 7}, {2, 0, 3}}, {7, 1, 1});
    Drive("brisko_bomb_merged.lua", {"--game", "brisko"});
}

}  // namespace
}  // namespace helvon
