/*
 * Collects form fields and turns them into a query whose body and Content-Type agree. An entry's
 * MIME type decides the format: one entry that has it switches the whole form to multipart.
 */
#include "engine/net/WebForm.h"

#include <algorithm>

#include "engine/core/Digest.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Reflect.h"

namespace helvon {

void WebForm::AddField(std::string name, std::string value) {
    entries_.push_back({std::move(name), std::move(value)});
}

void WebForm::AddBinaryData(std::string name, std::string bytes, std::string fileName, std::string mimeType) {
    // A field "photo" without a file name is sent as "photo.dat".
    if (fileName.empty()) fileName = name + ".dat";
    // Must not stay empty, as an empty type marks a plain field.
    if (mimeType.empty()) mimeType = "application/octet-stream";
    entries_.push_back({std::move(name), std::move(bytes), std::move(fileName), std::move(mimeType)});
}

WebQuery WebForm::PostTo(std::string url) const {
    // True for a form without entries too, which is sent with an empty URL-encoded body.
    if (std::all_of(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.mimeType.empty(); })) {
        return {std::move(url), Encoded(), {{"Content-Type", "application/x-www-form-urlencoded"}}};
    }
    // No content holds its own digest.
    const std::string boundary = Md5::Of(Multipart(""));
    return {std::move(url), Multipart(boundary), {{"Content-Type", "multipart/form-data; boundary=" + boundary}}};
}

std::string WebForm::Encoded() const {
    std::vector<std::string> pairs;
    for (const Entry& entry : entries_) pairs.push_back(UrlEncode(entry.name) + "=" + UrlEncode(entry.value));
    return Join(pairs, "&");
}

std::string WebForm::Multipart(const std::string& boundary) const {
    std::string body;
    for (const Entry& entry : entries_) {
        // Encoding keeps a quote or line break in the name from ending the header early.
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, UrlEncode(entry.name));
        if (!entry.mimeType.empty()) {
            body += fmt::format("; filename=\"{}\"\r\nContent-Type: {}", UrlEncode(entry.fileName), entry.mimeType);
        }
        // The value goes in raw, so the boundary must not occur in it.
        body += "\r\n\r\n" + entry.value + "\r\n";
    }
    // The two extra dashes mark the end of the last part.
    return body + "--" + boundary + "--\r\n";
}

REFLECT(WebForm, Object) {
    type.constructor<>()
        .method("AddField", &WebForm::AddField, Lua)
        .extension(
            "AddField",
            [](WebForm& form, std::string name, int64_t value) {
                // Lets scripts pass an integer: 7 is stored as "7".
                form.AddField(std::move(name), std::to_string(value));
            },
            Lua)
        .method("AddBinaryData", &WebForm::AddBinaryData, Lua)
        .defaults(std::string(), std::string());
}

}  // namespace helvon
