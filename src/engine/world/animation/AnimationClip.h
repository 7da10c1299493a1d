#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace helvon {

// The numbers are those that Lua passes.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

enum class ClipChannel { Position, Rotation, Scale };

// One channel of one object below the animated one, found by its path ("" for the animated object itself). A
// rotation key is a quaternion (x, y, z, w); the others use x, y and z. Keys come in the order of their times.
struct ClipCurve {
    std::string path;
    ClipChannel channel = ClipChannel::Position;
    std::vector<float> times;
    std::vector<Vector4> values;
    bool isStepped = false;  // Holds each key until the next, instead of blending.

    // Throws for a curve whose lists differ in length, or whose times go backwards.
    void Check() const;
    // Before the first key the first, after the last the last.
    Vector4 Sample(float time) const;
};

// Calls the method of that name on the components of the animated object when the clip passes its time. A method
// that takes one argument gets the text if it is set, else the float.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
};

class AnimationClip : public Asset {
public:
    // The time of the last key, of a curve or an event.
    void RecalculateLength();
    void AddEvent(const AnimationEvent& event);

    float length = 0;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<ClipCurve> curves;
    std::vector<AnimationEvent> events;  // In the order of their times.
};

Quaternion ToQuaternion(Vector4 value);
// Four-number arithmetic for keys.
float Dot4(Vector4 a, Vector4 b);
Vector4 AddScaled(Vector4 sum, Vector4 value, float factor);

}  // namespace helvon
