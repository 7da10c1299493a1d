/*
 * Starts the whole app against its own back end, plays the player by tapping buttons, and judges
 * the start by the record points the server received, by what is on screen, and by preferences,
 * files and log. A test prepares settings and files first, then launches, then changes the
 * server's answers while the start is running. Those changes have to come before the request they
 * are meant for, so their place between the waits matters. Several tests hold the start at the
 * update popup with ForceUpdateFlag 1, which keeps the launcher on screen.
 */
#include <algorithm>
#include <ranges>

#include "engine/audio/AudioSource.h"
#include "engine/core/Cipher.h"
#include "engine/core/Files.h"
#include "engine/scene/Scenes.h"
#include "platform/Preferences.h"
#include "platform/sdk/Activity.h"
#include "shell/boot/Main.h"
#include "shell/config/AppConst.h"
#include "shell/launcher/MainUIManager.h"
#include "shell/lua/LuaManager.h"
#include "shell/sdk/BuiltInGame.h"
#include "shell/sdk/SDKManager.h"
#include "support/AppTest.h"
#include "support/LuaTest.h"
#include "tools/serve/BackEnd.h"

namespace helvon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Paths need not begin at the root: the language panel is looked up both below Launcher and by its
// own name.
constexpr const char* kPopup = "Launcher/Popup";
constexpr const char* kPopupText = "Launcher/Popup/Box/Content";
constexpr const char* kLeft = "Launcher/Popup/Box/LeftBtn";
constexpr const char* kRight = "Launcher/Popup/Box/RightBtn";
constexpr const char* kChooser = "Launcher/LanguagePanel";
constexpr const char* kEnglish = "LanguagePanel/Box/BtnGroup/en";
constexpr const char* kChinese = "LanguagePanel/Box/BtnGroup/cn";
constexpr const char* kQuestion = "LanguagePanel/Confirm/Box/Content";
constexpr const char* kConfirm = "LanguagePanel/Confirm/Box/ConfirmBtn";
constexpr const char* kCancel = "LanguagePanel/Confirm/Box/CancelBtn";

class Boot : public AppTest {
protected:
    // As at every start but the first.
    void LaunchAgain() {
        // Without this flag the start stops at the language chooser, so it has to be on disk
        // before Launch.
        WriteFile(home / "prefs.json", R"({"HAS_CHOOSE_LANGUAGE": "true"})");
        Launch();
    }

    // Asked of the app at each call instead of being kept, since a test may launch more than once.
    BackEnd& Server() const { return *app->GetBackEnd(); }

    // Up to the hand-over; what follows is the updater's.
    std::vector<std::string> Points() const {
        // Cuts the list behind the first 2/9, so that 2/4, 2/9, 5/1 would become 2/4, 2/9. Later
        // points depend on how far the updater has got when the test looks. If 2/9 has not come
        // yet, the list stays whole.
        std::vector<std::string> points = Server().Points();
        const auto last = std::ranges::find(points, "2/9");
        if (last != points.end()) points.erase(last + 1, points.end());
        return points;
    }
    // Looks at the shortened list, so a point that is sent only after 2/9 is never found here and
    // the wait runs out.
    bool Reaches(const char* point, double seconds = 5) const {
        return Player::WaitUntil([&] { return std::ranges::count(Points(), point) > 0; }, seconds);
    }
    // Gives the object another half second once it is visible, so taps and checks do not fall into
    // the moment of its appearance. Visibility is not tested again after that, and an object that
    // closes meanwhile still counts as shown.
    static bool Shows(const char* path, double seconds = 5) {
        if (!Player::WaitUntil([&] { return Player::IsVisible(path); }, seconds)) return false;
        Player::Wait(0.5);
        return true;
    }
};

TEST_F(Boot, SendsItsRecordPointsInOrder) {
    LaunchAgain();
    ASSERT_TRUE(Reaches("2/9"));

    EXPECT_THAT(Points(), ElementsAre("2/1", "2/2", "2/3", "2/4", "5/1001", "5/1004", "2/9"));
    // The account id is still empty in the third record and filled in the fourth.
    const auto points = Server().Requests("clientRunningRecord");
    EXPECT_EQ(points[2].at("accoutId"), "");
    EXPECT_EQ(points[3].at("accoutId"), "player");
    EXPECT_THAT(Server().Requests("versioncontrol"), ElementsAre(BackEnd::Query{{"action", "getencode"},
                                                                                {"package_name", "org.helvon.sample"},
                                                                                {"sdk_language", "en"},
                                                                                {"choose_language", "-1"},
                                                                                {"default_language", "1"},
                                                                                {"is_iphone", "0"}}));
    // An ordinary start stores the answer "false" and leaves StartUp unregistered. In audit mode
    // it is the other way round: no key is stored and the command exists.
    EXPECT_EQ(Preferences::GetString("Audit"), "false");
    EXPECT_FALSE(AppFacade::Instance().HasCommand("StartUp"));
    EXPECT_THAT(log.Messages(LogType::Error), testing::IsEmpty());
}

TEST_F(Boot, TheFirstStartWaitsForALanguage) {
    Launch();
    ASSERT_TRUE(Shows(kChooser));
    EXPECT_FALSE(Player::IsVisible("LanguagePanel/Box/CloseBtn"));

    // Cancelling here only takes back the choice: the chooser stays usable and the next language
    // can be tapped at once. The question already comes in the language tapped, while the title
    // behind it changes only after the confirmation.
    Player::Tap(kEnglish);
    ASSERT_TRUE(Shows(kQuestion));
    Player::Tap(kCancel);
    Player::Tap(kChinese);
    ASSERT_TRUE(Shows(kQuestion));
    EXPECT_EQ(Player::TextOf(kQuestion), "要使用简体中文进行游戏吗？");
    EXPECT_EQ(Player::TextOf("Launcher/Title"), "Getting ready…");
    // Set before the confirmation, because the configuration is requested after it. The flag stops
    // the start at the update popup, which is why the points below end with 5/1004 and lack 2/9.
    Server().Configure(R"({"ForceUpdateFlag": 1})");
    Player::Tap(kConfirm);

    ASSERT_TRUE(Reaches("5/1004"));
    EXPECT_THAT(Points(), ElementsAre("2/1", "2/2", "2/3", "2/4", "2/6", "2/7-2", "2/7-3", "2/8", "5/1001", "5/1004"));
    EXPECT_EQ(Player::TextOf("Launcher/Title"), "正在准备…");
    EXPECT_TRUE(Player::Find("GameManager").RequireComponent<AudioSource>().IsPlaying());

    // The confirmed choice was stored, so the second start asks no more and still speaks language
    // 2.
    Launch();
    ASSERT_TRUE(Reaches("2/9"));
    EXPECT_THAT(Points(), Not(testing::Contains("2/6")));
    EXPECT_EQ(AppConst::GetLanguage(), 2);
}

TEST_F(Boot, ALaterChangeOfLanguageMayQuit) {
    LaunchAgain();
    Server().Configure(R"({"ForceUpdateFlag": 1})");
    ASSERT_TRUE(Shows(kPopup));
    MainUIManager::ClosePopup();
    // The string is a flat run of id, code and name. The rows are expected as cn, en, tw, fr,
    // which is neither the order of the string (en, tw, fr, cn) nor that of the ids (tw 0, en 1,
    // cn 2, fr 3).
    MainUIManager::SetLanuageData(ZuTranslator::LoadLanguageAddre("1|en|English|0|tw|繁體|3|fr|Français|2|cn|简体"));

    // Opened twice with a close in between, because a second opening must not add the rows again;
    // the list read below would then hold duplicates.
    for (int i = 0; i < 2; ++i) {
        if (i > 0) Player::Tap("LanguagePanel/Box/CloseBtn");
        Player::Tap("BtnPanel/BtnGroup/LanguageBtn");
        ASSERT_TRUE(Shows(kChooser));
    }
    std::vector<std::string> listed;
    for (const auto button : Player::ActiveChildren(Player::Find("LanguagePanel/Box/BtnGroup")))
        listed.push_back(button->Name());
    EXPECT_THAT(listed, ElementsAre("cn", "en", "tw", "fr"));
    // Every row lies inside the box, which has grown for the second one.
    const auto heights = [](const char* path) {
        const auto corners = Player::Find(path).GetTransform().WorldCorners();
        const auto [low, high] = std::ranges::minmax(corners | std::views::transform(&Vector3::y));
        return std::pair{low, high};
    };
    const auto [groupLow, groupHigh] = heights("LanguagePanel/Box/BtnGroup");
    // Half a unit of slack absorbs rounding in the world corners.
    for (const std::string& name : listed) {
        const auto [low, high] = heights(("LanguagePanel/Box/BtnGroup/" + name).c_str());
        EXPECT_TRUE(low >= groupLow - 0.5F && high <= groupHigh + 0.5F) << name;
    }

    Player::Tap(kChinese);
    // Unlike at the first start, cancelling this question quits. The new language is stored all
    // the same, so the next start will find 2.
    ASSERT_TRUE(Shows(kQuestion));
    Player::Tap(kCancel);
    EXPECT_TRUE(World::QuitRequested());
    EXPECT_EQ(AppConst::GetChooseLanguage(), 2);
}

TEST_F(Boot, AuditModeHandsOverToABuiltInGame) {
    setup.settings.sdk.isAudit = true;
    setup.settings.screen.notchHeight = 40;
    setup.settings.auditScene = "Puzzle";
    Launch();
    // The scene source has to be in place before the game scene is loaded. The short wait lets the
    // launch begin, and the source then turns the scene named in the settings into an object the
    // test can find.
    Player::Wait(0.03);
    Scenes::Current().SetSource([](Scene& scene) { SceneObject::Create("Game of " + scene.Name(), scene); });
    ASSERT_TRUE(Reaches("2/5"));
    Player::Wait(1);

    EXPECT_THAT(Points(), ElementsAre("2/1", "2/2", "2/3", "2/4", "2/5"));
    EXPECT_TRUE(SceneObject::Find("Game of Puzzle"));
    // The launcher's interface is gone once the game's scene has replaced it, while Main lives on
    // and still knows the notch.
    EXPECT_FALSE(MainUIManager::GetInstance());
    EXPECT_FALSE(Preferences::HasKey("Audit"));
    EXPECT_TRUE(AppFacade::Instance().HasCommand("StartUp"));
    EXPECT_EQ(SceneObject::FindOfType<Main>()->Notch().notchHeight, 40);

    // The purchase sheet works also above a scene that has no interface of its own.
    std::vector<std::string> answers;
    BuiltInGame::Current().SetAnswerHandler(SceneObject::Find("Game of Puzzle"),
                                            [&](const std::string& json) { answers.push_back(json); });
    // Cancel is answered with result 2 and Confirm with result 1, both under operation 6, so the
    // order of the buttons is the order of the answers expected below. The sheet must be closed
    // right after each tap, or the second request would find it still open.
    for (const char* button : {"PurchaseSheet/Box/Cancel", "PurchaseSheet/Box/Confirm"}) {
        SDKManager::SendMsg2SDK(
            R"({"enSDKOperateType":"enOperateType_QV_Recharge","productID":"org.helvon.sample.m1"})");
        ASSERT_TRUE(Shows(button));
        EXPECT_EQ(Player::TextOf("PurchaseSheet/Box/Product"), "org.helvon.sample.m1");
        EXPECT_THAT(Player::TextOf("PurchaseSheet/Box/Note"), HasSubstr("No money moves"));
        Player::Tap(button);
        EXPECT_FALSE(Player::IsVisible("PurchaseSheet"));
    }
    EXPECT_THAT(answers, ElementsAre(HasSubstr(R"("6","enSDKOperateResult":"2")"),
                                     HasSubstr(R"("6","enSDKOperateResult":"1")")));
}

// A built-in game has no first choice of language.
TEST_F(Boot, ABuiltInGameSpeaksTheSdkLanguageUntilOneIsChosen) {
    setup.settings.sdk.isAudit = true;
    setup.settings.sdk.language = "cn";
    setup.settings.auditScene = "Puzzle";
    // A round with an empty string writes no preference: the SDK's cn gives language 2, and the
    // chosen one stays -1. The round with "1" saves a choice, which wins over the SDK. It has to
    // come last, since its file would otherwise serve the other round too.
    for (const char* saved : {"", "1"}) {
        if (*saved) WriteFile(home / "prefs.json", fmt::format(R"({{"ChooseLanguage": "{}"}})", saved));
        Launch();
        Player::Wait(0.03);
        Scenes::Current().SetSource([](Scene& scene) { SceneObject::Create("Game of " + scene.Name(), scene); });
        ASSERT_TRUE(Reaches("2/5"));
        EXPECT_EQ(AppConst::GetLanguage(), *saved ? 1 : 2) << saved;
        EXPECT_EQ(AppConst::GetChooseLanguage(), *saved ? 1 : -1) << saved;
    }
}

TEST_F(Boot, WaitsForANetwork) {
    setup.settings.network = NetworkSetting::None;
    LaunchAgain();
    ASSERT_TRUE(Shows(kPopup));
    EXPECT_EQ(Player::TextOf(kPopupText), "No connection");
    // A retry without a network only brings the popup back, and no point beyond 2/1 is sent.
    Player::Tap(kLeft);
    EXPECT_TRUE(Shows(kPopup));
    EXPECT_THAT(Points(), ElementsAre("2/1"));

    // The settings are replaced while the app runs. No button is tapped after that: the start must
    // notice the network and close the popup by itself.
    Settings connected = Settings::Current();
    connected.network = NetworkSetting::Mobile;
    Settings::Install(connected);
    EXPECT_TRUE(Reaches("2/9"));
    EXPECT_FALSE(Player::IsVisible(kPopup));
}

TEST_F(Boot, ASilentSdkTimesOutButMayStillAnswer) {
    setup.settings.sdk.init = SdkReply::Ignore;
    LaunchAgain();
    // Declared before the subscription whose callback writes to it, so that it is destroyed after
    // it.
    std::string lastRequest;
    const Subscription tap =
        Activity::Current().requested.Subscribe([&](const std::string& json) { lastRequest = json; });

    // The two waits bracket the timeout: no popup within 10.5 seconds, but one within the next
    // 1.5. This popup is recognised by its centre button, and the failure is reported to the SDK
    // as well.
    EXPECT_FALSE(Shows(kPopup, 10.5));
    EXPECT_TRUE(Shows("Launcher/Popup/Box/CenterBtn", 1.5));
    EXPECT_THAT(lastRequest, HasSubstr("enOperateType_QV_InitFailed"));

    // The late success takes the same way as a punctual one would: the start goes on and the popup
    // disappears without a tap.
    Player::Find("Main").SendMessage("ReceiveMsgFromSDK", R"({"enSDKOperateType":"1","enSDKOperateResult":"1"})");
    EXPECT_TRUE(Reaches("2/9"));
    EXPECT_FALSE(Player::IsVisible(kPopup));
}

TEST_F(Boot, ABadConfigurationIsFetchedAgain) {
    LaunchAgain();
    // Three unusable answers follow each other, and each leads to a new request. Waiting for the
    // request count to reach 2 and then 3 makes sure that each answer has been used before the
    // next replaces it. Only this first one, which cannot be decoded, yields 5/1003; 5/1001 comes
    // with all four requests.
    Server().Override("versioncontrol", "not even Base64!");
    ASSERT_TRUE(Reaches("5/1003"));
    Server().Override("versioncontrol", std::nullopt);
    Server().Configure(R"({"PackageNames": null})");
    ASSERT_TRUE(Player::WaitUntil([&] { return Server().Requests("versioncontrol").size() == 2; }, 2));
    // An answer whose JSON is null holds no configuration, as one without PackageNames.
    Server().Override("versioncontrol", Base64Encode(AesEncrypt("null", AppConst::RIJNDAEL_KEY())));
    ASSERT_TRUE(Player::WaitUntil([&] { return Server().Requests("versioncontrol").size() == 3; }, 2));
    Server().Override("versioncontrol", std::nullopt);
    Server().Configure(
        R"({"PackageNames": [], "CDNUpdateURL": [], "UpdateURL": "a/", "AlternateUpdateURL": "b/", "Languange": 2, "ForceUpdateFlag": 1})");
    ASSERT_TRUE(Reaches("5/1004"));

    EXPECT_THAT(Points(),
                ElementsAre("2/1", "2/2", "2/3", "2/4", "5/1001", "5/1003", "5/1001", "5/1001", "5/1001", "5/1004"));
    // An empty CDNUpdateURL is filled from UpdateURL and AlternateUpdateURL, in that order. As no
    // language has been chosen, the 2 in the configuration decides.
    EXPECT_THAT(AppConst::Current().mPackageConfig->CDNUpdateURL, ElementsAre("a/", "b/"));
    EXPECT_EQ(AppConst::GetLanguage(), 2);
    Log::Warning("only a warning");
    EXPECT_THAT(ReadFile(home / "log_error.txt"),
                AllOf(testing::StartsWith("Error: \r\nTime:"), HasSubstr("\r\ncondition: 解析包配置异常 ex:"),
                      HasSubstr("\r\ncondition: text:"), Not(HasSubstr("only a warning"))));
}

TEST_F(Boot, FiveEmptyAnswersAskThePlayer) {
    LaunchAgain();
    Server().Override("versioncontrol", "");
    ASSERT_TRUE(Shows(kPopup, 7));
    EXPECT_EQ(Player::TextOf(kPopupText),
              "No connection\nThe download did not go through. Check your network and try again.");
    // The wait shows that the fifth request was the last: nothing more is sent until the player
    // answers. The left button then allows five more, which makes 10, and the right one quits.
    Player::Wait(3);
    EXPECT_EQ(Server().Requests("versioncontrol").size(), 5U);

    Player::Tap(kLeft);
    ASSERT_TRUE(Shows(kPopup, 7));
    EXPECT_EQ(Server().Requests("versioncontrol").size(), 10U);
    Player::Tap(kRight);
    EXPECT_TRUE(World::QuitRequested());
}

TEST_F(Boot, AForcedUpdateNeverGoesOn) {
    LaunchAgain();
    Server().Configure(R"({"ForceUpdateFlag": 1, "ForceUpdateURL": "https://store.example/helvon"})");
    ASSERT_TRUE(Shows(kPopup));
    // The left button opens the store but does not let the start go on, so the popup is still
    // there for the right one.
    Player::Tap(kLeft);
    EXPECT_EQ(log.Take(LogType::Log, "Opening https://store.example/helvon"), 1);
    EXPECT_FALSE(Reaches("2/9", 2));
    Player::Tap(kRight);
    EXPECT_TRUE(World::QuitRequested());
}

TEST_F(Boot, AnOfferedUpdateGoesOnAfterEitherButton) {
    for (const char* button : {kLeft, kRight}) {
        LaunchAgain();
        Server().Configure(
            R"({"ForceUpdateFlag": 2, "ForceUpdateURL": "file:///bin/sh", "ShowLanuageOnStart": false})");
        ASSERT_TRUE(Shows(kPopup));
        EXPECT_FALSE(Player::IsVisible("BtnPanel/BtnGroup/LanguageBtn"));
        EXPECT_FALSE(Reaches("2/9", 1));
        Player::Tap(button);
        EXPECT_TRUE(Reaches("2/9"));
    }
    // Both rounds together log one refusal, so only one of the two buttons tries to open the
    // address. Being a file address it is turned down, and the start goes on nevertheless.
    EXPECT_EQ(log.Take(LogType::Error, "is not a web address"), 1);
}

TEST_F(Boot, GoesOnAfterTranslationErrorsAndStoresNoEmptyCopy) {
    // The list names language 7, for which the test writes no file, and lang_2 below gives the key
    // 1 twice. Neither may stop the start. Language 1 ends up with a copy in the home folder,
    // while 7 must not leave an empty one behind.
    WriteFile(home / "helvon/language/langcount.txt", "1|en|English|7|xx|Missing|2|cn|Chinese");
    WriteFile(home / "helvon/language/lang_2.txt", "1|once|0\n1|twice|0");
    LaunchAgain();
    EXPECT_TRUE(Reaches("2/9"));
    EXPECT_EQ(log.Take(LogType::Error, "读取配置表出错，error:"), 1);
    EXPECT_EQ(log.Take(LogType::Exception, "occurs twice"), 1);
    EXPECT_TRUE(FileExists(home / "helvon/language/lang_1.txt"));
    EXPECT_FALSE(FileExists(home / "helvon/language/lang_7.txt"));
}

TEST_F(Boot, ADamagedCopyOfATranslationFileGivesWayToThePackagedOne) {
    // The last is a list that still names one language, but it is not that of the package.
    for (const std::string& damage :
         {std::string(), std::string("\x89PNG\r\n\x1a\n\0\0|\xff", 12), std::string("1|en|English|\n2|cn|")}) {
        // Both files are damaged anew in each round, hence two warnings per launch. That Chinese
        // can be seen proves the packaged list was read, for none of the damaged ones holds a
        // complete entry for it.
        for (const char* name : {"langcount.txt", "lang_1.txt"})
            WriteFile(home / (std::string("helvon/language/") + name), damage);
        Launch();
        ASSERT_TRUE(Shows(kEnglish)) << testing::PrintToString(damage);
        EXPECT_TRUE(Player::IsVisible(kChinese));
        EXPECT_EQ(Player::TextOf("Launcher/Title"), "Getting ready…");
        EXPECT_EQ(log.Take(LogType::Warning, "is damaged"), 2);
    }
}

TEST_F(Boot, LuaHearsOfPausesAndOfThePhonesKeys) {
    for (const auto& [platform, heard] :
         {std::pair{Platform::Android, "true back home"}, {Platform::Desktop, "true"}}) {
        setup.settings.platform = platform;
        Launch();
        ASSERT_TRUE(Shows(kChooser));
        // Fetched after each launch, since the state belongs to a manager of the app just started.
        LuaState& lua = AppFacade::Instance().GetManager<LuaManager>(ManagerName::Lua)->State();
        ASSERT_TRUE(Passes(lua, R"(
            Game = { OnApplicationPause = function(paused) heard = tostring(paused) end,
                     OnApplicationBack = function() heard = heard .. " back" end,
                     OnApplicationHome = function() heard = heard .. " home" end })"));
        // The pause has to come first: its handler assigns heard, while the other two append to
        // it, and appending to nil is an error in Lua. On the desktop the keys reach no handler,
        // so "true" is all that remains.
        World::Current().SetPaused(true);
        Player::PressKey(KeyCode::Escape);
        Player::PressKey(KeyCode::Home);
        EXPECT_TRUE(Passes(lua, fmt::format("assert(heard == '{}', heard)", heard)));
    }
}

}  // namespace
}  // namespace helvon
