#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace helvon {

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;  // A bool or trigger is set when not zero.
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

// From a state, or from any state when `from` is empty, to another, once all conditions hold and, with an exit
// time, the clip has played that fraction of itself. A trigger that a transition uses is spent.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float duration = 0.1F;  // Of the cross-fade, in seconds.
    bool hasExitTime = false;
    float exitTime = 1;
};

// A state plays one clip of the animated object's Animation, by the clip's name.
struct AnimatorStateInfo {
    std::string name;
    std::string clip;
    float speed = 1;
};

class AnimatorController : public Asset {
public:
    // Null for a name that it does not have.
    const AnimatorStateInfo* FindState(const std::string& name) const;

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateInfo> states;  // The first is where it begins.
    std::vector<AnimatorTransition> transitions;
};

}  // namespace helvon
