#pragma once

// The content compiler. The kit (SOURCE/kit/compile.lua) runs the content's Lua and gives a plan; this bakes the
// plan's assets, writes the bundles, and proves them by loading every asset and building every scene. The same source
// gives the same bytes. See docs/content.md.

#include <string>

namespace helvon {

struct PackOptions {
    std::string source;
    std::string out;
    std::string cache;  // A folder that keeps pictures and sounds between runs; none when empty.
};

// The resource version of a half, which follows its file list: "Res.txt" holds it.
std::string VersionOfFileList(const std::string& list);

// Replaces OUT/packaged and OUT/cdn. For wrong content it throws an Error that names file and line, and leaves them
// as they were. It makes a World of its own, so none may exist.
void Pack(const PackOptions& options);

}  // namespace helvon
