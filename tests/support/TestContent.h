#pragma once

#include <string>

#include "support/Paths.h"

namespace helvon {

// A small content source for a test: the real kit without its fonts, sounds and gallery, and a folder "game".
class TestContent {
public:
    TestContent();

    // The path counts from the source folder: "game/main.lua".
    void Write(const std::string& path, std::string_view text) const;
    // No World may exist meanwhile.
    void Pack(const std::string& cache = "") const;

    std::string Out() const { return folder_ / "out"; }
    std::string Packaged(const std::string& name = "") const { return Out() + "/packaged/" + name; }
    std::string Cdn(const std::string& name = "") const { return Out() + "/cdn/" + name; }

private:
    TemporaryFolder folder_;
};

}  // namespace helvon
