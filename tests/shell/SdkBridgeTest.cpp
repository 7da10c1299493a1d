#include <cstdlib>

#include "engine/assets/Asset.h"
#include "engine/core/Files.h"
#include "engine/reflect/Json.h"
#include "platform/sdk/Activity.h"
#include "shell/boot/ClientRunningRecordManager.h"
#include "shell/config/AppConst.h"
#include "shell/managers/ConfigManager.h"
#include "shell/sdk/BuiltInGame.h"
#include "shell/sdk/SDKManager.h"
#include "shell/util/Util.h"
#include "support/ScriptedServer.h"
#include "support/ShellTest.h"

namespace helvon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The text in more goes in as it is, so it has to begin with its own comma.
std::string Answer(const char* operation, const char* result, const char* more = "") {
    return fmt::format(R"({{"enSDKOperateType":"{}","enSDKOperateResult":"{}"{}}})", operation, result, more);
}

class SdkBridge : public ShellTest {
protected:
    SdkBridge() {
        EXPECT_TRUE(LuaPasses(R"(
            heard, backs = {}, 0
            LuaSDKManager = { ReceiveMsgFromSDK = function(json) heard[#heard + 1] = json end }
            Game = { OnApplicationBack = function() backs = backs + 1 end })"));
    }

    void Receive(const std::string& json) const { bridge->SendMessage("ReceiveMsgFromSDK", json); }
    void BecomeEdition(const char* sdkType) { state.mSDKType.Set(SDKManager::GetBundleID(), sdkType); }
    static void UseServer(const ScriptedServer& server) {
        const std::string url = ParentFolder(server.Url("page"));
        // The scripted server gets its port at run time, so it is cut from the address behind the
        // last colon, and both services are pointed at it.
        AppConst::Current().CenterServerPort = AppConst::Current().PackageConfigPort = url.substr(url.rfind(':') + 1);
    }

    Ref<SDKManager> bridge = Make<SDKManager>();
    // This is the bridge's static state and not a copy, so tests can read it as well as prepare
    // it.
    SdkState& state = SDKManager::State();
    std::vector<std::string> sent;
    // Declared after sent, so that it is destroyed first and the callback cannot write to a list
    // that is already gone.
    Subscription tap =
        Activity::Current().requested.Subscribe([this](const std::string& json) { sent.push_back(json); });
};

TEST_F(SdkBridge, SendsCompactRequestsAndIsAnsweredInALaterFrame) {
    SDKManager::SendInit();
    EXPECT_THAT(
        sent,
        ElementsAre(
            R"({"enSDKType":"enSDKType_Pelko","enSDKOperateType":"enOperateType_QV_Init","callBackData":"temp"})"));
    EXPECT_FALSE(state.InitSuccess);
    Step();
    EXPECT_TRUE(state.InitSuccess);

    SDKManager::SendMsg2SDK(R"({"enSDKOperateType":"enOperateType_QV_Dance"})");
    Step();
    EXPECT_EQ(log.Take(LogType::Error, "SDKManager.ReceiveExceptionFromSDK:"), 1);

    sent.clear();
    // With this type no request may reach the activity, not even one made from Lua.
    BecomeEdition("enSDKType_Null");
    ASSERT_TRUE(LuaPasses("SDKManager.SendLogin() SDKManager.SwitchAccount() SDKManager.SendInitFailed()"));
    EXPECT_THAT(sent, testing::IsEmpty());
}

TEST_F(SdkBridge, ConsumesInitRefusalsAndTheFirstSignIn) {
    settings.sdk.login = SdkReply::Ignore;
    Settings::Install(settings);
    // Operation 1 is the init and 2 the sign-in; result 1 means success and 2 refusal. The two
    // refusals lead to a single new sign-in request and do not reach Lua.
    Receive(Answer("1", "2"));
    Receive(Answer("2", "2"));
    EXPECT_FALSE(state.InitSuccess || state.LoginSuccess);
    EXPECT_THAT(sent, ElementsAre(HasSubstr("enOperateType_QV_Login")));

    // The first successful sign-in is consumed by the bridge and only the second goes on to Lua,
    // so heard has one entry. Operation and result must be numbers in text form, so "two" and
    // "yes" are dropped and leave the account as it was.
    Receive(Answer("2", "1", R"(,"accountid":"first")"));
    Receive(Answer("2", "1", R"(,"accountid":"second")"));
    Receive(Answer("two", "1"));
    Receive(Answer("2", "yes"));
    EXPECT_EQ(log.Take(LogType::Error, "an SDK answer is dropped"), 2);
    EXPECT_TRUE(LuaPasses(R"(
        assert(#heard == 1 and heard[1]:find("second"))
        assert(SDKManager.LoginSuccess and SDKManager.Account == "second" and SDKManager.LoginResult.accountid == "second"))"));
}

TEST_F(SdkBridge, ASignInThatCannotBeReadIsDroppedAndAskedForAgain) {
    // Each answer breaks one expectation: a flag sent as text, a user id sent as a number, a
    // result that is no number, and a result that is not in quotes. The last literal is made a
    // std::string because the elements of a braced list in a range-for must share one type.
    for (const std::string& answer :
         {Answer("2", "1", R"(,"isAudit":"false")"), Answer("2", "1", R"(,"userid":7)"), Answer("2", "yes"),
          std::string(R"({"enSDKOperateType":"2","enSDKOperateResult":1})")}) {
        sent.clear();
        Receive(answer);
        EXPECT_EQ(log.Take(LogType::Error, "an SDK answer is dropped"), 1) << answer;
        EXPECT_THAT(sent, ElementsAre(HasSubstr("enOperateType_QV_Login"))) << answer;
        EXPECT_FALSE(state.LoginSuccess);
    }
    // The stand-in answers the new requests as it should.
    Step();
    // No frame was stepped inside the loop, so the answers to the repeated requests arrive only
    // now.
    EXPECT_TRUE(state.LoginSuccess);
}

TEST_F(SdkBridge, InAuditModeTheRunningGameIsServed) {
    AppConst::Current().AuditMode = true;
    const Ref<SceneObject> game = SceneObject::Create("Game");
    std::vector<bool> purchases;
    const auto fonts = std::make_shared<Asset>();
    // The handler and the config source are tied to the game object. Once it is destroyed the
    // third purchase is not recorded and the fonts are no longer found.
    BuiltInGame::Current().SetAnswerHandler(
        game, [&](const std::string& json) { purchases.push_back(FromJson<SDKMsg>(json).Succeeded()); });
    BuiltInGame::Current().SetConfigSource(game, [&](const std::string&) { return fonts; });
    const auto buy = [&](SdkReply reply) {
        settings.sdk.purchase = reply;
        Settings::Install(settings);
        // The reply is chosen by the settings installed before the request, and Step lets it
        // arrive before the next purchase changes them.
        SDKManager::SendRequest(OperateType::enOperateType_QV_Recharge);
        Step();
    };

    buy(SdkReply::Accept);
    buy(SdkReply::Refuse);
    // What is no answer at all reaches no game, whose handler would throw on it.
    Receive("<html>502</html>");
    EXPECT_EQ(log.Take(LogType::Error, "an SDK answer is dropped"), 1);
    EXPECT_EQ(ConfigManager::FindConfig("Fonts"), fonts);
    DestroyImmediate(game);
    buy(SdkReply::Accept);
    EXPECT_FALSE(ConfigManager::FindConfig("Fonts"));
    EXPECT_THAT(purchases, ElementsAre(true, false));
    EXPECT_TRUE(LuaPasses("assert(#heard == 0)"));
}

TEST_F(SdkBridge, TheStandInSpeaksTheSystemsLanguageUnlessTheSettingsNameOne) {
    const std::vector<std::pair<const char*, const char*>> cases{{"zh_CN.UTF-8", "cn"}, {"zh_TW", "cn"},
                                                                 {"en_GB.UTF-8", "en"}, {"fr_FR@euro", "fr"},
                                                                 {"C", "en"},           {"POSIX", "en"}};
    for (const auto& [locale, language] : cases) {
        // LC_ALL takes precedence over the other locale variables, and the 1 replaces a value that
        // is already set. The language is the part before the underscore, except that zh becomes
        // cn and the neutral locales C and POSIX become en.
        setenv("LC_ALL", locale, 1);
        settings.sdk.language = "";
        Settings::Install(settings);
        // Cleared so that the check below sees this round's answer and not the one before.
        state.LoginResult = nullptr;
        SDKManager::SendLogin();
        Step();
        ASSERT_TRUE(state.LoginResult);
        EXPECT_EQ(state.LoginResult->language, language) << locale;
    }
    settings.sdk.language = "en";
    Settings::Install(settings);
    SDKManager::SendLogin();
    Step();
    EXPECT_EQ(state.LoginResult->language, "en");
}

TEST_F(SdkBridge, LooksALumetAccountUpAndNeverLogsTheSession) {
    std::atomic<size_t> asked = 0;
    const ScriptedServer server([&](const Exchange& exchange) {
        const std::vector<std::string> bodies = {"", "<html>",
                                                 R"({"ErrorNo":3,"ErrorMsg":"s3cret/+ in )" + exchange.target + "\"}",
                                                 R"({"ErrorNo":0,"GUID":"g-1","UserName":"Ada"})"};
        // Each lookup takes the next reply: an HTTP error, a page that is no JSON, a refusal that
        // repeats the session both plain and as encoded in the target, and a success. The script
        // holds four replies, so the test may cause no more than four lookups.
        const size_t turn = asked++;
        exchange.Answer(bodies[turn], turn == 0 ? "500 Oops" : "200 OK");
    });
    UseServer(server);
    BecomeEdition("enSDKType_Lumet");
    const std::string signIn = Answer("2", "1", R"(,"sessionid":"s3cret/+")");

    // Cut off inside the session, this answer is dropped before any lookup, and the log entry
    // about it must not quote it.
    Receive(R"({"sessionid":"s3cret)");
    for (int i = 0; i < 3; ++i) Receive(signIn);
    EXPECT_FALSE(state.LoginSuccess);
    // Three lookups have failed by now, but only two answers were passed to Lua.
    EXPECT_TRUE(LuaPasses("assert(#heard == 2)"));
    for (const LogType type : {LogType::Error, LogType::Exception}) EXPECT_EQ(log.Take(type, "s3cret"), 0);
    EXPECT_EQ(log.Take(LogType::Error, "an SDK answer is dropped"), 1);
    EXPECT_EQ(log.Take(LogType::Exception), 1);
    EXPECT_EQ(log.Take(LogType::Error, "登录失败 response.ErrorNo:3|response.ErrorMsg:"), 1);

    Receive(signIn);
    // The slash and the plus of the session are percent-encoded; a bare plus in a query is
    // commonly read as a space.
    EXPECT_EQ(server.Targets().back(), "/lumetAccount?tokenkey=s3cret%2F%2B&isios=false");
    EXPECT_TRUE(state.LoginSuccess);
    EXPECT_EQ(state.Account, "g-1");
    EXPECT_EQ(state.LoginResult->userid, "Ada");
}

TEST_F(SdkBridge, BackPressesCountOnceASecond) {
    // The presses come 0.5, 1.1, 1.6 and 2.1 seconds into the test, each less than a second after
    // the one before, and two of them count. Measured from the last press instead of the last
    // counted one, at most one would.
    for (const double pause : {0.5, 0.6, 0.5, 0.5}) {
        StepSeconds(pause);
        bridge->SendMessage("OnBackClick", "");
    }
    EXPECT_TRUE(LuaPasses("assert(backs == 2)"));
}

TEST_F(SdkBridge, RecordPointsReachTheServerAndThenAlsoTheSdk) {
    const ScriptedServer server([](const Exchange& exchange) { exchange.Answer("ok"); });
    UseServer(server);
    const auto records = Make<ClientRunningRecordManager>();
    // Sent before the SDK is ready, so this point goes to the server alone.
    records->SendPoint("2", "2");
    state.InitSuccess = true;
    Util::SaveStrInLocal("SEND_DEVICE_POINT", "false");
    // With the saved setting at "false" this point goes nowhere, while point 5 below still reaches
    // both the server and the SDK.
    records->SendPoint("2", "3");
    records->SendPoint("5", "1003", "a & b");
    // The query is removed from the address before it is encoded, so ?v=1 is missing from the
    // expected target.
    records->SendMD5ErrorURL("http://cdn/a?v=1", 1);

    ASSERT_TRUE(StepUntil([&] { return server.Targets().size() == 3; }));
    const std::string device = SDKManager::GetDeviceId();
    EXPECT_THAT(
        server.Targets(),
        ElementsAre(
            HasSubstr("recordPoint=2&pointParam=2&"),
            testing::StartsWith(
                "//clientRunningRecord?platform=enSDKType_Pelko&deviceId=" + device +
                "&recordPoint=5&pointParam=1003&accoutId=&BundleID=org.helvon.sample&reason=a%20%26%20b&device="),
            "//md5error?deviceId=" + device + "&md5url=http%3A%2F%2Fcdn%2Fa&BundleID=org.helvon.sample&CDNIndex=1"));
    EXPECT_THAT(sent,
                ElementsAre(testing::EndsWith(R"("callBackData":"temp","eventType":"5","eventContent":"1003"})")));
}

}  // namespace
}  // namespace helvon
