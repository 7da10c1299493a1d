/*
 * Checks the shell's facade and the managers behind it: how they are created, found and removed,
 * how messages reach commands or views, and how downloads, object pools and notifications behave.
 * The facade is a singleton that the fixture initialises anew for each test. Changes such as a
 * removal or a scene load take effect only when the world steps, so the tests step before they
 * look.
 */
#include "engine/core/Files.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "platform/LocalNotifications.h"
#include "shell/facade/AppView.h"
#include "shell/lua/LuaHelper.h"
#include "shell/managers/ConfigManager.h"
#include "shell/managers/NotificationManager.h"
#include "shell/managers/ObjectPoolManager.h"
#include "shell/managers/ThreadManager.h"
#include "support/HomeTest.h"
#include "support/Process.h"
#include "support/ScriptedServer.h"

namespace helvon {
namespace {

class ShellManagers : public HomeTest {
protected:
    // The two scene objects exist before Init runs, and the managers' paths begin at the first.
    // The facade member is already set here, though it is written further down.
    ShellManagers() {
        SceneObject::Create("GameManager");
        SceneObject::Create("GlobalGenerator");
        facade.Init();
    }

    // In real time, because the worker thread is at it.
    bool Await(const std::function<bool()>& condition) {
        // Each try also steps the world, since the worker's notices are delivered on the main
        // thread and would not arrive while it merely waits.
        return Eventually([&] {
            Step();
            return condition();
        });
    }

    AppFacade& facade = AppFacade::Instance();
};

TEST_F(ShellManagers, AreMadeOnceAndOutliveTheScene) {
    const size_t count = facade.AppGameManager().Components().size();
    // A second Init and a second AddManager must find what is there, so the number of components
    // stays the same. Asking for a manager under another's name fails with an error that names the
    // type asked for.
    facade.Init();
    const Ref<ThreadManager> threads = facade.AddManager<ThreadManager>(ManagerName::Thread);
    EXPECT_EQ(facade.AppGameManager().Components().size(), count);
    EXPECT_THAT(ErrorOf([&] { facade.GetManager<ConfigManager>(ManagerName::Thread); }),
                testing::HasSubstr("ConfigManager"));

    Scenes::Current().SetSource([](Scene&) {});
    Scenes::Current().Load("Next");
    Step();
    ASSERT_TRUE(threads);
    EXPECT_EQ(LuaHelper::GetThreadManager(), threads);
    // The new scene has taken the view with it. Sending a message it had registered for must not
    // touch the dead object.
    facade.SendMessageCommand(NotiConst::UPDATE_MESSAGE, "the view that listened is gone");

    facade.RemoveManager(ManagerName::Thread);
    Step();
    EXPECT_FALSE(threads);
}

// What the counting command has run for.
std::string commandsRun;

// Reaches a manager through the cache of every component of the shell.
struct ManagerProbe : Base {
    Ref<ThreadManager> Threads() const { return GetThreadManager(); }
};

REFLECT(ManagerProbe, Base) {}

struct Listener : IView {
    std::vector<std::string> heard;
    void OnMessage(const IMessage& message) override { heard.push_back(message.Name()); }
};

TEST_F(ShellManagers, ACommandKeepsItsNameFromTheViews) {
    struct Silent : ControllerCommand {};
    const Ref<AppView> view = SceneObject::FindOfType<AppView>();
    // The view gets 12, as no command has that name yet. Then Silent takes the name, so 13 goes to
    // the command instead. For 14 the view has withdrawn from the message, and "12" remains.
    facade.SendMessageCommand(NotiConst::UPDATE_PROGRESS, 12);
    facade.RegisterCommand<Silent>(NotiConst::UPDATE_PROGRESS);
    facade.SendMessageCommand(NotiConst::UPDATE_PROGRESS, 13);
    facade.GetController().RemoveViewCommand(*view, {NotiConst::UPDATE_MESSAGE});
    facade.SendMessageCommand(NotiConst::UPDATE_MESSAGE, 14);
    EXPECT_EQ(view->message, "12");
}

TEST_F(ShellManagers, CommandsComeAndGoInGroupsAndAViewHearsEachNoticeOnce) {
    struct Counting : ControllerCommand {
        void Execute(const IMessage& message) override { commandsRun += message.Name(); }
    };
    facade.RegisterMultiCommand<Counting>({"a", "b"});
    EXPECT_TRUE(facade.HasCommand("a") && facade.HasCommand("b"));
    // No command is registered for "c", so it leaves no trace in the result.
    for (const char* name : {"a", "b", "c"}) facade.SendMessageCommand(name);
    EXPECT_EQ(commandsRun, "ab");
    facade.RemoveMultiCommand({"a", "b"});
    EXPECT_FALSE(facade.HasCommand("a") || facade.HasCommand("b"));
    EXPECT_FALSE(facade.HasCommand(NotiConst::INIT)) << "Init removes itself";

    Listener listener;
    Controller::Instance().RegisterViewCommand(listener, {"tick", "tock"});
    // The second registration for "tick" must not lead to a second call. After the removal neither
    // name is heard, which leaves a single entry.
    Controller::Instance().RegisterViewCommand(listener, {"tick"});
    facade.SendMessageCommand("tick");
    Controller::Instance().RemoveViewCommand(listener, {"tick", "tock"});
    facade.SendMessageCommand("tick");
    facade.SendMessageCommand("tock");
    EXPECT_THAT(listener.heard, testing::ElementsAre("tick"));
    Controller::Instance().RemoveView(listener);
    EXPECT_EQ(Message("m").ToString(), "Notification Name: m\nBody:null");
}

// The probe keeps the manager it has once found, but only as long as that lives. After the removal
// it answers with an empty reference, and then finds the successor instead of holding on to the
// old one.
TEST_F(ShellManagers, AComponentKeepsItsManagerUntilItIsGone) {
    const Ref<ManagerProbe> probe = SceneObject::Create("Probe")->AddComponent<ManagerProbe>();
    const Ref<ThreadManager> first = probe->Threads();
    ASSERT_TRUE(first);
    facade.RemoveManager(ManagerName::Thread);
    Step();
    EXPECT_FALSE(probe->Threads());
    const Ref<ThreadManager> second = facade.AddManager<ThreadManager>(ManagerName::Thread);
    EXPECT_EQ(probe->Threads(), second);
}

TEST_F(ShellManagers, DownloadJobsReportOnTheMainThread) {
    const std::string content(100'000, 'x');
    const ScriptedServer server([&](const Exchange& exchange) {
        exchange.Answer(content, exchange.Path() == "/gone" ? "404 Not Found" : "200 OK");
    });
    int64_t bytes = 0;
    std::vector<std::string> finished;
    // The id is taken where the listener is made, on the test's own thread, and compared at each
    // notice. That also keeps bytes and finished free of races, as only one thread writes to them.
    const auto listen = [&, mainThread = std::this_thread::get_id()](const NotiData& notice) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        if (notice.evName == "UpdateProgress") {
            bytes += notice.evParam.AsInteger();
        } else {
            finished.push_back(Unbox<std::string>(notice.evParam));
        }
    };
    WriteFile(Home("old"), "old");

    const Ref<ThreadManager> threads = LuaHelper::GetThreadManager();
    threads->AddEvent({"UpdateDownload", {"no target"}}, listen);
    threads->AddEvent({"UpdateExtract", {1, 2}}, listen);
    threads->AddEvent({"Unknown", {}}, listen);
    threads->AddEvent({"UpdateDownload", {server.Url("gone"), Home("old")}}, listen);
    threads->AddEvent({"UpdateDownload", {server.Url("a"), Home("a")}}, listen);
    threads->AddEvent({"UpdateDownload", {server.Url("b"), Home("b")}}, listen);
    // Six jobs are queued but three notices of an end are expected: the paths of a and b, and an
    // empty one. The body sent with the 404 is not counted, so the bytes are 2 × 100,000, and the
    // file already there keeps its text.
    ASSERT_TRUE(Await([&] { return finished.size() == 3; }));
    ASSERT_TRUE(Await([&] { return log.Take(LogType::Warning, "failed") == 1; }));

    EXPECT_THAT(finished, testing::UnorderedElementsAre("", Home("a"), Home("b")));
    EXPECT_EQ(bytes, 200'000);
    EXPECT_EQ(ReadFile(Home("b")), content);
    EXPECT_EQ(ReadFile(Home("old")), "old");
    EXPECT_EQ(log.Take(LogType::Warning, "Thread evParams: >>2"), 1);
    EXPECT_EQ(log.Take(LogType::Error), 1);
}

TEST_F(ShellManagers, APoolHandsOutTheLatestAndNeverGrows) {
    const auto pools = facade.GetManager<ObjectPoolManager>(ManagerName::ObjectPool);
    // The pool starts with 2 objects and is given a maximum of 10, yet the third Get comes back
    // empty: it hands out only what it holds.
    const auto pool = pools->CreatePool("coins", 2, 10, *SceneObject::Create("Coin"));
    const Ref<SceneObject> first = pools->Get("coins");
    const Ref<SceneObject> second = pools->Get("coins");
    EXPECT_FALSE(pools->Get("coins"));
    EXPECT_EQ(log.Take(LogType::Warning, ": coins"), 2);

    // A wrong pool name is refused, and the object stays active and outside the pool.
    pool->ReturnObjectToPool("gems", *second);
    EXPECT_TRUE(second->IsActiveSelf());
    EXPECT_EQ(log.Take(LogType::Error, "incorrect pool coins"), 1);

    // The double release must not store the object twice. Otherwise the second Get below would
    // hand out the same coin again.
    pools->Release("coins", *first);
    pools->Release("coins", *first);
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_EQ(first->Path(), "GameManager/ObjectPool/Coin(Clone)");
    EXPECT_EQ(pools->Get("coins"), first);
    EXPECT_FALSE(pools->Get("coins"));
}

TEST_F(ShellManagers, NotificationsWaitForTheirTime) {
    NotificationManager::SendNotification(9, 5, "Cancelled", "never");
    NotificationManager::SendNotification(10, 60, "Harvest", "The crops are ripe");
    // Of the two, only the one due in 60 seconds survives this call. It is read through a new
    // LocalNotifications, which shows that pending ones are stored outside the object that took
    // them.
    NotificationManager::CancelNotification();
    const LocalNotifications afterRestart;
    ASSERT_EQ(afterRestart.Pending().size(), 1U);
    EXPECT_EQ(afterRestart.Pending().front().due, Time::UnixSeconds() + 60);

    // 58 seconds stay short of the 60, and 3 more make 61. Once shown, the notification must be
    // gone from the store, or it would come again.
    StepSeconds(58);
    EXPECT_EQ(log.Take(LogType::Log, "Notification"), 0);
    StepSeconds(3);
    EXPECT_EQ(log.Take(LogType::Log, "Harvest: The crops are ripe"), 1);
    EXPECT_TRUE(LocalNotifications().Pending().empty());
}

}  // namespace
}  // namespace helvon
