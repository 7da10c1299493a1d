/*
 * Sends requests to a server scripted within the test and checks what comes back. For most targets
 * the script echoes the head and body it received, so the text of a response shows what was really
 * sent; a few targets stall, redirect or fail instead. Complete steps the world until its request
 * is done, while tests that need several requests open at once call Send themselves.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Files.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebSession.h"
#include "support/Paths.h"
#include "support/ScriptedServer.h"
#include "support/WorldTest.h"

namespace helvon {
namespace {

using testing::HasSubstr;

class WebRequestTest : public WorldTest {
protected:
    static void Script(const Exchange& exchange) {
        if (exchange.target == "/stall") exchange.Stall();
        if (exchange.target == "/missing") return exchange.Answer("gone", "404 Not Found");
        // The status text carries the Location header with it. A 307 makes the client repeat the
        // method and body at the new target.
        if (exchange.target == "/moved") return exchange.Answer("", "307 Moved\r\nLocation: /there");
        if (exchange.target == "/local") return exchange.Answer("", "302 Found\r\nLocation: file:///etc/passwd");
        if (exchange.target == "/quit") {
            World::RequestQuit();
            exchange.Stall();
        }
        exchange.Answer(exchange.head + exchange.body);
    }

    std::shared_ptr<WebRequest> Complete(WebQuery query) {
        auto request = WebRequest::Send(std::move(query));
        // Even a request that is bound to fail reports it in a later step, not from within Send.
        EXPECT_FALSE(request->IsDone());
        EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }));
        return request;
    }

    ScriptedServer server{&Script};
};

TEST_F(WebRequestTest, SendsBodiesHeadersAndForms) {
    EXPECT_THAT(Complete({server.Url("a?b=c")})->Text(), testing::StartsWith("GET /a?b=c HTTP/1.1"));

    // The length is given because the body holds a zero byte, at which a plain literal would end.
    const auto posted = Complete({server.Url("moved"), std::string("x\0y", 3), {{"X-Token", "7"}}});
    EXPECT_THAT(posted->Text(), testing::AllOf(HasSubstr("POST /there"), HasSubstr("X-Token: 7\r\n")));
    EXPECT_TRUE(posted->Bytes().ends_with(std::string("\r\nx\0y", 5)));

    WebForm form;
    form.AddField("who", "a&b c");
    EXPECT_THAT(Complete(form.PostTo(server.Url()))->Text(), testing::EndsWith("\r\n\r\nwho=a%26b%20c"));
    // With binary data the same form goes out as multipart instead of the urlencoded body above.
    form.AddBinaryData("shot", "PNG", "a.png", "image/png");
    EXPECT_THAT(Complete(form.PostTo(server.Url()))->Text(),
                HasSubstr("name=\"shot\"; filename=\"a.png\"\r\nContent-Type: image/png\r\n\r\nPNG\r\n--"));
}

TEST_F(WebRequestTest, ReadsLocalFiles) {
    const TemporaryFolder folder;
    // The space and the # need escaping in a URL, and Text leaves out the byte order mark.
    WriteFile(folder / "a b#.txt", "\xEF\xBB\xBFhello");
    EXPECT_EQ(Complete({FileUrl(folder / "a b#.txt")})->Text(), "hello");
    EXPECT_NE(Complete({FileUrl(folder / "none")})->Failure(), "");
}

TEST_F(WebRequestTest, SaysWhyItFailed) {
    const auto missing = Complete({server.Url("missing")});
    EXPECT_EQ(missing->Failure(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(missing->Text(), "gone");
    EXPECT_EQ(Complete({.url = server.Url("stall"), .timeout = 0.1})->Failure(), "Request timeout");
    EXPECT_THAT(Complete({DeadUrl()})->Failure(), HasSubstr("connect"));
    EXPECT_THAT(Complete({server.Url("local")})->Failure(), HasSubstr("\"file\""));
    EXPECT_THAT(Complete({.url = server.Url(), .headers = {{"A", "b\r\nC: d"}}})->Failure(), HasSubstr("line break"));
}

TEST_F(WebRequestTest, OrderedRequestsWaitOnlyForEachOther) {
    const auto stalled = WebRequest::Send({.url = server.Url("stall"), .inOrder = true});
    const auto second = WebRequest::Send({.url = server.Url("second"), .inOrder = true});
    EXPECT_EQ(Complete({server.Url("free")})->Failure(), "");
    // A request sent later has already completed, so the second is held back by the stalled one
    // and not by a lack of time.
    EXPECT_THAT(server.Targets(), testing::Not(testing::Contains("/second")));
    stalled->Abort();
    EXPECT_TRUE(StepUntil([&] { return second->IsDone(); }));
    EXPECT_EQ(second->Failure(), "");
    EXPECT_EQ(stalled->Failure(), "Request aborted");
}

TEST_F(WebRequestTest, QuittingEndsRequestsThatWouldNeverEnd) {
    WebRequest::Get(server.Url("stall"));
    EXPECT_EQ(FetchBlocking({server.Url("quit")}).error, "Request aborted");
}

}  // namespace
}  // namespace helvon
