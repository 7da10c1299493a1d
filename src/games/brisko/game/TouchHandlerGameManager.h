#pragma once

// The swipe driver: a press on the board starts a placement, the finger's direction previews the free cell next to
// the cursor frame that way, and the release places there. The rules stay with the board.

#include <optional>

#include "engine/scene/Component.h"

namespace helvon::brisko {

class Board;

class TouchHandlerGameManager : public Component {
public:
    void Press(Board& board);
    // The direction that the finger points at now, 0 to 6, or -1 before it has one.
    void Point(Board& board, int directionNumber);
    void Release(Board& board);

    // The board piece, or the cell, next to the cursor frame in a direction.
    static std::optional<int> FindFiveCornerByDirectionNumber(const Board& board, int directionNumber);
    static std::optional<int> FindGridByDirectionNumber(const Board& board, int directionNumber);

    bool IsPressDown() const { return isPressDown_; }

private:
    void OnStart() override;

    bool isPressDown_ = false;
};

}  // namespace helvon::brisko
