#pragma once

// The props on the board: the hammer and the bomb, each armed from the prop bar until it is used or cancelled, and
// the refresh. Each use spends one of the player's props and one of this game's uses, and is saved with the board
// it changed. The prop bar and the modes' overlays are the screens'.

#include "engine/scene/Component.h"

namespace helvon::brisko {

class PropertyManager : public Component {
public:
    // Null outside the board scene.
    static PropertyManager* Instance();

    // Arm when this game has prop uses left; each disarms the other.
    void HammerProperty();
    void BombProperty();
    void CancelHammerProperty() { IsHammerClick = false; }
    // Refused during the bomb's half second.
    void CancelBombProperty();
    void CancelAll();
    // Drops the queue's first number when this game has prop uses left and the queue stands still; says whether it
    // did, and spends the refresh only then.
    bool RefreshProperty();

    // A press on a board piece while armed.
    void UseOn(int piece);
    // The hammer pressed on the cursor frame: spent, and takes the last placed piece if the frame stands on it.
    void HammerOnFrame();

    bool IsArmed() const { return IsHammerClick || IsBombClick; }
    bool IsBombPending() const { return bombPending_; }

    bool IsHammerClick = false;
    bool IsBombClick = false;

private:
    void OnCreate() override;
    // One use of a prop, whose count the caller has lowered; the screens show the change.
    static void Spent();

    bool bombPending_ = false;
};

}  // namespace helvon::brisko
