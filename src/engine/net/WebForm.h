#pragma once

#include <string>
#include <vector>

#include "engine/net/WebQuery.h"
#include "engine/reflect/Object.h"

namespace helvon {

// The fields of a POST. They go URL-encoded, or as multipart form data once a file is among them.
class WebForm : public Object {
public:
    void AddField(std::string name, std::string value);
    void AddBinaryData(std::string name, std::string bytes, std::string fileName, std::string mimeType);

    WebQuery PostTo(std::string url) const;

private:
    struct Entry {
        std::string name;
        std::string value;
        std::string fileName;
        std::string mimeType;  // Empty for a plain field.
    };

    std::string Encoded() const;
    std::string Multipart(const std::string& boundary) const;

    std::vector<Entry> entries_;
};

}  // namespace helvon
