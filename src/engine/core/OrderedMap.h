/*
 * Keeps the entries in a list, which holds the order, and a hash index from each key to its place
 * in the list, which finds it without a walk. Each change goes to both, so the two hold the same
 * keys. List nodes do not move, which is why references and the iterators in the index survive the
 * adding and erasing of other entries.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Error.h"

namespace helvon {

// A map that is walked in the order of insertion. References to its values stay good until they are erased. To
// change the map during a walk, walk Keys().
template <class Key, class Mapped>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Mapped>;

    OrderedMap() = default;
    // A repeated key keeps its first place and takes its last value: {a:1, b:2, a:3} gives a:3,
    // b:2.
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }
    // The index holds iterators into its own list, so a copy is built anew; a memberwise copy
    // would point into the other map.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) Set(key, value);
    }
    // Moving a list keeps the iterators to its entries valid, so the moved index still fits.
    OrderedMap(OrderedMap&&) noexcept = default;
    // Taken by value, so one swap serves copy and move assignment alike, and the old entries end
    // with `other`.
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
        return *this;
    }

    Mapped* Find(const Key& key) {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    const Mapped* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const Key& key) const { return index_.contains(key); }

    Mapped& At(const Key& key) {
        if (Mapped* value = Find(key)) return *value;
        // Chosen at compile time, since formatting a key that fmt cannot print would not compile.
        if constexpr (fmt::is_formattable<Key>::value) throw Error("the map has no key \"{}\"", key);
        throw Error("the map has no such key");
    }
    const Mapped& At(const Key& key) const { return const_cast<OrderedMap*>(this)->At(key); }

    // Adds the entry unless the key is there already; says whether it did.
    bool Add(const Key& key, Mapped value) {
        if (Contains(key)) return false;
        Append(key, std::move(value));
        return true;
    }

    // A key that is there already keeps its place.
    Mapped& Set(const Key& key, Mapped value) {
        if (Mapped* held = Find(key)) return *held = std::move(value);
        return Append(key, std::move(value));
    }

    // Inserts a default value when the key is missing; Find looks without changing the map.
    Mapped& operator[](const Key& key) {
        Mapped* held = Find(key);
        return held ? *held : Append(key, Mapped());
    }

    bool Erase(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        // Taken out before the index node that holds it is destroyed.
        const auto entry = found->second;
        index_.erase(found);
        entries_.erase(entry);
        return true;
    }

    void Clear() {
        index_.clear();
        entries_.clear();
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(size());
        for (const Entry& entry : entries_) keys.push_back(entry.first);
        return keys;
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    // The key must be absent: emplace would leave the index at the old entry while the list gained
    // a second one.
    Mapped& Append(const Key& key, Mapped value) {
        entries_.emplace_back(key, std::move(value));
        index_.emplace(key, std::prev(entries_.end()));
        return entries_.back().second;
    }

    std::list<Entry> entries_;
    std::unordered_map<Key, typename std::list<Entry>::iterator> index_;
};

}  // namespace helvon
