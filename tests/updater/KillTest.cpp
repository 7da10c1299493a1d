/*
 * Kills the real client with SIGKILL in the middle of its installs and updates, and checks that a
 * later undisturbed start still ends with the server's bytes. A watch on one folder counts file
 * events and so picks the moment of the kill; the client runs as a process of its own, since it
 * has to die without any cleanup. The test parameter seeds the random moments and also chooses the
 * download client.
 */
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "support/AppTest.h"
#include "support/ContentSet.h"
#include "support/Nginx.h"
#include "tools/serve/BackEnd.h"

namespace helvon {
namespace {

constexpr int kFiles = 60;
constexpr int kScripts = 200;
// The status reported for a process that a signal ended: 128 + 9 = 137.
constexpr int kKilled = 128 + SIGKILL;

// Counts what happens to the files of one folder, so that a kill lands in the work however fast the machine is.
class FolderWatch {
public:
    explicit FolderWatch(const std::string& folder) : descriptor_(inotify_init1(IN_CLOEXEC)) {
        // A watch can only be set on a folder that exists, and before the first install there is
        // none.
        MakeFolders(folder);
        if (inotify_add_watch(descriptor_, folder.c_str(), IN_CREATE | IN_CLOSE_WRITE | IN_DELETE | IN_MOVED_TO) < 0)
            throw Error("cannot watch {}", folder);
    }
    ~FolderWatch() { close(descriptor_); }

    // Or until the process has ended.
    void AwaitChanges(int count, Process& process) const {
        while (count > 0 && process.IsRunning()) {
            pollfd watched{descriptor_, POLLIN};
            // The wait ends after 20 milliseconds even without an event, so the loop notices when
            // the process has ended.
            if (poll(&watched, 1, 20) <= 0) continue;
            alignas(inotify_event) char events[4096];
            const ssize_t size = read(descriptor_, events, sizeof events);
            // One read can bring several events, each a header followed by a name of len bytes.
            // Every one lowers the count, which can therefore drop below zero.
            for (ssize_t at = 0; at < size; --count)
                at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(events + at)->len;
        }
    }

private:
    int descriptor_;
};

class KillTest : public testing::TestWithParam<int> {
protected:
    KillTest() {
        settings.packagedContent = content / "packaged";
        settings.luaBundleMode = false;
        settings.centerServerPort = std::to_string(backEnd.MainPort());
        settings.packageConfigPort = std::to_string(backEnd.ConfigPort());
        backEnd.Configure(
            fmt::format(R"({{"CDNUpdateURL": ["{}"], "WebClientType": {}}})", nginx.Url(), 1 + GetParam() % 2));
        ChooseLanguageIn(home.Path());
    }

    static ContentSet Version(int number) {
        ContentSet set = ContentSet::Numbered(std::to_string(number), kFiles);
        set.extraScripts = kScripts;
        // The game quits as soon as it has started. Without this, waiting for an undisturbed run
        // would never end.
        set.onStart = "LuaHelper.GetGameManager():Quit()";
        return set;
    }

    std::vector<std::string> Play() {
        WriteSettings(content / "settings.json", settings);
        return {BuildFolder() + "/helvon", "play", "--headless", "--unpaced", "--settings", content / "settings.json"};
    }

    // Kills a run after a random number of changes in that part of the data folder.
    void KillWithin(const std::string& subFolder, int mostChanges) {
        // The watch is set before the client starts, so its first changes are counted too.
        const FolderWatch watch(home / ("helvon/" + subFolder));
        Process client(Play());
        watch.AwaitChanges(1 + static_cast<int>(random() % mostChanges), client);
        client.Signal(SIGKILL);
        // A quick run can be over before the signal arrives. Such a run is no kill, and the test
        // asks at the end for at least one real one.
        kills += client.Wait() == kKilled;
        EXPECT_THAT(client.Output(), testing::Not(testing::HasSubstr("is broken")));
    }

    void ExpectWholeGame(int version) {
        Process client(Play());
        EXPECT_EQ(client.Wait(), 0);
        EXPECT_THAT(client.Output(), testing::HasSubstr(fmt::format("game {} is whole", version)));
        for (const std::string& name : ListFiles(home / "helvon/data")) {
            EXPECT_TRUE(ReadFile(home / ("helvon/data/" + name)) == ReadFile(content / ("cdn/data/" + name))) << name;
        }
    }

    TemporaryFolder home;
    TemporaryFolder content;
    // Declared before the back end, which is built with a key from these settings.
    Settings settings = TestSettings(home.Path());
    BackEnd backEnd{{content / "cdn", settings.packageConfigKey}};
    Nginx nginx{content / "cdn"};
    std::mt19937 random{static_cast<unsigned>(GetParam())};
    int kills = 0;
};

INSTANTIATE_TEST_SUITE_P(Seeds, KillTest, testing::Range(1, 5));

TEST_P(KillTest, EveryLaterStartEndsWithTheServersBytes) {
    // A first install, then an update of the content, then one of the app.
    for (const auto [packaged, published] : {std::pair{1, 2}, {1, 3}, {4, 5}}) {
        SCOPED_TRACE(published);
        settings.appVersion = std::to_string(packaged);
        Version(packaged).Package(content / "packaged");
        Version(published).Publish(content / "cdn");
        KillWithin("", 12);
        KillWithin("data", kFiles);
        KillWithin("data", kFiles);
        // A script that is written causes at least two events, one for its creation and one for
        // its closing, so the kill can fall anywhere up to about the last of the 200 scripts.
        KillWithin("lua/Data", 2 * kScripts);
        KillWithin("", 4);
        ExpectWholeGame(published);
    }
    EXPECT_GT(kills, 0);
}

}  // namespace
}  // namespace helvon
