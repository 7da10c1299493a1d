#pragma once

// A table of the game that the scene sets as a text asset: rows of comma-separated cells. Each of the game's tables
// has a reader of its own kind on the hub, which reads them all when it starts.

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace helvon {
class TextAsset;
}

namespace helvon::brisko {

class TextTable;

class ReadTextAsset : public Component {
public:
    // The table's rows; a TableError when the scene set no text.
    TextTable StartRead() const;
    // Its text as written; a TableError when the scene set none.
    const std::string& Text() const;

    std::shared_ptr<TextAsset> textAsset;
};

class ReadCreateRateTextAsset : public ReadTextAsset {};
class ReadScoreTextAsset : public ReadTextAsset {};
class ReadScoreGivePropertyTextAsset : public ReadTextAsset {};
class ReadSeriesHitGivePropertyTextAsset : public ReadTextAsset {};
class ReadShoppingTextAsset : public ReadTextAsset {};
class ReadMonthlyCardTextAsset : public ReadTextAsset {};
class ReadWelfareTextAsset : public ReadTextAsset {};
class ReadPropertyMaxNumberTextAsset : public ReadTextAsset {};

}  // namespace helvon::brisko
