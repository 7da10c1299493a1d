/*
 * Orders keys by comparing their conditions place by place. AddItems gathers the parallel lists
 * into one item per key and hands them to Sort, which returns just the keys.
 */
#include "uitoolkit/lists/ZuSortTool.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"

namespace helvon {
namespace {

bool ComesFirst(const SortToolItem& a, const SortToolItem& b) {
    for (size_t i = 0; i < a.m_Condition.size(); ++i) {
        const int x = std::max(0, a.m_Condition[i]);
        const int y = std::max(0, b.m_Condition[i]);
        // Conditions 2, 0, 5 and 2, 0, 1 tie: the first place is equal and the second is 0 in
        // both, so the third is not read. Against 2, 3 the 0 comes first.
        if (x != y || x == 0) return x < y;
    }
    return false;
}

}  // namespace

std::vector<std::string> ZuSortTool::Sort(std::vector<SortToolItem> items) {
    // std::sort is not stable, so tied keys may come out in any order.
    std::sort(items.begin(), items.end(), &ComesFirst);
    std::vector<std::string> keys;
    for (SortToolItem& item : items) keys.push_back(std::move(item.m_Key));
    return keys;
}

std::vector<std::string> ZuSortTool::AddItems(const std::vector<std::string>& keys, const Conditions& first,
                                              const Conditions& second, const Conditions& third,
                                              const Conditions& fourth, const Conditions& fifth) {
    std::vector<SortToolItem> items;
    for (int i = 0; i < Count(keys); ++i) {
        items.push_back({keys[i], {At(first, i), At(second, i), At(third, i), At(fourth, i), At(fifth, i)}});
    }
    return Sort(std::move(items));
}

REFLECT(SortToolItem) {
    type.field("m_Key", &SortToolItem::m_Key, Lua).field("m_Condition", &SortToolItem::m_Condition, Lua);
}

REFLECT(ZuSortTool) {
    type.method("AddItems", &ZuSortTool::AddItems, Lua).method("Sort", &ZuSortTool::Sort, Lua);
}

}  // namespace helvon
