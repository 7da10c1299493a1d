#pragma once

// What the board tells its view and the rest of the game. Every call comes from inside a board operation or step.

#include <string_view>

#include "engine/math/Vector.h"

namespace helvon::brisko {

class BoardEvents {
public:
    virtual ~BoardEvents() = default;

    virtual void PieceAdded(int /*piece*/, int /*number*/, Vector3 /*at*/) {}
    virtual void PieceChanged(int /*piece*/, int /*number*/) {}
    virtual void PieceMerging(int /*piece*/, Vector3 /*to*/, double /*seconds*/) {}
    virtual void PieceShowsBomb(int /*piece*/) {}
    virtual void PieceRemoved(int /*piece*/) {}
    virtual void FrameMoving(Vector3 /*to*/, double /*seconds*/) {}
    virtual void PreviewChanged() {}
    virtual void QueueAdvanced() {}
    virtual void Sound(std::string_view /*name*/) {}
    virtual void FloatingScore(Vector3 /*at*/, int /*points*/) {}
    // Points of a merge or a blast, for the running game's score: the board only counts them.
    virtual void Scored(int /*points*/) {}
    // After the points of a merge are added, with the running score: the score bands may reward it.
    virtual void MergeScored(int /*score*/) {}
    // A chain of merges has ended without a bomb; `merges` is its length.
    virtual void ChainEnded(int /*merges*/) {}
    virtual void GameOver() {}
    // The end of a placement's effects: the game is to be saved.
    virtual void SavePoint() {}
};

}  // namespace helvon::brisko
