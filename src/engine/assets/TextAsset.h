#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace helvon {

// A file's bytes as they are: a script, a table, a word list.
class TextAsset : public Asset {
public:
    std::string text;
};

}  // namespace helvon
