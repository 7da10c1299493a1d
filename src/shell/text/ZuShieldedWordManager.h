#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/reflect/Object.h"

namespace helvon {

// Masks forbidden words with asterisks. The Lua game supplies the words; letter case counts.
class ZuShieldedWordManager : public Object {
public:
    static std::shared_ptr<ZuShieldedWordManager> GetInstance();

    void LoadShieldedWord(const std::vector<std::string>& words);
    bool HasLoad() const { return !words_.empty(); }
    // Longer words are masked before the shorter ones that they contain.
    std::string CheckShieldedWord(std::string text) const;
    // One asterisk for each character, but no more than three.
    std::string GetShieldedWord(int length) const;

private:
    std::vector<std::string> words_;
    std::unordered_set<std::string> known_;
};

}  // namespace helvon
