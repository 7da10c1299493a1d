#pragma once

#include <functional>

#include "engine/core/Task.h"

namespace helvon {

class Component;

// A shown score that counts up to a new value: the whole values from the old to the new one in turn, spread over about
// `kDuration` of game time. A frame shows the last value that has come due, so a big jump takes no longer than a small
// one. A new count stops the one that runs, so the text never goes back.
class ScoreCountUp {
public:
    static constexpr double kDuration = 0.08;

    // Counts on `host`, and so stops with the host's object. Value `from + i` comes due after (i + 1) steps of
    // kDuration / (to - from), so `to` shows last; a count that does not go up shows `to` at once.
    void Start(Component& host, int from, int to, std::function<void(int)> show);
    void Stop() const { running_.Stop(); }
    bool IsRunning() const { return running_.IsRunning(); }

private:
    static Task Count(int from, int to, std::function<void(int)> show);

    TaskHandle running_;
};

}  // namespace helvon
