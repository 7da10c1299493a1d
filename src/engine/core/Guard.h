#pragma once

#include <exception>

#include "engine/core/Log.h"

namespace helvon {

// The engine's edge: runs `callback` and logs what it throws as an exception record. `where` gives the text for the
// record and is called only then. Returns whether the callback ran to its end.
template <class Callback, class Where>
bool Guard(Callback&& callback, Where&& where) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error, where());
        return false;
    }
}

template <class Callback>
bool Guard(Callback&& callback) {
    return Guard(callback, [] { return ""; });
}

}  // namespace helvon
