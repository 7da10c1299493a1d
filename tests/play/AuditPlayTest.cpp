#include <csignal>
#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "support/ContentSet.h"
#include "support/DriveTest.h"
#include "support/Process.h"

namespace helvon {
namespace {

class AuditPlay : public DriveTest, public testing::WithParamInterface<const char*> {
protected:
    std::string Play(const std::string& script, std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--game", "audit", "--language", GetParam()});
        return Drive(script, options);
    }
};

// Each run is a restart on the same home folder; the last comes a day later.
TEST_P(AuditPlay, ANewPlayersFirstDaySurvivesARestartAndTheNextDay) {
    // The game shows the language chosen in the launcher, which audit mode does not open.
    ChooseLanguageIn(home.Path(), GetParam());
    for (const char* script : {"audit_first_day.lua", "audit_again.lua"}) {
        const std::string log = Play(script);
        for (const char* fault : {"获取翻译失败", "FindChild is nil", "不存在", "获取贴图失败"}) {
            EXPECT_THAT(log, testing::Not(testing::HasSubstr(fault))) << script;
        }
    }
    Play("audit_next_day.lua", {"--days-later", "1"});
    const std::string saved = ReadFile(home / "helvon/PlayerInfos/player/ACCOUNT.data");
    EXPECT_TRUE(saved.starts_with(R"({"name":"Ann","isNewPlayer":false,"account":"player",)")) << saved;
}

TEST_P(AuditPlay, TheHubsPopUpsAndTipsOfANewRole) {
    ChooseLanguageIn(home.Path(), GetParam());
    const std::string log = Play("audit_pop_ups.lua");
    for (const char* fault : {"获取翻译失败", "FindChild is nil", "不存在", "获取贴图失败"}) {
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(fault)));
    }
}

TEST_P(AuditPlay, WhatStandsOverTheHubsSceneTakesItsTapsAndEmptyListsSaySo) {
    ChooseLanguageIn(home.Path(), GetParam());
    Play("audit_taps.lua");
}

TEST_P(AuditPlay, EveryRowTappedIsSentAndASuccessCreditsTheLastOnce) {
    ChooseLanguageIn(home.Path(), GetParam());
    settings.sdk.purchase = SdkReply::Ignore;
    Play("audit_answers.lua");
}

TEST_P(AuditPlay, EachDoorOfTheHubOpensAPopUpThatDimmerTapsAndDoubledTapsLeaveSound) {
    ChooseLanguageIn(home.Path(), GetParam());
    Play("audit_panels.lua");
}

TEST_P(AuditPlay, AWeekOfSigningInMarksEveryDayClaimedAndALaterDayStartsAgain) {
    ChooseLanguageIn(home.Path(), GetParam());
    Play("audit_sign_week.lua");
}

// Killed on each screen, on the first start before a role and on later ones, the app starts again with the record
// as it was last saved whole.
TEST_P(AuditPlay, KilledOnAnyScreenItStartsAgainWithItsRecord) {
    ChooseLanguageIn(home.Path(), GetParam());
    const TemporaryFolder folder;
    WriteSettings(folder / "settings.json", settings);
    for (const char* screen : {"create", "hub", "shop", "purchase", "mail", "sign", "lineup", "bag", "cards", "tries",
                               "tower", "arena", "works", "endless"}) {
        Process drive({BuildFolder() + "/helvon-drive", SourceFolder() + "/tests/play/audit_killed.lua", "--settings",
                       folder / "settings.json", "--serve", "--headless", "--game", "audit", "--language", GetParam()},
                      {std::string("AUDIT_SCREEN=") + screen});
        ASSERT_TRUE(drive.AwaitOutput(std::string("on the screen ") + screen)) << drive.Output();
        drive.Signal(SIGKILL);
        EXPECT_EQ(drive.Wait(), 128 + SIGKILL) << screen;
    }
    Play("audit_killed.lua");
}

// Killed while a fight's result shows, the app starts again with the fight booked; the result then closes on a tap
// anywhere, and shows the lost part alone.
TEST_P(AuditPlay, AFightsResultClosesOnATapAnywhereAndAKillOnItKeepsTheFightBooked) {
    ChooseLanguageIn(home.Path(), GetParam());
    const TemporaryFolder folder;
    WriteSettings(folder / "settings.json", settings);
    Process drive({BuildFolder() + "/helvon-drive", SourceFolder() + "/tests/play/audit_result.lua", "--settings",
                   folder / "settings.json", "--serve", "--headless", "--game", "audit", "--language", GetParam()},
                  {"AUDIT_STEP=kill"});
    ASSERT_TRUE(drive.AwaitOutput("on the result")) << drive.Output();
    drive.Signal(SIGKILL);
    EXPECT_EQ(drive.Wait(), 128 + SIGKILL);
    Play("audit_result.lua");
}

INSTANTIATE_TEST_SUITE_P(Languages, AuditPlay, testing::Values("en", "cn"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace helvon
