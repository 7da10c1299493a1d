#pragma once

// Seconds as the game shows them.

#include <string>

namespace helvon::DrovicGame {

class TimeTool {
public:
    // Whole minutes, also past 59, and seconds: 65 reads 01:05.
    static std::string TimeTransformUpdate(int sec);
    // At least two characters: 5 reads 05.
    static std::string ChangeOneNumber(int number);
};

}  // namespace helvon::DrovicGame
