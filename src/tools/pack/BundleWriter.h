#pragma once

#include <map>
#include <string>

#include "engine/assets/BundleIndex.h"

namespace helvon {

class BundleWriter {
public:
    explicit BundleWriter(std::string name);

    void Add(BundleIndex::Entry entry, std::string bytes);
    // Stores the description as JSON, and notes the assets that it refers to.
    void AddDescribed(BundleIndex::Entry entry, const Value& description);

    // The downloadable bundles that its assets refer to.
    std::vector<std::string> Dependencies() const;
    std::string Finish();

private:
    BundleIndex index_;
    std::map<std::string, std::string> files_;
};

}  // namespace helvon
