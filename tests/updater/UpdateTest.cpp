/*
 * Runs the app against local web servers and checks that a start ends either with one whole set of
 * files, packaged or downloaded, or with a pop-up. A test publishes a set, calls Start, and lets
 * Outcome run the app until the game reports itself or the player is asked. Points tells which
 * steps the updater went through, and the data folder shows what is on disk. The home folder
 * outlives a restart within a test, so one start builds on what the one before left there. Many
 * tests damage files between two starts, or script a server that fails in a chosen way.
 */
#include <fmt/ranges.h>

#include <atomic>
#include <filesystem>
#include <set>

#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/ui/graphics/Text.h"
#include "platform/Preferences.h"
#include "resources/ResourceManager.h"
#include "shell/config/AppConst.h"
#include "shell/launcher/LauncherText.h"
#include "shell/lua/LuaHelper.h"
#include "shell/lua/LuaManager.h"
#include "shell/util/Util.h"
#include "support/AppTest.h"
#include "support/ContentSet.h"
#include "support/LuaTest.h"
#include "support/Nginx.h"
#include "support/ScriptedServer.h"
#include "tools/pack/BundleWriter.h"
#include "tools/pack/ZipWriter.h"
#include "tools/serve/BackEnd.h"
#include "updater/GameManager.h"

namespace helvon {
namespace {

using testing::Contains;
using testing::ElementsAre;

class UpdateTest : public AppTest {
protected:
    UpdateTest() {
        setup.settings.packagedContent = content / "packaged";
        ChooseLanguageIn(home.Path());
        // The package holds version 1 with three files and the server version 2 with four. Of
        // these data/3 is alike in both, so an update fetches data/1, data/2 and data/4 besides
        // the scripts.
        ContentSet::Numbered("1", 3).Package(content / "packaged");
        ContentSet::Numbered("2", 4).Publish(content / "cdn");
    }

    // `changes` are members of the package configuration, as JSON.
    void Start(const std::string& changes = "") {
        Launch();
        // The back end is reached through the app, so it can be configured only after the launch.
        // The updater gets to ask it later, while Outcome lets the app run.
        app->GetBackEnd()->Configure("{" + changes + "}");
    }

    static std::string Bases(const std::vector<std::string>& urls) {
        // A list of strings is formatted with brackets and quotes, which makes it a JSON array as
        // it stands.
        return fmt::format(R"("CDNUpdateURL": {})", urls);
    }

    // The button of a pop-up that shows this text.
    static Ref<Text> Button(int textId) {
        for (const Ref<Text> label : SceneObject::FindAllOfType<Text>()) {
            // While there is no game manager, no label counts as a button.
            if (LuaHelper::GetGameManager() && Player::TextOf(label->GetObject()) == Translate(textId)) return label;
        }
        return nullptr;
    }

    static std::string PopupText() { return Player::TextOf("Launcher/Popup/Box/Content"); }

    static void Press(int textId) {
        Player::Wait(0.5);
        // The button's place is looked up after the wait, so the tap goes to where it then is.
        Player::Tap(Player::PointOf(Button(textId)->GetObject()));
    }

    // Runs until the game has started or the player is asked, and gives what the game said, "retry?" or "quit?".
    std::string Outcome() {
        const auto hasStarted = [] {
            return LuaHelper::GetGameManager() && LuaHelper::GetGameManager()->IsInitialized();
        };
        // Both pop-ups have the quit button, so it is the sign that the player is being asked. The
        // retry button then tells them apart. After 120 seconds without either, the result is
        // "nothing", which matches no expectation.
        if (!Player::WaitUntil([&] { return hasStarted() || Button(LauncherText::kQuit); }, 120)) return "nothing";
        if (!hasStarted()) return Button(LauncherText::kRetry) ? "retry?" : "quit?";
        std::string said;
        for (const std::string& message : log.Messages(LogType::Log)) {
            // Messages are joined, so a game that reported itself twice would give a text that
            // equals no expected outcome.
            if (message.starts_with("game ")) said += message;
        }
        // The messages are taken out of the log, so the next start does not find those of this
        // one.
        log.Take(LogType::Log, "game ");
        return said;
    }

    // The updater's points, without their series.
    std::vector<int> Points() {
        // Reports may still be on their way when the game has started, so they are awaited before
        // the list is read.
        EXPECT_TRUE(Player::WaitUntil([] { return !World::Current().IsBusy(); }, 10));
        std::vector<int> points;
        for (const std::string& point : app->GetBackEnd()->Points()) {
            // The first two characters name the series and are cut off. Numbers below 10 and those
            // from 1000 to 1004 are left out, so the expected lists hold the steps of the update
            // alone.
            const int number = ParseInt(point.substr(2)).value_or(0);
            if (number >= 10 && (number < 1000 || number >= 1005)) points.push_back(number);
        }
        return points;
    }

    static testing::AssertionResult InGame(std::string_view script) {
        return Passes(AppFacade::Instance().GetManager<LuaManager>(ManagerName::Lua)->State(), script);
    }

    std::string Data(const std::string& name) const { return home / ("helvon/" + name); }

    // A CDN that serves the folder, except where the script has dealt with the request.
    std::function<void(const Exchange&)> CdnExcept(std::function<bool(const Exchange&)> script) const {
        // The script and the folder's path are kept in the function itself, because the server
        // calls it long after this method has returned.
        return [script = std::move(script), folder = content / "cdn"](const Exchange& exchange) {
            if (!script(exchange)) exchange.Answer(ReadFile(folder + exchange.Path()));
        };
    }

    // A bundle manifest that lists "ui/fresh.orrin3d", so that it differs from that of the package, and that bundle.
    static void AddFreshBundle(ContentSet& set) {
        BundleWriter manifest("StreamingAssets");
        manifest.AddDescribed({BundleManifest::kAssetName, "BundleManifest"},
                              Value::Map{{"dependencies", Value::Map{{"ui/fresh.orrin3d", Value::List()}}}});
        set.files["StreamingAssets"] = manifest.Finish();
        set.files["ui/fresh.orrin3d"] = BundleWriter("ui/fresh.orrin3d").Finish();
    }

    TemporaryFolder content;
};

TEST_F(UpdateTest, AFirstStartFetchesWhatDiffersAndTheNextNothing) {
    const ScriptedServer cdn(CdnExcept([](const Exchange&) { return false; }));
    Start(Bases({cdn.Url()}));
    ASSERT_EQ(Outcome(), "game 2 is whole");
    EXPECT_THAT(Points(), ElementsAre(10, 1005, 1009, 1010, 1015, 1019, 1024, 1025, 1026, 1029, 1029, 1029, 1029, 1030,
                                      1032, 1033, 1034, 1035, 1036, 11));
    // The list of files is asked for with a random number in its address. Then come the four files
    // that differ from the package, one for each 1029 in the points, while data/3 is used from the
    // package and never lands in the data folder.
    EXPECT_THAT(cdn.Targets(), testing::UnorderedElementsAre(testing::MatchesRegex("/files.txt\\?random=[0-9]{15,}"),
                                                             "/lua.zip", "/data/1", "/data/2", "/data/4"));
    EXPECT_EQ(ReadFile(Data("Res.txt")), "2");
    EXPECT_FALSE(FileExists(Data("data/3")));
    // An update that goes well is no error: each would end in the error log and as a crash report.
    EXPECT_THAT(log.Messages(LogType::Error), testing::IsEmpty());

    setup.settings.luaBundleMode = false;
    // Nothing answers at this address. The start can succeed only because the stored version, 2,
    // is already that of the server, so that neither the list nor a file is needed.
    Start(Bases({DeadUrl()}));
    ASSERT_EQ(Outcome(), "game 2 is whole");
    EXPECT_THAT(Points(), ElementsAre(10, 1005, 1015, 1016, 11));
}

TEST_F(UpdateTest, WithUpdatesOffThePackagedGameStarts) {
    Start(R"("UpdateFlag": false)");
    ASSERT_EQ(Outcome(), "game 1 is whole");
    // None of the points of a download, such as 1019 or 1029, may appear.
    EXPECT_THAT(Points(), ElementsAre(10, 1005, 1009, 1010, 1011, 1013, 1014, 11));
}

TEST_F(UpdateTest, LostAndCutFilesAreFetchedAgainWithEitherClient) {
    const Nginx nginx(content / "cdn");
    // The number 7 belongs to neither client, and the update has to work with it all the same.
    for (const int clientType : {1, 2, 7}) {
        Start(fmt::format(R"({}, "WebClientType": {})", Bases({nginx.Url()}), clientType));
        ASSERT_EQ(Outcome(), "game 2 is whole");
        // The first start fetches lua.zip, data/1, data/2 and data/4. Later ones find data/2
        // intact and fetch the three files that the lines below have cut or removed.
        EXPECT_THAT(Points(), Contains(1029).Times(clientType == 1 ? 4 : 3));
        WriteFile(Data("data/1"), "cut");
        RemoveFile(Data("data/4"));
        RemoveFile(Data("lua.zip"));
    }
}

TEST_F(UpdateTest, ADamagedManifestIsComparedWithTheServersAgain) {
    Start();
    ASSERT_EQ(Outcome(), "game 2 is whole");
    const std::string whole = ReadFile(Data("files.txt"));
    // The header ends with the first \r\n and the slots of 150 bytes follow it. The offsets below
    // count from here and depend on that size.
    const size_t firstSlot = whole.find("\r\n") + 2;
    const std::string damaged[] = {
        "",
        whole.substr(0, whole.size() - 1),                                   // the last record's end
        whole.substr(0, firstSlot - 3) + whole.substr(firstSlot - 2),        // the header's end
        whole.substr(0, firstSlot + 149) + whole.substr(firstSlot + 150),    // every later slot shifts
        whole.substr(0, firstSlot + 3) + "x" + whole.substr(firstSlot + 3),  // a longer line
        whole.substr(0, firstSlot + 150),                                    // all after the first slot
    };
    for (const std::string& bytes : damaged) {
        WriteFile(Data("files.txt"), bytes);
        Start();
        EXPECT_EQ(Outcome(), "game 2 is whole") << testing::PrintToString(bytes.substr(0, 60));
    }
    // Once compared, the manifest is whole again.
    Start(Bases({DeadUrl()}));
    EXPECT_EQ(Outcome(), "game 2 is whole");

    // The opening writes a header into an empty manifest, but the next start still knows what was lost.
    WriteFile(Data("files.txt"), "");
    Start(Bases({DeadUrl()}));
    // No server can be reached and nothing is known about the files, so the start must not claim
    // version 2.
    EXPECT_NE(Outcome(), "game 2 is whole");
    Start();
    EXPECT_EQ(Outcome(), "game 2 is whole");

    // So does a start on which the server has turned updates off, which takes the packaged game whole.
    WriteFile(Data("files.txt"), "");
    Start(R"("UpdateFlag": false)");
    EXPECT_EQ(Outcome(), "game 1 is whole");
    Start();
    EXPECT_EQ(Outcome(), "game 2 is whole");
}

TEST_F(UpdateTest, WithUpdatesOffEitherTheDownloadedOrThePackagedSetLoadsWhole) {
    ContentSet next = ContentSet::Numbered("2", 4);
    // The package has no copy of this file, so version 2 can be whole only through the downloaded
    // set.
    next.files["only/on/the/cdn"] = "downloaded";
    next.Publish(content / "cdn");
    const std::vector<std::function<void()>> damages = {
        [&] { WriteFile(Data("files.txt"), ""); },
        [&] { WriteFile(Data("files.txt"), ReadFile(Data("files.txt")).substr(0, 300)); },
        [&] { RemoveFile(Data("lua.zip")); },
        [&] { RemoveFile(Data("data/1")); },
        [&] { WriteFile(Data("data/4"), "cut"); },
    };
    for (const auto& damage : damages) {
        Start();
        ASSERT_EQ(Outcome(), "game 2 is whole");
        Start(R"("UpdateFlag": false)");
        // Switching updates off does not throw away a sound download: the game stays at version 2
        // until something in it is damaged.
        ASSERT_EQ(Outcome(), "game 2 is whole");
        damage();
        Start(R"("UpdateFlag": false)");
        // After damage the start must fall back to the packaged set as a whole. A mixture of both
        // versions would not report itself as whole.
        EXPECT_EQ(Outcome(), "game 1 is whole");
    }
    EXPECT_EQ(log.Take(LogType::Warning, "the packaged content is taken"), 5);
}

TEST_F(UpdateTest, ABundleThatCannotBeReadIsFetchedAgainOrEndsTheStartInAPopUp) {
    ContentSet next = ContentSet::Numbered("2", 4);
    AddFreshBundle(next);
    next.Publish(content / "cdn");
    Start();
    ASSERT_EQ(Outcome(), "game 2 is whole");

    // One byte of the first entry's data, so that the size stays and the entry's checksum fails.
    std::string bytes = ReadFile(Data("StreamingAssets"));
    // Reads a number whose lowest byte comes first: the bytes 02 01 give 0x0102 = 258.
    const auto number = [&](size_t at, size_t size) {
        uint32_t value = 0;
        for (size_t i = size; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
        return value;
    };
    // A zip entry starts with a header of 30 bytes, then come its name and extra field, whose
    // lengths stand at 26 and 28. The size of the packed data stands at 18. The flipped byte is
    // therefore the middle one of the first entry's data, and flipping all its bits surely changes
    // it.
    bytes[30 + number(26, 2) + number(28, 2) + number(18, 4) / 2] ^= '\xff';
    WriteFile(Data("StreamingAssets"), bytes);
    Start();
    EXPECT_EQ(Outcome(), "game 2 is whole");
    EXPECT_EQ(Md5::OfFile(Data("StreamingAssets")), Md5::Of(next.files["StreamingAssets"]));

    // Published so, it cannot be repaired: the start cannot go on, and says so.
    ContentSet broken = ContentSet::Numbered("3", 4);
    // The published digest now belongs to the broken bytes, so the download passes its check and
    // only the reading fails. Fetching the file again would bring the same bytes.
    broken.files["StreamingAssets"] = bytes;
    broken.Publish(content / "cdn");
    Start();
    ASSERT_EQ(Outcome(), "quit?");
    EXPECT_EQ(PopupText(), Translate(LauncherText::kNotInstalled));
    EXPECT_EQ(log.Take(LogType::Error, "cannot be read"), 1);
    // A newer version with a good file ends the trouble without any help from the player.
    ContentSet::Numbered("4", 4).Publish(content / "cdn");
    Start();
    EXPECT_EQ(Outcome(), "game 4 is whole");
}

TEST_F(UpdateTest, ANewAppVersionKeepsOnlyTheFilesThatItListsAlike) {
    Start();
    ASSERT_EQ(Outcome(), "game 2 is whole");

    ContentSet next = ContentSet::Numbered("3", 3);
    next.files["data/2"] = ReadFile(Data("data/2"));
    next.Package(content / "packaged");
    // A backup takes precedence over the list itself, as after an interrupted rewrite. This one
    // names the files of the old version and must not bring them back after the app has changed.
    WriteFile(Data("files.txt.bak"), ReadFile(Data("files.txt")));
    setup.settings.appVersion = "3.0.0";
    Start(R"("UpdateFlag": false)");
    EXPECT_EQ(Outcome(), "game 3 is whole");
    // The new package lists data/1 with other content, so the downloaded one has to go. The bytes
    // of data/2 are those the package lists, so it may stay.
    EXPECT_FALSE(FileExists(Data("data/1")));
    EXPECT_TRUE(FileExists(Data("data/2")));
}

TEST_F(UpdateTest, ABadManifestSendsTheFetchToTheNextBase) {
    const ScriptedServer errorPage(
        [](const Exchange& exchange) { exchange.Answer("<html>Welcome to the hotel</html>"); });
    Start(Bases({errorPage.Url(), errorPage.Url()}) + R"(, "FilesMD5": "")");
    EXPECT_EQ(Outcome(), "quit?");
    EXPECT_EQ(PopupText(), Translate(LauncherText::kNoConnection));
    // The page arrives without any network error but is no list of files. Each of the two bases is
    // reported with one 1021 before the updater gives up.
    EXPECT_THAT(Points(), ElementsAre(10, 1005, 1009, 1010, 1015, 1019, 1021, 1021, 1022, 1023));
    // The stored version stays at 1, so the next start will compare again.
    EXPECT_EQ(ReadFile(Data("Res.txt")), "1");
    Press(LauncherText::kQuit);
    EXPECT_TRUE(World::QuitRequested());

    // This base serves a list that is sound in itself but belongs to another version, so it is
    // refused by its digest. With one error allowed per base, the second base is asked next, and
    // the back end hears that the base at index 0 was wrong.
    ContentSet::Numbered("0", 4).Publish(content / "stale");
    const Nginx both(content.Path());
    Start(Bases({both.Url() + "stale/", both.Url() + "cdn/"}) + R"(, "CDNErrorCount": 1)");
    EXPECT_EQ(Outcome(), "game 2 is whole");
    EXPECT_THAT(Points(), Contains(1021).Times(1));
    const BackEnd::Query report = app->GetBackEnd()->Requests("md5error").at(0);
    EXPECT_THAT(report.at("md5url"), testing::StartsWith(both.Url() + "stale/"));
    EXPECT_EQ(report.at("CDNIndex"), "0");
}

TEST_F(UpdateTest, ASilentManifestBaseIsRetriedWhenThePlayerAsks) {
    // Atomic, because the test changes it while the server's own threads read it.
    std::atomic<bool> isUp = false;
    const ScriptedServer cdn(CdnExcept([&](const Exchange& exchange) {
        if (!isUp) exchange.HangUp();
        return false;
    }));
    Start(Bases({cdn.Url()}));
    ASSERT_EQ(Outcome(), "retry?");
    // Ten requests go out before the player is bothered.
    EXPECT_EQ(cdn.Targets().size(), 10);
    isUp = true;
    Press(LauncherText::kRetry);
    EXPECT_EQ(Outcome(), "game 2 is whole");
}

// Only the file "new" has to be fetched here, so the server's list of requests shows exactly how
// the tries go from base to base.
TEST_F(UpdateTest, AFailingFileWalksTheBasesAndAsksAtTheEleventhFailure) {
    ContentSet set = ContentSet::Numbered("1", 3);
    set.checksFiles = false;
    set.Package(content / "packaged");
    set.files["new"] = "good";
    set.Publish(content / "cdn");

    std::atomic<int> failures = 0;
    const ScriptedServer cdn([&](const Exchange& exchange) {
        // Cuts off the base, so that /a/new and /b/new both become /new and share one count of
        // failures.
        const std::string name = exchange.Path().substr(2);
        if (name != "/new" || failures == 11) return exchange.Answer(ReadFile(content / "cdn" + name));
        // The failures take turns: wrong bytes of the right length, a 404, an answer that breaks
        // off after 2 of 4 bytes, and a flood that claims to be huge. From the twelfth request on
        // the file is served properly.
        switch (failures++ % 4) {
            case 0: return exchange.Answer("evil");
            case 1: return exchange.Answer("", "404 Not Found");
            case 2: exchange.Send("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\ngo"); exchange.HangUp();
            default: exchange.Send("HTTP/1.1 200 OK\r\nContent-Length: 999999999\r\n\r\n"); exchange.Flood();
        }
    });
    Start(Bases({cdn.Url("a/"), cdn.Url("b/")}) + R"(, "CDNErrorCount": 3, "ResVersion": "9")");
    ASSERT_EQ(Outcome(), "retry?");
    Player::Wait(1);
    // A second later the updater is still waiting, and the list below shows that it has sent no
    // further request.
    EXPECT_EQ(LuaHelper::GetGameManager()->GetDownStatus(), DownStatus::WaitForContinue);
    const auto a = testing::MatchesRegex("/a/new\\?v=9&r=[0-9]+");
    const auto b = testing::MatchesRegex("/b/new\\?v=9&r=[0-9]+");
    // After the list of files come three tries at each base. The second round adds the version and
    // a random number to the address. Three more at the first base and two at the second make 11
    // failures.
    EXPECT_THAT(cdn.Targets(),
                ElementsAre(testing::_, "/a/new", "/a/new", "/a/new", "/b/new", "/b/new", "/b/new", a, a, a, b, b));
    // Of the eleven failures the numbers 0, 4 and 8 are wrong bytes, which are reported as 1028.
    // The other eight are reported as 1027.
    EXPECT_THAT(Points(), testing::AllOf(Contains(1028).Times(3), Contains(1027).Times(8)));
    // Neither the file nor a part of it may be left after a failure.
    EXPECT_THAT(ListFiles(Data("")), testing::Not(Contains(testing::StartsWith("new"))));

    Press(LauncherText::kRetry);
    EXPECT_EQ(Outcome(), "game 1 is whole");
    EXPECT_EQ(ReadFile(Data("new")), "good");
}

TEST_F(UpdateTest, FilesComeFromTheSecondBaseWhenTheFirstDies) {
    const Nginx second(content / "cdn");
    const ScriptedServer first(CdnExcept([](const Exchange& exchange) {
        // The first base can deliver the list but none of the files, so after two errors they have
        // to come from the second.
        if (exchange.Path() != "/files.txt") exchange.HangUp();
        return false;
    }));
    Start(Bases({first.Url(), second.Url()}) + R"(, "CDNErrorCount": 2)");
    EXPECT_EQ(Outcome(), "game 2 is whole");
}

TEST_F(UpdateTest, AFileNamedLikeAnotherOnesPartFileKeepsItsOwnBytes) {
    ContentSet named = ContentSet::Numbered("2", 4);
    named.files["t/a"] = std::string(300, 'a');
    // A part file kept beside its target as t/a.download would collide with this real file. The
    // lengths and letters differ, so mixed bytes would show.
    named.files["t/a.download"] = std::string(200, 'b');
    named.Publish(content / "cdn");
    WriteFile(Data(".download/gone/file"), "begun by an earlier run, and no longer listed");
    std::atomic<bool> hasBrokenOff = false;
    const ScriptedServer cdn(CdnExcept([&](const Exchange& exchange) {
        // The first try of t/a fails, and its part file goes.
        if (exchange.Path() == "/t/a" && !hasBrokenOff.exchange(true)) exchange.HangUp();
        return false;
    }));
    Start(Bases({cdn.Url()}));
    ASSERT_EQ(Outcome(), "game 2 is whole");
    EXPECT_EQ(ReadFile(Data("t/a")), std::string(300, 'a'));
    EXPECT_EQ(ReadFile(Data("t/a.download")), std::string(200, 'b'));
    EXPECT_FALSE(FolderExists(Data(".download"))) << "no part file outlives the update";

    Start(Bases({cdn.Url()}));
    ASSERT_EQ(Outcome(), "game 2 is whole");
    // Both files pass the check of the second start, so neither has to be fetched again.
    EXPECT_THAT(Points(), Contains(1029).Times(0));
}

TEST_F(UpdateTest, APartFileThatAKilledRunLeftStandsInNoDownloadsWay) {
    ContentSet next = ContentSet::Numbered("2", 4);
    next.files["t/a/b"] = "t/a has become a folder";
    next.Publish(content / "cdn");
    // Killed while t/a was a file of the update.
    WriteFile(Data(".download/t/a"), "begun");
    Start();
    EXPECT_EQ(Outcome(), "game 2 is whole");
}

TEST_F(UpdateTest, TwoFilesThatReachOneAddressThroughNestedBasesTakeTurns) {
    ContentSet nested = ContentSet::Numbered("2", 4);
    // The two contents tell which file an address delivered. At the first base, x gets the text
    // meant for n/x, fails its check, and has to go on to the second base.
    nested.files["x"] = "the x at the top";
    nested.files["n/x"] = "the x inside n";
    nested.Publish(content / "cdn");
    // The first base is the folder "n" of the second, so that x at the first and n/x at the second are one address.
    std::atomic<int> triesOfTheAddress = 0;
    std::atomic<bool> hasMissedInside = false;
    std::atomic<bool> isLetGo = false;
    const ScriptedServer cdn([&, folder = content / "cdn"](const Exchange& exchange) {
        // The list of files exists only at the top, so it is served for the nested base too.
        const std::string path = exchange.Path() == "/n/files.txt" ? "/files.txt" : exchange.Path();
        // The wait blocks this request of x until the test lets it go. For n/x the first base has
        // no file, so with one error allowed it turns to the second base and to this same address.
        if (path == "/n/x" && triesOfTheAddress++ == 0) isLetGo.wait(false);  // x holds the address for now.
        if (path == "/n/n/x") hasMissedInside = true;
        if (!FileExists(folder + path)) return exchange.Answer("", "404 Not Found");
        exchange.Answer(ReadFile(folder + path));
    });
    Start(Bases({cdn.Url("n/"), cdn.Url()}) + R"(, "CDNErrorCount": 1)");
    // A count of exactly 1 shows that n/x has failed inside and yet has not asked for the address
    // that x is holding.
    const bool isHeld = Player::WaitUntil([&] { return triesOfTheAddress == 1 && hasMissedInside; }, 60);
    Player::Wait(1);  // Meanwhile n/x moves on to the second base, and to the address that x holds.
    // The server is released before the assertion. If that fails and leaves the test, no request
    // is left blocked.
    isLetGo = true;
    isLetGo.notify_all();
    ASSERT_TRUE(isHeld);
    EXPECT_EQ(Outcome(), "game 2 is whole");
    EXPECT_GE(triesOfTheAddress, 2);
}

TEST_F(UpdateTest, AFileThatCannotBeWrittenHoldsTheGameBack) {
    // The updater leaves links alone, and no folder can be made at one.
    MakeFolders(Data(""));
    // The link points to a place that does not exist, so files below data cannot be written.
    std::filesystem::create_symlink(home / "nowhere", Data("data"));
    Start();
    ASSERT_EQ(Outcome(), "retry?");
    // The version is not recorded while a file is missing, since the next start would then believe
    // that it is up to date.
    EXPECT_EQ(ReadFile(Data("Res.txt")), "1");

    // The server goes back to the version that "Res.txt" still names, while newer files lie in the folder.
    RemoveFile(Data("data"));
    // The stored version and the server's now agree at 1. Trusting that alone would start a
    // mixture with the files of version 2 that had already arrived.
    ContentSet::Numbered("1", 3).Publish(content / "cdn");
    Start();
    EXPECT_EQ(Outcome(), "game 1 is whole");
}

TEST_F(UpdateTest, QuittingDuringDownloadsKeepsWhatHasCome) {
    const ScriptedServer cdn(CdnExcept([](const Exchange& exchange) {
        if (exchange.Path() == "/lua.zip") exchange.Stall();
        return false;
    }));
    // More than one download runs at a time, so the stalled archive does not hold up the three
    // data files.
    Start(Bases({cdn.Url()}) + R"(, "ThreadCountPerProcessor": 2)");
    ASSERT_TRUE(Player::WaitUntil(
        [&] { return FileExists(Data("data/1")) && FileExists(Data("data/2")) && FileExists(Data("data/4")); }, 60));
    // Quitting has to write the records of finished files. Their digests are looked for in the
    // list on disk while the app still runs.
    LuaHelper::GetGameManager()->Quit();
    EXPECT_EQ(LuaHelper::GetGameManager()->GetDownStatus(), DownStatus::DownloadFinished);
    for (const char* name : {"data/1", "data/2", "data/4"})
        EXPECT_TRUE(helvon::Contains(ReadFile(Data("files.txt")), Md5::OfFile(Data(name))));
    StepFrames(1);

    Start();
    EXPECT_EQ(Outcome(), "game 2 is whole");
    // Only the archive that had stalled is left to fetch.
    EXPECT_THAT(Points(), Contains(1029).Times(1));
}

TEST_F(UpdateTest, AnArchiveThatFailsIsNotTakenForDone) {
    ContentSet broken = ContentSet::Numbered("2", 4);
    // The digest in the list fits these bytes, so the download succeeds and the unpacking fails.
    // The file must then go, or the next start would take it for a good one.
    broken.files["lua.zip"] = "not an archive";
    broken.Publish(content / "cdn");
    Start();
    EXPECT_EQ(Outcome(), "quit?");
    EXPECT_EQ(PopupText(), Translate(LauncherText::kNotInstalled));
    EXPECT_FALSE(FileExists(Data("lua.zip")));

    ContentSet::Numbered("2", 4).Publish(content / "cdn");
    RemoveFolder(Data("lua"));
    // This time the archive is good, but a link stands where the scripts belong, so they cannot be
    // written there.
    std::filesystem::create_symlink(home / "nowhere", Data("lua"));
    Start();
    EXPECT_EQ(Outcome(), "quit?");
    // The stored 1 says that unpacking is still due. It may be cleared only after success, or the
    // next start would skip the scripts.
    EXPECT_EQ(Preferences::GetInt("ZIP_LUA_KEY"), 1);
    EXPECT_EQ(log.Take(LogType::Log, "解压完成"), 0);

    RemoveFile(Data("lua"));
    Start();
    EXPECT_EQ(Outcome(), "game 2 is whole");
    // The archive is already there, so no 1029 appears. Compared with a start that has nothing to
    // do, only 1017 and 1018 are added, for the unpacking.
    EXPECT_THAT(Points(), ElementsAre(10, 1005, 1015, 1016, 1017, 1018, 11));
}

TEST_F(UpdateTest, UnpackedScriptsThatAreLostOrDamagedAreUnpackedAgain) {
    const std::vector<std::function<void()>> damages = {
        [&] { RemoveFolder(Data("lua")); },
        [&] { RemoveFile(Data("lua/lua.orrin3d")); },
        [&] { WriteFile(Data("lua/lua_logic.orrin3d"), ""); },
        [&] { WriteFile(Data("lua/Main.lua"), std::string(ReadFile(Data("lua/Main.lua")).size(), '?')); },
    };
    for (const bool isBundleMode : {true, false}) {
        setup.settings.luaBundleMode = isBundleMode;
        for (const char* changes : {"", R"("UpdateFlag": false)"}) {
            for (const auto& damage : damages) {
                Start(changes);
                ASSERT_EQ(Outcome(), "game 2 is whole") << isBundleMode << changes;
                damage();
            }
        }
    }
    // Damage is done after a start and found by the next one, so the last damage needs this extra
    // start.
    Start();
    EXPECT_EQ(Outcome(), "game 2 is whole");
    // Two modes, two update settings and four kinds of damage make 2 * 2 * 4 = 16 repairs.
    EXPECT_EQ(log.Take(LogType::Warning, "it is unpacked again"), 16);
}

TEST_F(UpdateTest, ScriptsThatCannotStartTheGameEndInAPopUp) {
    ContentSet broken = ContentSet::Numbered("2", 4);
    // The archive can be unpacked without trouble but holds no Main.lua, so the failure comes only
    // when the game is to start.
    broken.files["lua.zip"] = WriteZip({{"lua/", ""}, {"lua/Other.lua", "return 1"}});
    broken.Publish(content / "cdn");
    Start();
    EXPECT_EQ(Outcome(), "quit?");
    EXPECT_EQ(PopupText(), Translate(LauncherText::kNotInstalled));
    EXPECT_EQ(log.Take(LogType::Exception, "cannot open Main.lua"), 1);
}

TEST_F(UpdateTest, NothingOutsideTheDataFolderIsTouched) {
    WriteFile(home / "victim", "mine");
    // One name climbs out of the folder and the other is an absolute path. Both stand in the
    // packaged list and in the server's, with the true digest and length of "evil", so that only
    // the check of the name can refuse them.
    const std::string evil = fmt::format("../victim|{0}|4\n{1}|{0}|4\n", Md5::Of("evil"), home / "victim");
    AppendToFile(content / "packaged/files.txt", evil);
    AppendToFile(content / "cdn/files.txt", evil);
    WriteFile(content / "victim", "evil");
    Start();
    ASSERT_EQ(Outcome(), "game 2 is whole");

    // The attributes of the last entry, in the archive's directory, are made those of a link.
    std::string archive = WriteZip(
        {{"../victim", "evil"}, {home / "victim", "evil"}, {"deep/er/file", std::string(500, 'g')}, {"link", "/etc"}});
    // The last PK\1\2 begins the last entry of the archive's directory. Its attributes stand at
    // 38, and their upper half, at 40, is the Unix file mode. The bytes ff a1 make it 0xa1ff, a
    // symbolic link, which would point to /etc.
    archive.replace(archive.rfind("PK\1\2") + 40, 2, "\xff\xa1");
    // Only what ships with the app is scrambled.
    WriteFile(content / "packaged/scripts.zip", Util::XOREncryptionData(archive, setup.settings.archiveKey));
    ASSERT_TRUE(InGame(fmt::format("StartCoroutine(LuaHelper.GetGameManager():UnzipWithPath('{}', Util.DataPath))",
                                   content / "packaged/../packaged/scripts.zip")));
    Player::Wait(6);
    EXPECT_EQ(ReadFile(Data("deep/er/file")), std::string(500, 'g'));
    EXPECT_FALSE(FileExists(Data("link")));
    // The two names that lead outside and the link are refused with one error each, and the
    // ordinary entry is still unpacked.
    EXPECT_EQ(log.Take(LogType::Error, "UnzipFile Error :"), 3);
    EXPECT_EQ(ReadFile(home / "victim"), "mine");
}

TEST_F(UpdateTest, AHomeFolderOfAnyNameGetsTheArchiveAsItWasDownloaded) {
    // The folder's name must not decide whether an archive counts as one that ships with the app.
    // A downloaded one is not scrambled, and undoing a scrambling it never had would ruin it.
    setup.settings.home = home / "StreamingAssets";
    ChooseLanguageIn(setup.settings.home);
    Start();
    EXPECT_EQ(Outcome(), "game 2 is whole");
}

TEST_F(UpdateTest, ARestartUpdatesAgainAndTheGameComesBack) {
    Start();
    ASSERT_EQ(Outcome(), "game 2 is whole");

    ContentSet next = ContentSet::Numbered("3", 5);
    AddFreshBundle(next);
    next.Publish(content / "cdn");
    // The global oldState would survive in the same Lua state, so its absence later proves that a
    // new one was made. The second restart request must add nothing: the panels are destroyed
    // once.
    ASSERT_TRUE(InGame(R"(
        local updater = LuaHelper.GetGameManager()
        assert(updater:GetResFileWebUrl("a", true):find("/cdn/a%?v=%d+$"))
        assert(updater:GetDownStatus() == DownStatus.DownloadFinished)
        oldState = true
        updater:RestartApp()
        updater:RestartApp())"));
    EXPECT_EQ(Outcome(), "game 3 is whole");
    EXPECT_EQ(log.Take(LogType::Log, "panels destroyed"), 1);
    // The bundle exists only in version 3, so the path is found only if the bundle manifest was
    // read again after the update.
    EXPECT_TRUE(
        InGame("assert(not oldState) same(LuaHelper.GetResManager():GetRealAssetPath('Fresh'), 'ui/fresh.orrin3d')"));

    ASSERT_TRUE(InGame("LuaHelper.GetGameManager():ClearCache() LuaHelper.GetGameManager():InitStart()"));
    Player::Wait(3);
    EXPECT_EQ(Outcome(), "game 3 is whole");
}

// A careless player: every file and folder of the data folder damaged in each way, with updates on and off. Each
// start loads one whole set or ends in a pop-up, and a later start with updates on brings the update back.
class DamageTrial : public UpdateTest, public testing::WithParamInterface<bool> {};

// On a folder that an update has filled, or on one that holds only what a start with updates off put there.
INSTANTIATE_TEST_SUITE_P(AfterAnUpdate, DamageTrial, testing::Bool());

TEST_P(DamageTrial, EveryDamageToTheDataFolderEndsInAWholeGameOrAPopUp) {
    ContentSet next = ContentSet::Numbered("2", 4);
    next.files["only/on/the/cdn"] = "downloaded";
    next.Publish(content / "cdn");
    Start(GetParam() ? "" : R"("UpdateFlag": false)");
    ASSERT_EQ(Outcome(), GetParam() ? "game 2 is whole" : "game 1 is whole");
    // The app is closed first, so that nothing writes to the folder while it is copied.
    app.reset();
    const TemporaryFolder kept;
    std::filesystem::copy(home.Path(), kept.Path(), std::filesystem::copy_options::recursive);

    // The empty name stands for the whole data folder. Folders end in a slash to tell them from
    // files: data/1 adds itself and "data/".
    std::set<std::string> targets{""};
    for (const std::string& file : ListFiles(Data(""))) {
        targets.insert(file);
        for (std::string folder = ParentFolder(file); folder != "." && !folder.empty(); folder = ParentFolder(folder))
            targets.insert(folder + "/");
    }
    using Damage = std::function<void(const std::string& path)>;
    const std::vector<std::pair<const char*, Damage>> toFiles = {
        {"removed", [](const std::string& path) { RemoveFile(path); }},
        {"emptied", [](const std::string& path) { WriteFile(path, ""); }},
        {"cut", [](const std::string& path) { WriteFile(path, ReadFile(path).substr(0, *FileSize(path) / 2)); }},
        {"garbled",
         [](const std::string& path) {
             std::string bytes = ReadFile(path);
             // Changes the middle third and keeps the size. A byte b becomes 7b + 1, which never
             // equals b modulo 256, because 6b + 1 is odd. A file of one byte has no middle third
             // and stays as it was.
             for (size_t i = bytes.size() / 3; i < bytes.size() * 2 / 3; ++i)
                 bytes[i] = static_cast<char>(bytes[i] * 7 + 1);
             WriteFile(path, bytes);
         }},
        {"made a folder",
         [](const std::string& path) {
             RemoveFile(path);
             // The file inside keeps the folder from being empty, so it cannot be removed like an
             // empty one.
             WriteFile(path + "/inner/file", "in the way");
         }},
    };
    const std::vector<std::pair<const char*, Damage>> toFolders = {
        {"removed", [](const std::string& path) { RemoveFolder(path); }},
        {"emptied",
         [](const std::string& path) {
             RemoveFolder(path);
             MakeFolders(path);
         }},
        {"made a file",
         [](const std::string& path) {
             RemoveFolder(path);
             // The slash at the end is dropped to get the name for the file that takes the
             // folder's place.
             WriteFile(path.substr(0, path.size() - 1), "in the way");
         }},
    };
    std::vector<std::string> popUps;
    for (const bool isUpdating : {true, false}) {
        for (const std::string& target : targets) {
            for (const auto& [how, damage] : target.empty() || target.ends_with('/') ? toFolders : toFiles) {
                // The app refuses to open then, and says why.
                if (target.empty() && how == std::string_view("made a file")) continue;
                const std::string what = fmt::format("{} {}, updates {}", target.empty() ? "the data folder" : target,
                                                     how, isUpdating ? "on" : "off");
                app.reset();
                RemoveFolder(home.Path());
                // Each trial starts from the same copy, so the damage of one does not add to that
                // of another.
                std::filesystem::copy(kept.Path(), home.Path(), std::filesystem::copy_options::recursive);
                damage(Data(target));
                Start(isUpdating ? "" : R"("UpdateFlag": false)");
                const std::string outcome = Outcome();
                // Pop-ups are allowed in the single trials but collected, so that the check at the
                // end can name all that occurred.
                if (outcome.ends_with("?")) popUps.push_back(what + ": " + PopupText());
                // With updates off either set may load, since a harmless damage leaves the
                // downloaded one usable. With updates on only version 2 will do.
                EXPECT_THAT(outcome, testing::AnyOf("game 2 is whole", "quit?", "retry?",
                                                    isUpdating ? "game 2 is whole" : "game 1 is whole"))
                    << what;
                Start();
                EXPECT_EQ(Outcome(), "game 2 is whole") << what << ", and then with updates on";
                log.Take(LogType::Exception);
            }
        }
    }
    // Left behind by an older client or a killed run.
    const std::vector<std::pair<std::string, std::string>> leftovers = {
        {"files.txt.bak", ""}, {"files.txt.bak", "Headers\nVersion:1"}, {".download/data/1", "begun"}};
    for (const auto& [name, bytes] : leftovers) {
        app.reset();
        RemoveFolder(home.Path());
        std::filesystem::copy(kept.Path(), home.Path(), std::filesystem::copy_options::recursive);
        WriteFile(Data(name), bytes);
        Start(R"("UpdateFlag": false)");
        const std::string outcome = Outcome();
        if (outcome.ends_with("?")) popUps.push_back(name + ": " + PopupText());
        EXPECT_THAT(outcome, testing::AnyOf("game 1 is whole", "game 2 is whole", "quit?", "retry?")) << name;
        Start();
        EXPECT_EQ(Outcome(), "game 2 is whole") << name;
    }
    // Not one costs the player a start.
    EXPECT_THAT(popUps, testing::IsEmpty());
}

// A careless publisher: the files of a new pack copied onto the web server one by one, in each order, while players
// start with a fresh home. Each start loads one whole set or ends in a pop-up, and once all is copied the new game
// comes.
TEST_F(UpdateTest, PublishingInAnyOrderEndsInAWholeGameOrAPopUp) {
    // The web server serves "current", a link to the folder of the update.
    const auto link = [&](const std::string& folder) {
        // A link cannot be created over an existing one, so it is made under another name and
        // renamed over the old. The served folder changes in one step, with no moment in which it
        // is missing.
        std::filesystem::create_symlink(folder, content / "web/next");
        RenameFile(content / "web/next", content / "web/current");
    };
    ContentSet::Numbered("2", 4).Publish(content / "web/2");
    link("2");
    ContentSet next = ContentSet::Numbered("3", 5);
    next.files["only/on/the/cdn"] = "downloaded";
    next.Publish(content / "cdn");
    const Nginx web(content / "web");
    const BackEnd backEnd({.cdnFolder = content / "cdn",
                           .packageConfigKey = setup.settings.packageConfigKey,
                           .cdnUrls = {web.Url() + "current/"}});
    // The app's own back end stays off. This one lives through all the restarts and gives the
    // address of the link, so the settings have to point to its ports.
    setup.serve = false;
    setup.settings.centerServerPort = std::to_string(backEnd.MainPort());
    setup.settings.packageConfigPort = std::to_string(backEnd.ConfigPort());
    setup.settings.timeService = "http://127.0.0.1:" + setup.settings.centerServerPort;
    // The app is closed before its home is removed, and the language is chosen again in the new
    // one. Every start is then a first install and cannot profit from earlier downloads.
    const auto startAfresh = [&] {
        app.reset();
        RemoveFolder(home.Path());
        ChooseLanguageIn(home.Path());
        Launch();
        return Outcome();
    };
    ASSERT_EQ(startAfresh(), "game 2 is whole");

    // As the README has it: into a folder of its own, and then the link. Every start meanwhile finds one update.
    for (const std::string& name : ListFiles(content / "cdn")) {
        // The link still leads to folder 2, so these files are not served yet and a start must not
        // notice them.
        WriteFile(content / ("web/3/" + name), ReadFile(content / ("cdn/" + name)));
        EXPECT_EQ(startAfresh(), "game 2 is whole") << "after " << name;
    }
    link("3");
    EXPECT_EQ(startAfresh(), "game 3 is whole");

    // Into the served folder, file by file: a start meanwhile may have to give up.
    std::vector<std::string> names = ListFiles(content / "cdn");
    const auto list = std::ranges::find(names, "files.txt");
    // Moves the list to the end and keeps the rest in order: a, files.txt, b becomes a, b,
    // files.txt.
    std::rotate(list, list + 1, names.end());
    std::vector<std::vector<std::string>> orders = {names, names};
    // Turning the reversed range by one brings the last name to the front: a, b, files.txt becomes
    // files.txt, a, b.
    std::rotate(orders[1].rbegin(), orders[1].rbegin() + 1, orders[1].rend());  // the list first
    std::ranges::reverse(orders.emplace_back(names));                           // the list first, the rest reversed
    for (const std::vector<std::string>& order : orders) {
        RemoveFolder(content / "web/2");
        // Each order starts from a whole version 2, since the round before has left version 3 in
        // the folder.
        ContentSet::Numbered("2", 4).Publish(content / "web/2");
        link("2");
        for (const std::string& name : order) {
            ReplaceFile(content / ("web/2/" + name), ReadFile(content / ("cdn/" + name)));
            const std::string outcome = startAfresh();
            Log::Info("a start after {} was copied: {} {}", name, outcome, outcome.ends_with("?") ? PopupText() : "");
            // Halfway through the copying either version may load, or the start may give up. What
            // must not happen is a game that reports anything else, such as a mixture.
            EXPECT_THAT(outcome, testing::AnyOf("game 2 is whole", "game 3 is whole", "quit?", "retry?"))
                << "after " << name << " of " << testing::PrintToString(order);
        }
        EXPECT_EQ(startAfresh(), "game 3 is whole") << testing::PrintToString(order);
    }
}

TEST_F(UpdateTest, OnlyThePhonesQuitTellsTheGame) {
    for (const int expected : {1, 0}) {
        Start();
        ASSERT_EQ(Outcome(), "game 2 is whole");
        // In the second round the game quits itself before the app is closed, and then neither its
        // panels nor its network may report a shutdown.
        if (expected == 0) LuaHelper::GetGameManager()->Quit();
        app.reset();
        EXPECT_EQ(log.Take(LogType::Log, "panels destroyed"), expected);
        EXPECT_EQ(log.Take(LogType::Log, "network unloaded"), expected);
        // Outcome has already taken the message of the start, so one found here would come from
        // the way out.
        EXPECT_EQ(log.Take(LogType::Log, "game "), 0);
    }
}

}  // namespace
}  // namespace helvon
