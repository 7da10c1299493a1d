/*
 * Splits seconds by 60 and pads each half: 125 gives 2 and 5, shown as 02:05.
 */
#include "games/audit/time/TimeTool.h"

namespace helvon::DrovicGame {

std::string TimeTool::TimeTransformUpdate(int sec) {
    return ChangeOneNumber(sec / 60) + ":" + ChangeOneNumber(sec % 60);
}

std::string TimeTool::ChangeOneNumber(int number) {
    return number > 9 ? std::to_string(number) : "0" + std::to_string(number);
}

}  // namespace helvon::DrovicGame
