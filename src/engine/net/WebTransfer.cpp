/*
 * Sets up one libcurl handle for a query and gathers the answer through callbacks. The constructor
 * sets the options, the headers and the body, if there is one. While a session runs the handle,
 * OnHeader and OnBody fill the reply, and OnSend and OnSeek feed the request body. Traffic in
 * either direction renews lastHeard_, from which HasTimedOut measures the silence. End or Fail
 * closes the transfer, and TakeReply then moves the reply out.
 */
#include "engine/net/WebTransfer.h"

#include <curl/curl.h>

#include <chrono>

#include "engine/core/Strings.h"

namespace helvon {
namespace {

// 256 << 20 is 268,435,456 bytes, or 256 MiB. A body that goes to a sink is not held to it.
constexpr size_t kLargestBodyInMemory = 256 << 20;
constexpr long kReceiveBufferBytes = 256 << 10;
constexpr long kMostRedirects = 32;
constexpr int kFirstErrorStatus = 400;

// A server keeps its own time, whatever the engine's clocks are set to.
double MachineSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool IsLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1") || url.starts_with("http://localhost");
}

}  // namespace

WebTransfer::WebTransfer(WebQuery query)
    : query_(std::move(query)),
      curlError_(CURL_ERROR_SIZE, '\0'),
      lastHeard_(MachineSeconds()),
      headers_(nullptr, &curl_slist_free_all),
      handle_(curl_easy_init(), &curl_easy_cleanup) {
    CURL* curl = handle_.get();
    // libcurl copies the string, so the temporary may go at the end of this line.
    curl_easy_setopt(curl, CURLOPT_URL, EscapeUrl(query_.url).c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // File is left out here, so no server can redirect a request to a local file.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Otherwise dropping a transfer waits for its name lookup.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    // libcurl writes into this buffer, so it must have CURL_ERROR_SIZE bytes and keep its place as
    // long as the handle lives.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, curlError_.data());
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    if (IsLoopback(query_.url)) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    SetHeaders();
    if (query_.body) SetBody();
}

void WebTransfer::SetHeaders() {
    // The empty one keeps libcurl from asking the server's leave before a large body.
    headers_.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : query_.headers) {
        const std::string line = fmt::format("{}: {}", name, value);
        // A line break would begin another header line. Failing here, inside the constructor,
        // makes WebSession::Add keep the transfer from libcurl.
        if (line.find_first_of("\r\n") != std::string::npos) return Fail("A request header holds a line break");
        curl_slist_append(headers_.get(), line.c_str());
    }
    curl_easy_setopt(Handle(), CURLOPT_HTTPHEADER, headers_.get());
}

void WebTransfer::SetBody() {
    curl_easy_setopt(Handle(), CURLOPT_POST, 1L);
    // CURLOPT_POSTFIELDS is not set, so libcurl asks OnSend for the body piece by piece; the size
    // tells it how much to expect.
    curl_easy_setopt(Handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(query_.body->size()));
    curl_easy_setopt(Handle(), CURLOPT_READFUNCTION, &OnSend);
    curl_easy_setopt(Handle(), CURLOPT_READDATA, this);
    curl_easy_setopt(Handle(), CURLOPT_SEEKFUNCTION, &OnSeek);
    curl_easy_setopt(Handle(), CURLOPT_SEEKDATA, this);
}

bool WebTransfer::HasTimedOut() const {
    // This limits a gap, not the whole transfer: with a timeout of 10, a download may take minutes
    // as long as something arrives every 10 seconds.
    return query_.timeout > 0 && MachineSeconds() - lastHeard_ > query_.timeout;
}

float WebTransfer::Progress() const {
    curl_off_t received = 0;
    curl_off_t announced = 0;
    curl_easy_getinfo(Handle(), CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    // libcurl reports -1 for a length that the server did not announce, and progress then stays 0.
    // With 50 of 200 bytes received it is 0.25.
    return announced > 0 ? static_cast<float>(received) / static_cast<float>(announced) : 0;
}

void WebTransfer::End(int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    // To libcurl a 404 that arrives whole is a success, so the status has to be looked at first.
    // The error is then the status line, such as "HTTP/1.1 404 Not Found".
    if (reply_.status >= kFirstErrorStatus) return Fail(statusLine_);
    // The buffer has the more exact message, but libcurl may leave it empty; then the general text
    // for the code serves.
    if (code != CURLE_OK) return Fail(curlError_.front() ? curlError_.c_str() : curl_easy_strerror(code));
    ended_ = true;
}

void WebTransfer::Fail(std::string error) {
    // The exchange sets ended_ and tells what it was, so a later error neither replaces the first
    // one nor spoils a success.
    if (!std::exchange(ended_, true)) reply_.error = std::move(error);
}

// libcurl passes 1 for the unnamed size, here and in OnBody, so count is the number of bytes.
size_t WebTransfer::OnHeader(char* bytes, size_t, size_t count, void* self) {
    auto& transfer = *static_cast<WebTransfer*>(self);
    const std::string_view line = Trim({bytes, count});
    transfer.lastHeard_ = MachineSeconds();
    // Each response on the way through a redirect has its own status line. Clearing here leaves
    // just the headers of the last one.
    if (line.starts_with("HTTP/")) {
        long status = 0;
        curl_easy_getinfo(transfer.Handle(), CURLINFO_RESPONSE_CODE, &status);
        transfer.reply_.status = static_cast<int>(status);
        transfer.reply_.headers.Clear();
        transfer.statusLine_ = line;
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        transfer.reply_.headers.Set(ToLower(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1))));
    }
    return count;
}

size_t WebTransfer::OnBody(char* bytes, size_t, size_t count, void* self) {
    auto& transfer = *static_cast<WebTransfer*>(self);
    // An exception must not pass through libcurl's C code. Its message is kept first; the write
    // error that libcurl then reports to End comes second and is ignored.
    try {
        transfer.Receive({bytes, count});
        return count;
    } catch (const std::exception& error) {
        transfer.Fail(error.what());
        return CURL_WRITEFUNC_ERROR;
    }
}

void WebTransfer::Receive(std::string_view piece) {
    lastHeard_ = MachineSeconds();
    // A sink gets no error pages: the first piece of one ends the transfer, with the status line
    // as the error.
    if (query_.sink && reply_.status >= kFirstErrorStatus) throw Error(statusLine_);
    if (query_.sink) return query_.sink(piece);
    if (reply_.body.size() + piece.size() > kLargestBodyInMemory) throw Error("The answer is too large");
    reply_.body += piece;
}

size_t WebTransfer::OnSend(char* bytes, size_t, size_t room, void* self) {
    auto& transfer = *static_cast<WebTransfer*>(self);
    // The copy stops at the body's end. With room for 4, a body of 10 bytes goes out as 4, 4 and
    // 2, and a further call would give 0, the sign for the end.
    const size_t count = transfer.query_.body->copy(bytes, room, transfer.sent_);
    transfer.sent_ += count;
    transfer.lastHeard_ = MachineSeconds();
    return count;
}

// A redirect, or a kept connection that turns out dead, has the body sent again.
int WebTransfer::OnSeek(void* self, int64_t offset, int) {
    // libcurl counts the offset from the start of the body, so 0 makes OnSend begin again.
    static_cast<WebTransfer*>(self)->sent_ = static_cast<size_t>(offset);
    return CURL_SEEKFUNC_OK;
}

}  // namespace helvon
