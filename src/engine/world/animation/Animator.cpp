/*
 * Runs a state machine in which each state plays one clip of the object's Animation. The setters
 * write to one map of floats, whatever the kind of parameter, and OnUpdate tests the controller's
 * transitions against that map. The first transition that holds goes to CrossFade, the one place
 * where current_ changes; Play and OnEnable arrive there too. Until a state has been entered,
 * OnUpdate does nothing.
 */
#include "engine/world/animation/Animator.h"

#include "engine/core/Error.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/world/animation/Animation.h"

namespace helvon {

void Animator::OnEnable() {
    if (!controller) return;
    // Defaults are copied only while no value is stored, so enabling the animator again keeps what
    // code has set.
    if (values_.empty()) {
        for (const AnimatorParameter& parameter : controller->parameters)
            values_[parameter.name] = parameter.defaultValue;
    }
    // A state entered earlier is kept; only an animator without one starts at the controller's
    // first state.
    if (current_.empty() && !controller->states.empty()) Play(controller->states.front().name);
}

Animation& Animator::Player() {
    return *GetObject().GetOrAddComponent<Animation>();
}

// A name that was never stored reads as 0, so it is false as a bool and unset as a trigger.
float Animator::Parameter(const std::string& name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? 0 : found->second;
}

void Animator::SetBool(const std::string& name, bool value) {
    values_[name] = value ? 1 : 0;
}

bool Animator::GetBool(const std::string& name) const {
    return Parameter(name) != 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    values_[name] = value;
}

float Animator::GetFloat(const std::string& name) const {
    return Parameter(name);
}

void Animator::SetInteger(const std::string& name, int value) {
    values_[name] = static_cast<float>(value);
}

int Animator::GetInteger(const std::string& name) const {
    // The cast drops the fraction, so a stored 2.7 reads as 2 and -2.7 as -2.
    return static_cast<int>(Parameter(name));
}

void Animator::SetTrigger(const std::string& name) {
    values_[name] = 1;
}

void Animator::ResetTrigger(const std::string& name) {
    values_[name] = 0;
}

void Animator::Play(const std::string& state) {
    CrossFade(state, 0);
}

void Animator::CrossFade(const std::string& state, float seconds) {
    const AnimatorStateInfo* info = controller ? controller->FindState(state) : nullptr;
    // The throw comes before current_ changes, so a wrong name leaves the present state as it was.
    if (!info) throw Error("the animator of \"{}\" has no state \"{}\"", GetObject().Name(), state);
    current_ = state;
    Animation& player = Player();
    if (const std::shared_ptr<AnimationState> clip = player.GetState(info->clip)) {
        // The product is taken on entry: a state speed of 2 with an animator speed of 0.5 plays at
        // 1. A later change to the animator's speed reaches a clip when a state is next entered.
        clip->speed = info->speed * speed;
        clip->time = 0;
    }
    if (seconds > 0) {
        player.CrossFade(info->clip, seconds);
    } else {
        player.Stop();
        player.Play(info->clip);
    }
}

// Tests the cheap conditions on the state first, then the exit time, then the parameters. A
// transition with no conditions and no exit time holds as soon as its source state matches.
bool Animator::Holds(const AnimatorTransition& transition) {
    if (!transition.from.empty() && transition.from != current_) return false;
    // A transition from any state would otherwise restart its own target each frame while its
    // conditions stay true. One that names its source may still lead back to itself.
    if (transition.to == current_ && transition.from.empty()) return false;
    if (transition.hasExitTime) {
        const AnimatorStateInfo* info = controller->FindState(current_);
        const std::shared_ptr<AnimationState> clip = info ? Player().GetState(info->clip) : nullptr;
        // A clip of 2 seconds at time 1.5 stands at 0.75, so an exit time of 0.8 still holds it
        // back. A clip of length 0 stands at 0.
        if (!clip || clip->NormalizedTime() < transition.exitTime) return false;
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        const float value = Parameter(condition.parameter);
        const bool holds = [&] {
            switch (condition.mode) {
                case AnimatorConditionMode::If: return value != 0;
                case AnimatorConditionMode::IfNot: return value == 0;
                case AnimatorConditionMode::Greater: return value > condition.threshold;
                case AnimatorConditionMode::Less: return value < condition.threshold;
                case AnimatorConditionMode::Equals: return value == condition.threshold;
                case AnimatorConditionMode::NotEqual: return value != condition.threshold;
            }
            return false;
        }();
        if (!holds) return false;
    }
    return true;
}

void Animator::OnUpdate() {
    if (!controller || current_.empty()) return;
    for (const AnimatorTransition& transition : controller->transitions) {
        if (!Holds(transition)) continue;
        // Triggers are spent before the state changes, and only those named by the transition
        // taken; the others stay set for a later frame.
        for (const AnimatorCondition& condition : transition.conditions) {
            for (const AnimatorParameter& parameter : controller->parameters) {
                if (parameter.name == condition.parameter && parameter.type == AnimatorParameterType::Trigger)
                    ResetTrigger(parameter.name);
            }
        }
        CrossFade(transition.to, transition.duration);
        // One transition at most is taken in a frame, so their order in the controller is their
        // priority.
        return;
    }
}

REFLECT(Animator, Component) {
    type.field("controller", &Animator::controller, Content | Lua)
        .field("speed", &Animator::speed, Content | Lua)
        .method("SetBool", &Animator::SetBool, Lua)
        .method("GetBool", &Animator::GetBool, Lua)
        .method("SetFloat", &Animator::SetFloat, Lua)
        .method("GetFloat", &Animator::GetFloat, Lua)
        .method("SetInteger", &Animator::SetInteger, Lua)
        .method("GetInteger", &Animator::GetInteger, Lua)
        .method("SetTrigger", &Animator::SetTrigger, Lua)
        .method("ResetTrigger", &Animator::ResetTrigger, Lua)
        .method("Play", &Animator::Play, Lua)
        .method("CrossFade", &Animator::CrossFade, Lua)
        .method("IsInState", &Animator::IsInState, Lua)
        .property("currentState", &Animator::CurrentState, Lua);
}

}  // namespace helvon
