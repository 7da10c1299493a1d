/*
 * Finds a controller's states by name and registers the controller's data, enums included, as
 * named content fields. The animator reads this data but keeps its parameter values and current
 * state itself, so nothing here changes as a state machine runs.
 */
#include "engine/world/animation/AnimatorController.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

// Searches in list order, so the first of two states with the same name wins. The pointer leads
// into the states vector and must not be kept across a change to that vector.
const AnimatorStateInfo* AnimatorController::FindState(const std::string& name) const {
    for (const AnimatorStateInfo& state : states) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

// The enumerators' numbers have gaps, so each name is paired with its enumerator and not with its
// place in the list.
REFLECT(AnimatorParameterType) {
    type.value("Float", AnimatorParameterType::Float)
        .value("Int", AnimatorParameterType::Int)
        .value("Bool", AnimatorParameterType::Bool)
        .value("Trigger", AnimatorParameterType::Trigger);
}

REFLECT(AnimatorConditionMode) {
    type.value("If", AnimatorConditionMode::If)
        .value("IfNot", AnimatorConditionMode::IfNot)
        .value("Greater", AnimatorConditionMode::Greater)
        .value("Less", AnimatorConditionMode::Less)
        .value("Equals", AnimatorConditionMode::Equals)
        .value("NotEqual", AnimatorConditionMode::NotEqual);
}

REFLECT(AnimatorParameter) {
    type.field("name", &AnimatorParameter::name, Content)
        .field("type", &AnimatorParameter::type, Content)
        .field("defaultValue", &AnimatorParameter::defaultValue, Content);
}

REFLECT(AnimatorCondition) {
    type.field("parameter", &AnimatorCondition::parameter, Content)
        .field("mode", &AnimatorCondition::mode, Content)
        .field("threshold", &AnimatorCondition::threshold, Content);
}

// A field left at its default gives a transition from any state, with no conditions and a fade of
// 0.1 seconds.
REFLECT(AnimatorTransition) {
    type.field("from", &AnimatorTransition::from, Content)
        .field("to", &AnimatorTransition::to, Content)
        .field("conditions", &AnimatorTransition::conditions, Content)
        .field("duration", &AnimatorTransition::duration, Content)
        .field("hasExitTime", &AnimatorTransition::hasExitTime, Content)
        .field("exitTime", &AnimatorTransition::exitTime, Content);
}

REFLECT(AnimatorStateInfo) {
    type.field("name", &AnimatorStateInfo::name, Content)
        .field("clip", &AnimatorStateInfo::clip, Content)
        .field("speed", &AnimatorStateInfo::speed, Content);
}

REFLECT(AnimatorController, Asset) {
    type.field("parameters", &AnimatorController::parameters, Content)
        .field("states", &AnimatorController::states, Content)
        .field("transitions", &AnimatorController::transitions, Content);
}

}  // namespace helvon
