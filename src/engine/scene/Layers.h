#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace helvon {

// Every object is on one layer. Cameras and ray casts choose layers by a mask, with bit n for layer n.
struct Layers {
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kUI = 5;
    static constexpr int kEverything = -1;

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // These two throw for an unknown name.
    static int Require(std::string_view name);
    static int GetMask(const std::vector<std::string>& names);

    static constexpr bool InMask(int layer, int mask) { return (static_cast<unsigned>(mask) >> layer & 1U) != 0; }
};

}  // namespace helvon
