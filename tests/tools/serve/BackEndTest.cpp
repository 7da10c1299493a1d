/*
 * Starts back ends on this machine and talks to them as a client does, with HTTP requests and with
 * frames over a plain socket. The fixture's back end serves a temporary CDN folder, and the tests
 * ask it for its ports instead of assuming numbers. HTTP answers come through Get, and
 * Configuration also decrypts the one that describes an update. One test puts Nginx in front of a
 * second back end to see that the configuration follows what is really served.
 */
#include "tools/serve/BackEnd.h"

#include <filesystem>

#include "engine/core/Cipher.h"
#include "engine/core/Clock.h"
#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/net/WebSession.h"
#include "engine/reflect/Json.h"
#include "support/ContentSet.h"
#include "support/Nginx.h"
#include "support/Paths.h"
#include "support/WorldTest.h"
#include "tools/pack/Pack.h"
#include "updater/manifest/ResourceData.h"

namespace helvon {
namespace {

using namespace std::string_literals;

class BackEndTest : public WorldTest {
protected:
    // Sixteen bytes, as AES with a 128-bit key needs.
    static constexpr const char* kKey = "0123456789abcdef";

    // Puts a slash before the target. Some callers pass one that begins with a slash as well, so
    // the back end must also answer a path with two.
    static WebReply Get(int port, std::string_view target) {
        return FetchBlocking({fmt::format("http://127.0.0.1:{}/{}", port, target)});
    }

    // The body is JSON, encrypted and then put into Base64, so it is undone in the opposite order.
    Value Configuration(std::string_view query) {
        const WebReply reply = Get(backEnd.ConfigPort(), fmt::format("/versioncontrol?{}", query));
        return ParseJson(AesDecrypt(Base64Decode(reply.body), kKey));
    }

    // TCP may deliver a frame in pieces, so this reads on until it has as many bytes as expected.
    // It asks for no more than that, which leaves the next frame for the next call.
    static void ExpectFrame(const Socket& socket, const std::string& frame) {
        std::string got(frame.size(), '\0');
        for (size_t have = 0; have < got.size();) {
            const size_t count = socket.Receive(&got[have], got.size() - have, {.seconds = 30});
            ASSERT_GT(count, 0);
            have += count;
        }
        EXPECT_EQ(got, frame);
    }

    // Comes before backEnd, whose initializer uses its path, and is therefore removed only after
    // the back end has ended.
    TemporaryFolder folder;
    BackEnd backEnd{{folder / "cdn", kKey}};
};

TEST_F(BackEndTest, TheConfigurationDescribesTheCdnFolder) {
    WriteFile(folder / "cdn/files.txt", "abc");
    WriteFile(folder / "cdn/Res.txt", "7");
    WriteFile(folder / "secret", "x");
    const Value config = Configuration("package_name=a.b&choose_language=2&default_language=1");
    EXPECT_EQ(WriteJson(config["PackageNames"]), R"(["a.b"])");
    // The MD5 of "abc", the content given to files.txt above.
    EXPECT_EQ(config["FilesMD5"].AsString(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(config["ResVersion"].AsString(), "7");
    EXPECT_EQ(config["Languange"].AsInteger(), 2);
    EXPECT_EQ(FetchBlocking({config["CDNUpdateURL"].AsList()[0].AsString() + "files.txt?random=1"}).body, "abc");
    // Decoded, the path is cdn/../secret, a file that does exist one level above the CDN folder,
    // so 404 means that it was refused rather than not found.
    EXPECT_EQ(Get(backEnd.MainPort(), "cdn/%2e%2e/secret").status, 404);

    backEnd.Configure(R"({"ResVersion": "8"})");
    EXPECT_EQ(Configuration("")["ResVersion"].AsString(), "8");
    // Replaces the whole answer as it stands, without encryption, while Configure changes single
    // fields.
    backEnd.Override("versioncontrol", "junk");
    EXPECT_EQ(Get(backEnd.ConfigPort(), "versioncontrol").body, "junk");
}

TEST_F(BackEndTest, WithAWebServerOfItsOwnTheConfigurationDescribesWhatThatServes) {
    // Published as the README has it: each pack in a folder of its own, and a link to the one that is current.
    const auto publish = [&](const std::string& version) {
        // create_symlink fails when the name exists, so the name is cleared first.
        WriteFile(folder / "web/next", "");
        RemoveFile(folder / "web/next");
        for (const std::string& name : ListFiles(folder / "cdn"))
            WriteFile(folder / ("web/" + version + "/" + name), ReadFile(folder / ("cdn/" + name)));
        std::filesystem::create_symlink(version, folder / "web/next");
        // Renaming replaces the old link in one step, so a client finds either the old pack or the
        // new one, never a missing link.
        RenameFile(folder / "web/next", folder / "web/current");
    };
    ContentSet::Numbered("1", 3).Publish(folder / "cdn");
    publish("1");
    const Nginx web(folder / "web");
    // The address ends in a slash because file names are appended to it directly.
    const BackEnd served({.cdnFolder = folder / "cdn", .packageConfigKey = kKey, .cdnUrls = {web.Url() + "current/"}});
    const auto configuration = [&] {
        return ParseJson(AesDecrypt(Base64Decode(Get(served.ConfigPort(), "versioncontrol").body), kKey));
    };
    // The version that a client which follows the configuration finds, with the list and every file of it as the
    // configuration and the list say; nothing when it would not.
    const auto found = [&] {
        const Value config = configuration();
        const std::string base = config["CDNUpdateURL"].AsList().at(0).AsString();
        const std::string list = FetchBlocking({base + "files.txt"}).body;
        bool isWhole = Md5::Of(list) == config["FilesMD5"].AsString() && config["UpdateFlag"].AsBool();
        for (const auto& [name, data] : ResourceData::GetResourceDataByFile(list))
            isWhole = isWhole && Md5::Of(FetchBlocking({base + name}).body) == data.MD5;
        return isWhole ? config["ResVersion"].AsString() : "";
    };
    const std::string first = VersionOfFileList(ReadFile(folder / "cdn/files.txt"));
    EXPECT_EQ(found(), first);

    // A new pack, and then its copy: each start meanwhile finds one whole update.
    ContentSet::Numbered("2", 4).Publish(folder / "cdn");
    // The CDN folder already holds the second pack, but Nginx still serves the first. A
    // configuration made from the folder would name a checksum that the served list does not have.
    EXPECT_EQ(found(), first);
    publish("2");
    EXPECT_EQ(found(), VersionOfFileList(ReadFile(folder / "cdn/files.txt")));

    // With nothing served there is nothing to describe, so the configuration must offer no update.
    RemoveFile(folder / "web/current");
    EXPECT_FALSE(configuration()["UpdateFlag"].AsBool());
}

TEST_F(BackEndTest, TakesReportsAndAnswersLookUps) {
    Get(backEnd.ConfigPort(), "/clientRunningRecord?recordPoint=2&pointParam=7-3");
    Get(backEnd.ConfigPort(), "/md5error?md5url=http%3A%2F%2Fa%2Fb");
    EXPECT_THAT(backEnd.Points(), testing::ElementsAre("2/7-3"));
    EXPECT_EQ(backEnd.Requests("md5error").at(0).at("md5url"), "http://a/b");

    EXPECT_EQ(ParseJson(Get(backEnd.MainPort(), "lumetAccount?tokenkey=t").body)["ErrorNo"].AsInteger(), 0);
    EXPECT_NE(ParseJson(Get(backEnd.MainPort(), "lumetAccount?tokenkey=").body)["ErrorNo"].AsInteger(), 0);
    const std::string time = Get(backEnd.MainPort(), "cgi-bin/gts/time5a.pr?a=1").body;
    // The answer is "0=" and then milliseconds. A number that cannot be read becomes 0 and fails.
    EXPECT_NEAR(ParseDouble(time.substr(2)).value_or(0) / 1000, std::time(nullptr), 3600);
}

TEST_F(BackEndTest, TellsTheTimeOfTheClockThatItIsGiven) {
    const auto told = [&] { return Get(backEnd.MainPort(), "cgi-bin/gts/time5a.pr?a=1").body; };
    Clock stepped(Clock::Mode::Stepped);
    // The function refers to a local clock while backEnd outlives this test's body, so it has to
    // be taken back before the end.
    backEnd.TellTimeBy([&stepped] { return stepped.UnixMilliseconds(); });
    EXPECT_EQ(told(), "0=1799064000000");  // Monday 2027-01-04 at noon, UTC.
    stepped.SetUnixMilliseconds(stepped.UnixMilliseconds() + 3 * 86'400'000);
    stepped.BeginFrame(0.5);
    // Three days are 259,200,000 ms, and the frame of half a second adds 500.
    EXPECT_EQ(told(), "0=1799323200500");

    backEnd.TellTimeBy(nullptr);
    EXPECT_NEAR(ParseDouble(told().substr(2)).value_or(0) / 1000, std::time(nullptr), 3600);
}

TEST_F(BackEndTest, RefusesAPortThatIsTaken) {
    EXPECT_THAT(ErrorOf([&] { BackEnd({.mainPort = backEnd.MainPort()}); }),
                testing::HasSubstr("cannot listen on port"));
}

// A frame starts with its length in two bytes, low byte first, not counting those two. Texts have
// a length of two bytes on the way in and four on the way out. The suffix s keeps the zero bytes
// in the literals.
TEST_F(BackEndTest, TheGameServerEchoesChatsAndPassesMovesOn) {
    const Socket ann = Socket::Connect("127.0.0.1", backEnd.GamePort(), {});
    // Stops in the middle of a length: the 3 is sent here and its high byte begins the next send,
    // which also carries a whole second frame. The server has to join and split them. The 13 is 2
    // + 4 + 2 + 3 + 2.
    ann.Send("\x0d\0\4\0Echo\3"s, {});
    ann.Send("\0A.Bxy\x0b\0\4\0Join\3\0Ann"s, {});
    ExpectFrame(ann, "\x09\0\3\0\0\0A.Bxy"s);
    ExpectFrame(ann, "\x20\0\x11\0\0\0Network.OnWelcome\3\0\0\0Ann\1\0\0\0"s);
    // The literal is in two parts because \0 followed directly by the digit 2 would be read as one
    // octal escape.
    ann.Send(
        "\x0f\0\4\0Move\7\0"
        "2 1 0 3"s,
        {});
    ExpectFrame(ann,
                "\x25\0\x0f\0\0\0Network.OnMoved\3\0\0\0Ann\7\0\0\0"
                "2 1 0 3"s);

    const Socket guest = Socket::Connect("127.0.0.1", backEnd.GamePort(), {});
    // This client never sent Join, so its chat reaches Ann under the name Guest.
    guest.Send("\x0a\0\4\0Chat\2\0hi"s, {});
    ExpectFrame(ann, "\x21\0\x0e\0\0\0Network.OnChat\5\0\0\0Guest\2\0\0\0hi"s);
}

}  // namespace
}  // namespace helvon
