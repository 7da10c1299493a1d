#include <gmock/gmock.h>

#include <future>

#include "engine/core/Files.h"
#include "support/Nginx.h"
#include "support/ScriptedServer.h"
#include "updater/download/IZuWebClient.h"
#include "updater/download/MyWebClient.h"

namespace helvon {
namespace {

using testing::HasSubstr;
using Script = std::function<void(const Exchange&)>;

constexpr int64_t kMegabyte = 1 << 20;

class WebClientTest : public testing::TestWithParam<WebClientType> {
protected:
    ZuDownloadResult Download(const std::string& url, int64_t length = 5) {
        std::promise<ZuDownloadResult> result;
        std::atomic<int64_t> reported = 0;
        const auto client = IZuWebClient::Create(GetParam());
        client->TimeOut = client->ReadWriteTimeOut = timeOut;
        client->DownloadProgressChanged = [&](IZuWebClient& sender, const ZuDownloadProgressChangedEventArgs& e) {
            EXPECT_EQ(&sender, client.get());
            EXPECT_GE(e.BytesReceived, reported) << "each report counts from the start of the body";
            EXPECT_EQ(e.TotalBytesToReceive, length);
            reported = e.BytesReceived;
        };
        client->DownloadFileCompleted = [&](ZuDownloadResult done) { result.set_value(std::move(done)); };
        client->DownloadFileAsync(url, file, length);
        ZuDownloadResult done = result.get_future().get();
        EXPECT_EQ(done.downByte, reported);
        return done;
    }

    ZuDownloadResult DownloadFrom(Script script) { return Download(ScriptedServer(std::move(script)).Url("f")); }

    static Script Raw(std::string reply) {
        return [reply = std::move(reply)](const Exchange& exchange) {
            exchange.Send(reply);
            exchange.HangUp();
        };
    }

    TemporaryFolder folder;
    std::string file = folder / "new/folder/file";
    int timeOut = 60'000;
};

TEST(MyWebClient, AsksTheServerToCloseTheConnectionUnlessToldToKeepIt) {
    std::mutex mutex;
    std::vector<std::string> heads;
    const ScriptedServer server([&](const Exchange& exchange) {
        const std::scoped_lock lock(mutex);
        heads.push_back(exchange.head);
        exchange.Answer("ok");
    });
    MyWebClient client;
    client.TimeOut = client.ReadWriteTimeout = 10'000;
    std::string bodies;
    const auto sink = [&](std::string_view piece) { bodies += piece; };
    client.DownloadFile(server.Url("f"), sink, {});
    client.KeepAlive = true;
    client.DownloadFile(server.Url("f"), sink, {});
    EXPECT_EQ(bodies, "okok");
    const std::scoped_lock lock(mutex);
    ASSERT_EQ(heads.size(), 2U);
    EXPECT_THAT(heads[0], HasSubstr("Connection: close"));
    EXPECT_THAT(heads[1], HasSubstr("Connection: keep-alive"));
}

INSTANTIATE_TEST_SUITE_P(Both, WebClientTest,
                         testing::Values(WebClientType::KwWebClient, WebClientType::DerivedWebClient));

TEST_P(WebClientTest, FetchesFromARealServer) {
    WriteFile(folder / "www/界 面.bin", std::string(1'000'000, 'a'));
    WriteFile(folder / "www/empty", "");
    const Nginx nginx(folder / "www");

    EXPECT_THAT(Download(nginx.Url() + "missing").error, HasSubstr("404"));
    EXPECT_FALSE(FileExists(file));

    const ZuDownloadResult large = Download(nginx.Url() + "界 面.bin?v=1", 1'000'000);
    EXPECT_EQ(large.error, "");
    EXPECT_EQ(large.md5, "7707d6ae4e027c70eea2a935c2296f21");
    EXPECT_TRUE(ReadFile(file) == std::string(1'000'000, 'a'));

    EXPECT_EQ(Download(nginx.Url() + "empty", 0).error, "");
    EXPECT_EQ(FileSize(file), 0);
}

TEST_P(WebClientTest, FailsOnCutStalledAndEndlessReplies) {
    EXPECT_NE(Download(DeadUrl()).error, "");
    EXPECT_NE(DownloadFrom(Raw("")).error, "");
    EXPECT_NE(DownloadFrom(Raw("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nabc")).error, "");

    for (const std::string start :
         {"HTTP/1.1 200 OK\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 2000000000\r\n\r\n",
          "HTTP/1.1 500 Oops\r\nContent-Length: 2000000000\r\n\r\n", "HTTP/1.1 200 OK\r\nEndless: "}) {
        const ZuDownloadResult endless = DownloadFrom([&](const Exchange& exchange) {
            exchange.Send(start);
            exchange.Flood();
        });
        EXPECT_NE(endless.error, "") << start;
        EXPECT_LE(FileSize(file).value_or(0), 16 * kMegabyte + 5);
    }
    EXPECT_NE(DownloadFrom([](const Exchange& exchange) {
                  exchange.Send("HTTP/1.1 200 OK\r\n");
                  for (int i = 0;; ++i) exchange.Send(fmt::format("Field{}: {:0100}\r\n", i, i));
              }).error,
              "");

    timeOut = 100;
    EXPECT_THAT(DownloadFrom([](const Exchange& exchange) {
                    exchange.Send("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nabc");
                    exchange.Stall();
                }).error,
                testing::ContainsRegex("time(d )?out"));
}

TEST_P(WebClientTest, ReportsAFullDisk) {
    file = "/dev/full";
    EXPECT_THAT(DownloadFrom([](const Exchange& exchange) { exchange.Answer("hello"); }).error,
                HasSubstr("No space left"));
}

TEST_P(WebClientTest, ClosingBreaksOffAStalledDownload) {
    std::promise<void> asked;
    const ScriptedServer server([&](const Exchange& exchange) {
        asked.set_value();
        exchange.Stall();
    });
    std::vector<std::string> errors;
    const auto client = IZuWebClient::Create(GetParam());
    client->DownloadFileCompleted = [&](const ZuDownloadResult& result) { errors.push_back(result.error); };
    client->DownloadFileAsync(server.Url(), file, 5);
    asked.get_future().wait();
    EXPECT_ANY_THROW(client->DownloadFileAsync(server.Url(), file, 5));
    client->Close();
    client->Close();
    EXPECT_THAT(errors, testing::ElementsAre(testing::Ne("")));
}

class SocketClientTest : public WebClientTest {};
INSTANTIATE_TEST_SUITE_P(Only, SocketClientTest, testing::Values(WebClientType::KwWebClient));

TEST_P(SocketClientTest, SendsAFixedRequestAndTakesAReplyInAnyPieces) {
    const ScriptedServer server([](const Exchange& exchange) {
        EXPECT_EQ(exchange.head, "GET /a%20b?v=1 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n");
        for (const char byte : std::string_view("HTTP/1.1 200 OK\r\ncontent-LENGTH: 5\r\n\r\nhello, and more"))
            exchange.Send({&byte, 1});
    });
    EXPECT_EQ(Download(server.Url("a b?v=1")).error, "");
    EXPECT_EQ(ReadFile(file), "hello");
}

TEST_P(SocketClientTest, NamesWhatIsWrongWithAReply) {
    const std::pair<std::string, const char*> cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-", "receive data error"},
        {"HTTP/1.1 200 OK\nContent-Length: 0\r\n\r\n", "incorrect response header"},
        {"HTTP/1.1 200 OK\rx", "incorrect response header"},
        {"HTTP/1.1 200 OK\r\nno colon\r\n\r\n", "incorrect response header:no colon"},
        {"HTTP/1.1 200 OK\r\nA: " + std::string(65536, 'a'), "incorrect response header"},
        {"HTTP/1.1 200 OK\r\nContent-Length: five\r\n\r\n", "incorrect content-length"},
        {"HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", "incorrect content-length"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nabc", "receive error"},
        {"HTTP/1.1 302 Found\r\nLocation: /f\r\n\r\n", "http error:302"},
    };
    for (const auto& [reply, error] : cases) EXPECT_EQ(DownloadFrom(Raw(reply)).error, error) << reply.substr(0, 60);
}

class SystemClientTest : public WebClientTest {};
INSTANTIATE_TEST_SUITE_P(Only, SystemClientTest, testing::Values(WebClientType::DerivedWebClient));

TEST_P(SystemClientTest, RefusesACertificateThatNobodySigned) {
    WriteFile(folder / "www/f", "hello");
    const Nginx nginx(folder / "www", true);
    EXPECT_THAT(Download(nginx.Url() + "f").error, HasSubstr("certificate"));
    EXPECT_FALSE(FileExists(file));
}

}  // namespace
}  // namespace helvon
