#pragma once

// Runs the current world's frames by hand.

#include <functional>

namespace helvon {

inline constexpr double kFrameSeconds = 1.0 / 30;

int FramesIn(double seconds);

// Before each frame, the world's other threads get to finish what they are at, so that the stepped clock does not
// outrun them; but only for a quarter of a second, because a peer that never answers must not stop it.
void StepFrames(int frames);
// Steps that many frames and gives the real time that the median one took, leaving out the waits for other threads.
double MedianFrameSeconds(int frames);
// Says whether the condition came to hold within that much game time.
[[nodiscard]] bool StepFramesUntil(const std::function<bool()>& condition, double seconds);
// Sets the wall clock forward without running a frame.
void PassTime(double seconds);

}  // namespace helvon
