#include "shell/text/ZuShieldedWordManager.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/World.h"

namespace helvon {
namespace {

constexpr int kLongestMask = 3;

struct WordFilter : Service {
    std::shared_ptr<ZuShieldedWordManager> instance = std::make_shared<ZuShieldedWordManager>();
};

// The words that lie inside another go to the end, in the order in which they are met there.
void MoveInnerWordsBack(std::vector<std::string>& found) {
    std::vector<std::string> inner;
    for (const std::string& outer : found) {
        for (const std::string& word : found) {
            if (word != outer && Contains(outer, word) && std::ranges::count(inner, word) == 0) inner.push_back(word);
        }
    }
    for (const std::string& word : inner) std::erase(found, word);
    found.insert(found.end(), inner.begin(), inner.end());
}

}  // namespace

std::shared_ptr<ZuShieldedWordManager> ZuShieldedWordManager::GetInstance() {
    return World::Current().Get<WordFilter>().instance;
}

void ZuShieldedWordManager::LoadShieldedWord(const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        if (known_.insert(word).second) words_.push_back(word);
    }
}

std::string ZuShieldedWordManager::CheckShieldedWord(std::string text) const {
    std::vector<std::string> found;
    for (const std::string& word : words_) {
        if (!word.empty() && Contains(text, word)) found.push_back(word);
    }
    MoveInnerWordsBack(found);
    for (const std::string& word : found) text = ReplaceAll(text, word, GetShieldedWord(Utf16Length(word)));
    return text;
}

std::string ZuShieldedWordManager::GetShieldedWord(int length) const {
    std::string mask(static_cast<size_t>(std::clamp(length, 0, kLongestMask)), '*');
    return mask;
}

REFLECT(ZuShieldedWordManager, Object) {
    type.method("GetInstance", &ZuShieldedWordManager::GetInstance, Lua)
        .method("LoadShieldedWord", &ZuShieldedWordManager::LoadShieldedWord, Lua)
        .method("HasLoad", &ZuShieldedWordManager::HasLoad, Lua)
        .method("CheckShieldedWord", &ZuShieldedWordManager::CheckShieldedWord, Lua)
        .method("GetShieldedWord", &ZuShieldedWordManager::GetShieldedWord, Lua);
}

}  // namespace helvon
