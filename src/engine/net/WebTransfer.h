/*
 * Holds the handle, the buffers and the callbacks of a single transfer. A WebSession runs the
 * handle, calls End with libcurl's result or Fail for a reason of its own, and takes the reply
 * once HasEnded is true.
 */
#pragma once

#include <memory>

#include "engine/net/WebQuery.h"

struct curl_slist;

namespace helvon {

// One query on one libcurl handle, for a WebSession to run. Only its first ending counts.
class WebTransfer {
public:
    explicit WebTransfer(WebQuery query);
    // The handle keeps this object's address for its callbacks, so a transfer must not be copied
    // or moved.
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    void* Handle() const { return handle_.get(); }
    bool HasEnded() const { return ended_; }
    bool HasTimedOut() const;
    float Progress() const;

    void End(int curlCode);
    void Fail(std::string error);
    // Leaves a moved-from reply behind, so it is for one call, after the end.
    WebReply TakeReply() { return std::move(reply_); }

private:
    static size_t OnHeader(char* bytes, size_t, size_t count, void* self);
    static size_t OnBody(char* bytes, size_t, size_t count, void* self);
    static size_t OnSend(char* bytes, size_t, size_t room, void* self);
    static int OnSeek(void* self, int64_t offset, int);

    void SetHeaders();
    void SetBody();
    void Receive(std::string_view piece);

    WebQuery query_;
    WebReply reply_;
    std::string statusLine_;
    std::string curlError_;
    size_t sent_ = 0;
    double lastHeard_;
    bool ended_ = false;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_;
    // Declared last and so destroyed first, while the header list and the error buffer that it
    // points to still exist.
    std::unique_ptr<void, void (*)(void*)> handle_;
};

}  // namespace helvon
