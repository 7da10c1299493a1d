/*
 * Plays the jovara game through scripts in a separate run of the app, once in English and once in
 * Chinese. Environment variables tell a script which variant to play, and its printed output and
 * the record left in the home folder are the results. Runs within a test share that folder, so a
 * second run acts as a restart.
 */
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Json.h"
#include "games/jovara/record/MyPlayer.h"
#include "support/DriveTest.h"

namespace helvon::jovara {
namespace {

using testing::HasSubstr;
using testing::Not;

// The game runs in the language chosen before; the sign-in does not choose one for a built-in game.
class JovaraPlay : public DriveTest, public testing::WithParamInterface<const char*> {
protected:
    JovaraPlay() {
        // The choice is stored as text, "2" for Chinese and "1" for English, and has to be in the
        // file before the app starts.
        const char* language = std::string_view(GetParam()) == "cn" ? "2" : "1";
        WriteFile(home / "prefs.json",
                  fmt::format(R"({{"HAS_CHOOSE_LANGUAGE": "true", "ChooseLanguage": "{}"}})", language));
    }

    std::string Play(const std::string& script, std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--game", "jovara", "--language", GetParam()});
        const std::string output = Drive(script, options);
        // The game prints this message when a text has no translation, so each run also checks the
        // texts of the screens it visits.
        EXPECT_THAT(output, Not(HasSubstr("获取翻译失败")));
        return output;
    }
};

INSTANTIATE_TEST_SUITE_P(Languages, JovaraPlay, testing::Values("en", "cn"),
                         [](const auto& info) { return info.param; });

TEST_P(JovaraPlay, TheTutorialTeachesAndEveryScreenOfTheHomeOpensWhole) {
    Play("jovara_first_run.lua");
}

TEST_P(JovaraPlay, AGameMergesChainsLosesHeartsRevivesAndUsesTheFourProps) {
    Play("jovara_play.lua");
}

TEST_P(JovaraPlay, TheShopCardsAndBagsPayOutAndTheCardOnEachDayOfItsMonth) {
    Play("jovara_shop.lua");
    // Each pair adds up to 30: a day after the purchase 29 days are left, and on day 30 the card
    // has run out.
    for (const auto& [daysLater, daysLeft] : {std::pair{"1", "29"}, {"2", "28"}, {"29", "1"}, {"30", "0"}}) {
        setenv("JOVARA_DAYS_LEFT", daysLeft, 1);
        Play("jovara_next_day.lua", {"--days-later", daysLater});
    }
    // The variable belongs to the whole test process and would otherwise be inherited by the runs
    // of later tests.
    unsetenv("JOVARA_DAYS_LEFT");
}

// With a store that never answers by itself, on the shop's packs, a card and a bag.
TEST_P(JovaraPlay, EveryPurchaseTappedIsSentAndASuccessCreditsTheLastOnce) {
    // Must be set before the run starts, so that the script alone decides when the store answers.
    settings.sdk.purchase = SdkReply::Ignore;
    EXPECT_THAT(Play("jovara_answers.lua"), HasSubstr("JOVARA answers done with 1950 diamonds"));
}

// The line that the script prints, as it stands after "board ".
std::string GameIn(const std::string& output) {
    // The result keeps the word "board" itself and ends before the line break; without such a line
    // it is empty.
    const size_t start = output.find("board ");
    return start == std::string::npos ? "" : output.substr(start, output.find('\n', start) - start);
}

TEST_P(JovaraPlay, AGameGoesOnAfterARestart) {
    setenv("JOVARA_MERGE", "1", 1);
    const std::string played = GameIn(Play("jovara_resume.lua"));
    unsetenv("JOVARA_MERGE");
    EXPECT_THAT(played, HasSubstr("hearts 4"));
    // A game with no score would look the same as a fresh one, and the comparison after the
    // restart would prove little.
    EXPECT_THAT(played, Not(HasSubstr("score 0 ")));
    // Without the variable this run makes no merge, so it must print the very game that the first
    // one left.
    EXPECT_EQ(GameIn(Play("jovara_resume.lua")), played);

    const auto saved =
        FromJson<MyPlayer>(ReadFile(home / "helvon/JovaraPlayerInfos/" + settings.sdk.account + "/ACCOUNT.data"));
    // Rebuilds the printed line from the saved record, which ties what the screen shows to what is
    // on disk.
    EXPECT_THAT(played, HasSubstr("board " + saved.ChessInfos + " score " + std::to_string(saved.Score)));
}

TEST_P(JovaraPlay, ACloseDuringAMergeKeepsTheGameBeforeIt) {
    EXPECT_THAT(Play("jovara_close.lua"), HasSubstr("JOVARA the close kept the game before the merge"));
}

TEST_P(JovaraPlay, TheSignInReachesTheFileWhenTheGameCloses) {
    const std::string file = home / "helvon/JovaraPlayerInfos/" + settings.sdk.account + "/ACCOUNT.data";
    // Writes a record first, so the sign-in meets an existing account and the date must be added
    // to its file.
    MyPlayer returning;
    returning.account = settings.sdk.account;
    returning.IsGuild = 1;
    MakeFolders(ParentFolder(file));
    WriteFile(file, ToJson(returning));
    setenv("FIRST_SCREEN", "LoginPanel/PlayBtn", 1);
    Play("first_screen.lua");
    unsetenv("FIRST_SCREEN");
    // The expected date is a literal, so the test relies on the driven app running on a fixed
    // clock.
    EXPECT_EQ(FromJson<MyPlayer>(ReadFile(file)).LoginDateString, settings.sdk.account + "_2027-01-04");
}

}  // namespace
}  // namespace helvon::jovara
