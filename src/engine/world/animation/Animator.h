#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/world/animation/AnimatorController.h"

namespace helvon {

class Animation;

// A small state machine over the clips of the object's Animation: parameters set from code choose, through the
// controller's transitions, which clip plays. It looks at the transitions once a frame, before the clips move on;
// while it is disabled it looks at none, and its parameters keep their values.
class Animator : public Component {
public:
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // Throws for a state that the controller does not have.
    void Play(const std::string& state);
    void CrossFade(const std::string& state, float seconds);
    const std::string& CurrentState() const { return current_; }
    bool IsInState(const std::string& state) const { return current_ == state; }

    std::shared_ptr<AnimatorController> controller;
    float speed = 1;

protected:
    void OnEnable() override;

private:
    void OnUpdate() override;
    float Parameter(const std::string& name) const;
    bool Holds(const AnimatorTransition& transition);
    Animation& Player();

    std::map<std::string, float, std::less<>> values_;
    std::string current_;
};

}  // namespace helvon
