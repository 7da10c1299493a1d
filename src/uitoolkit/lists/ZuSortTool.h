#pragma once

#include <array>
#include <string>
#include <vector>

namespace helvon {

struct SortToolItem {
    std::string m_Key;
    std::array<int, 5> m_Condition{};  // One that is not above 0 counts as 0.
};

// Sorts keys by up to five numbers each, smallest first. Two keys that both have a 0 in some place are equal from there
// on.
struct ZuSortTool {
    using Conditions = std::vector<int>;

    static std::vector<std::string> Sort(std::vector<SortToolItem> items);
    // Each list of conditions has one entry for each key.
    static std::vector<std::string> AddItems(const std::vector<std::string>& keys, const Conditions& first,
                                             const Conditions& second, const Conditions& third,
                                             const Conditions& fourth, const Conditions& fifth);
};

}  // namespace helvon
