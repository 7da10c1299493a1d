#include <string>
#include <tuple>
#include <vector>

#include "support/ContentSet.h"
#include "support/DriveTest.h"

namespace helvon {
namespace {

struct Game {
    const char* name;
    std::vector<const char*> scripts;
    std::vector<std::string> options;   // Besides the game and the language: seeds, as the game's own play tests take.
    SdkReply purchase = SdkReply::Ask;  // Whether the scripts pay through the payment sheet.
    bool hasChinese = true;
};

void PrintTo(const Game& game, std::ostream* out) {
    *out << game.name;
}

class GameScreensPlay : public DriveTest, public testing::WithParamInterface<std::tuple<ScreenShape, Game>> {};

// Each built-in game through its screens on a taller phone with a notch and on a tablet. The looks of the scripts check
// that every text fits and that nothing a player reads or taps stands under the notch.
TEST_P(GameScreensPlay, ShowEveryTextWholeAndClearOfTheNotch) {
    const auto& [shape, game] = GetParam();
    UseScreen(shape);
    settings.sdk.purchase = game.purchase;
    const std::string language = game.hasChinese ? shape.language : "en";
    ChooseLanguageIn(home.Path(), language);
    std::vector<std::string> options{"--game", game.name, "--language", language};
    options.insert(options.end(), game.options.begin(), game.options.end());
    for (const char* script : game.scripts) Drive(script, options);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, GameScreensPlay,
    testing::Combine(testing::Values(ScreenShape{"NotchedPhone", 720, 1600, 90},
                                     ScreenShape{"Tablet", 960, 1280, 0, "cn"}),
                     testing::Values(Game{"audit", {"audit_first_day.lua"}},
                                     Game{"brisko", {"brisko_play.lua"}, {"--seed", "3"}, SdkReply::Accept, false},
                                     Game{"nibbet", {"nibbet_game.lua"}, {"--seed", "1"}, SdkReply::Accept},
                                     Game{"jovara", {"jovara_first_run.lua", "jovara_play.lua"}})),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

}  // namespace
}  // namespace helvon
