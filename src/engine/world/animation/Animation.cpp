/*
 * Plays clips by keeping one state per clip and blending the enabled ones into a pose. Play and
 * CrossFade only set up states; Advance then moves weights and times, sends the events passed, and
 * ends in Sample, which writes to the transforms. Most entry points go through MakeStates first,
 * since the clip lists are open to change from outside. Events run foreign code in the middle of
 * Advance, which may change the states or destroy this component, so the loops work on copies and
 * check a Ref to themselves.
 */
#include "engine/world/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Reflect.h"
#include "engine/reflect/Value.h"
#include "engine/scene/SceneObject.h"
#include "engine/world/animation/ClipPlayer.h"

namespace helvon {

void Animation::OnEnable() {
    ClipPlayer::Current().Add(*this);
    // A state that is still enabled is left to go on, since Play would stop the states beside it.
    if (playAutomatically && clip && !IsPlaying()) Play();
}

void Animation::OnDisable() {
    ClipPlayer::Current().Remove(*this);
}

void Animation::MakeStates() {
    // The lists may have been changed from outside since the last look.
    if (clip && std::find(clips.begin(), clips.end(), clip) == clips.end()) clips.insert(clips.begin(), clip);
    // The length of the list is the cue for a new look, which keeps the usual call cheap.
    if (clips.size() == seenClips_) return;
    seenClips_ = clips.size();
    for (const std::shared_ptr<AnimationClip>& each : clips) {
        // Empty entries are passed over, and a clip that has a state keeps it, along with its time
        // and weight.
        if (!each ||
            std::any_of(states_.begin(), states_.end(), [&](const auto& state) { return state->clip == each; }))
            continue;
        const auto state = std::make_shared<AnimationState>();
        state->name = each->name;
        state->clip = each;
        states_.push_back(state);
    }
}

void Animation::AddClip(std::shared_ptr<AnimationClip> added, const std::string& name) {
    // States for clips already listed are made first, so the new one comes after them.
    MakeStates();
    if (!added) throw Error("no clip to add as \"{}\"", name);
    // Reached only with a clip in hand, so a failed call leaves the old holder of the name in
    // place.
    RemoveClip(name);
    clips.push_back(added);
    seenClips_ = clips.size();
    // The state is made here, not by MakeStates, because the name given may differ from the clip's
    // own.
    const auto state = std::make_shared<AnimationState>();
    state->name = name;
    state->clip = std::move(added);
    states_.push_back(state);
}

void Animation::RemoveClip(const std::string& name) {
    MakeStates();
    // This copy of the pointer keeps the state alive after it leaves states_, as its clip is still
    // needed for the second erase.
    const std::shared_ptr<AnimationState> state = GetState(name);
    if (!state) return;
    std::erase(states_, state);
    std::erase(clips, state->clip);
    seenClips_ = clips.size();
}

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& name) {
    const std::shared_ptr<AnimationState> state = GetState(name);
    return state ? state->clip : nullptr;
}

// Brings the states up to date before searching, so callers that start here need no MakeStates of
// their own. If two states share a name, the earlier one is found.
std::shared_ptr<AnimationState> Animation::GetState(const std::string& name) {
    MakeStates();
    for (const std::shared_ptr<AnimationState>& state : states_) {
        if (state->name == name) return state;
    }
    return nullptr;
}

int Animation::GetClipCount() {
    MakeStates();
    return static_cast<int>(states_.size());
}

const std::vector<std::shared_ptr<AnimationState>>& Animation::States() {
    MakeStates();
    return states_;
}

bool Animation::Play(const std::string& name) {
    const std::shared_ptr<AnimationState> chosen = GetState(name);
    if (!chosen) return false;
    for (const std::shared_ptr<AnimationState>& state : states_) {
        if (state != chosen) {
            state->enabled = false;
            state->time = 0;
            state->weight = 0;
        }
    }
    // The time is left alone, so a state that was playing goes on from there; a stopped one was
    // rewound when it stopped.
    chosen->enabled = true;
    chosen->weight = chosen->targetWeight = 1;
    // Ends any fade still running on this state, which would otherwise go on changing its weight.
    chosen->fadeRate = 0;
    // Shows the new pose at once instead of at the next Advance.
    Sample();
    return true;
}

bool Animation::Play() {
    return clip && Play(clip->name);
}

bool Animation::CrossFade(const std::string& name, float fadeLength) {
    const std::shared_ptr<AnimationState> chosen = GetState(name);
    if (!chosen) return false;
    // Without a length there is nothing to blend, and the division below would be by zero.
    if (fadeLength <= 0) return Play(name);
    const float rate = 1 / fadeLength;
    for (const std::shared_ptr<AnimationState>& state : states_) {
        // Every state gets a target, so a new fade takes over from an unfinished one at the
        // weights reached so far.
        state->targetWeight = state == chosen ? 1 : 0;
        state->fadeRate = rate;
    }
    // A state that is already enabled, even one fading out, keeps its time and weight and so does
    // not jump.
    if (!chosen->enabled) {
        chosen->enabled = true;
        chosen->time = 0;
        chosen->weight = 0;
    }
    return true;
}

void Animation::Stop() {
    MakeStates();
    for (const std::shared_ptr<AnimationState>& state : states_) {
        state->enabled = false;
        state->time = 0;
        state->weight = 0;
    }
}

void Animation::Stop(const std::string& name) {
    if (const std::shared_ptr<AnimationState> state = GetState(name)) {
        state->enabled = false;
        state->time = 0;
        state->weight = 0;
    }
}

bool Animation::IsPlaying(const std::string& name) {
    const std::shared_ptr<AnimationState> state = GetState(name);
    return state && state->enabled;
}

bool Animation::IsPlaying() {
    MakeStates();
    return std::any_of(states_.begin(), states_.end(), [](const auto& state) { return state->enabled; });
}

void Animation::Advance(float seconds) {
    MakeStates();
    // Turns empty if an event handler destroys this component, which the plain this pointer could
    // not show.
    const Ref<Animation> self = this;
    // A copy, for events that add or remove clips.
    const std::vector<std::shared_ptr<AnimationState>> states = states_;
    for (const std::shared_ptr<AnimationState>& state : states) {
        // Read anew for each state, since an event of an earlier one may have stopped it.
        if (!state->enabled) continue;
        if (state->fadeRate > 0) {
            // A fade of 0.5 seconds has the rate 2, so a frame of 0.02 seconds moves the weight by
            // 0.04. The min and max stop it exactly on the target, which lets the test for
            // equality below end the fade.
            const float step = state->fadeRate * seconds;
            state->weight = state->weight < state->targetWeight ? std::min(state->targetWeight, state->weight + step)
                                                                : std::max(state->targetWeight, state->weight - step);
            if (state->weight == state->targetWeight) state->fadeRate = 0;
        }
        AdvanceState(*state, seconds);
        if (!self) return;
        // A state that has faded out stops and rewinds, so the next Play or CrossFade starts it
        // from the beginning.
        if (state->enabled && state->weight <= 0 && state->targetWeight <= 0) {
            state->enabled = false;
            state->time = 0;
        }
    }
    // An event may have disabled the component, and then the pose is left as it is.
    if (self->IsActiveAndEnabled()) Sample();
}

// Moves one state on and sends the events between the old time and the new. The time may run past
// the length; SampleTime brings it back into the clip.
void Animation::AdvanceState(AnimationState& state, float seconds) {
    const float length = state.Length();
    const float before = state.time;
    state.time += seconds * state.speed;
    if (!state.clip || state.clip->events.empty() || state.speed <= 0 || state.weight <= 0) {
        // The numbers of WrapMode matter here: up to Once means Default or Once, the modes that
        // end with the clip. A state that is still fading is not ended yet.
        if (state.EffectiveWrapMode(wrapMode) <= WrapMode::Once && state.time >= length && state.fadeRate == 0 &&
            state.speed > 0) {
            state.time = length;
            // The last pose is applied while the state is still enabled, because Sample passes
            // over disabled ones. The objects then stay in it after the rewind.
            Sample();
            state.enabled = false;
            state.time = 0;
        }
        return;
    }
    const WrapMode mode = state.EffectiveWrapMode(wrapMode);
    // A length of zero must not get in: fmod would give no number, and the loop below would never
    // finish.
    if (mode == WrapMode::Loop && length > 0) {
        float from = std::fmod(before, length);
        float to = from + (state.time - before);
        // Each turn of this loop is one wrap. With length 2, a step from 1.75 to 2.25 sends the
        // events from 1.75 up to 2, then those from 0 up to 0.25.
        while (to >= length) {
            SendEvents(*state.clip, from, length, false);
            from = 0;
            to -= length;
        }
        SendEvents(*state.clip, from, to, false);
    } else if (mode <= WrapMode::Once && state.time >= length) {
        // No later window follows, so an event exactly at the end has to be included in this one.
        SendEvents(*state.clip, before, length, true);
        state.time = length;
        Sample();
        state.enabled = false;
        state.time = 0;
    } else {
        // Once the time is beyond the length, the window starts after it ends and nothing is sent.
        SendEvents(*state.clip, before, std::min(state.time, length), state.time >= length);
    }
}

void Animation::SendEvents(const AnimationClip& played, float from, float to, bool includesEnd) {
    const Ref<Animation> self = this;
    for (const AnimationEvent& event : played.events) {
        // The window includes its start but not its end, so an event on the border of two frames
        // is sent once, by the later one.
        if (event.time < from || event.time > to || (event.time == to && !includesEnd)) continue;
        const Value argument = event.stringParameter.empty() ? Box(event.floatParameter) : Box(event.stringParameter);
        for (const Ref<Component> component : self->GetObject().GetComponents<Component>()) {
            // A handler may destroy a component that is still to come in the list.
            if (component) component->Receive(event.functionName, std::span(&argument, 1));
        }
        if (!self) return;
    }
}

float Animation::SampleTime(const AnimationState& state) const {
    const float length = state.Length();
    if (length <= 0) return 0;
    switch (state.EffectiveWrapMode(wrapMode)) {
        // The max comes first because fmod keeps the sign of a negative time.
        case WrapMode::Loop: return std::fmod(std::max(0.0F, state.time), length);
        case WrapMode::PingPong: {
            // Folds the time over a run there and back: with length 2, time 3 stays 3 of 4 and is
            // read at 4 - 3 = 1.
            const float folded = std::fmod(std::max(0.0F, state.time), 2 * length);
            return folded <= length ? folded : 2 * length - folded;
        }
        default: return std::clamp(state.time, 0.0F, length);
    }
}

// Remembers the transform for each path. An entry that is empty, because the object was destroyed
// or not found, is looked up again, so a child added later is still picked up.
Transform* Animation::Target(const std::string& path) {
    const auto found = targets_.find(path);
    if (found != targets_.end() && found->second) return found->second.Get();
    Ref<Transform> target = path.empty() ? Ref<Transform>(&GetTransform()) : GetTransform().Find(path);
    targets_[path] = target;
    return target.Get();
}

// Works in two passes: the first adds up weighted values for each target and channel, the second
// writes them. Writing at once would let a later state overwrite an earlier one instead of
// blending with it.
void Animation::Sample() {
    poses_.clear();
    for (const std::shared_ptr<AnimationState>& state : states_) {
        if (!state->enabled || state->weight <= 0 || !state->clip) continue;
        const float time = SampleTime(*state);
        const float weight = state->weight;
        for (const ClipCurve& curve : state->clip->curves) {
            Transform* target = Target(curve.path);
            // A curve whose object is absent adds no weight, and the other curves still play.
            if (!target) continue;
            Pose& pose = poses_[target];
            const Vector4 value = curve.Sample(time);
            switch (curve.channel) {
                case ClipChannel::Position:
                    pose.position += Vector3{value.x, value.y, value.z} * weight;
                    pose.positionWeight += weight;
                    break;
                case ClipChannel::Scale:
                    pose.scale += Vector3{value.x, value.y, value.z} * weight;
                    pose.scaleWeight += weight;
                    break;
                case ClipChannel::Rotation: {
                    // The same turn has two signs; add them on the same side.
                    const float side = Dot4(pose.rotation, value) < 0 ? -1.0F : 1.0F;
                    pose.rotation = AddScaled(pose.rotation, value, weight * side);
                    pose.rotationWeight += weight;
                    break;
                }
            }
        }
    }
    for (auto& [target, pose] : poses_) {
        // Where the weights add up to less than one, the rest stays as it was.
        if (pose.positionWeight > 0) {
            // At weight 0.25, a key at 8 and a current position of 4 give 2 + 4 * 0.75 = 5. When
            // the weights add up to 1.5 the rest is 0, and dividing by 1.5 makes it an average.
            const float rest = std::max(0.0F, 1 - pose.positionWeight);
            target->SetLocalPosition((pose.position + target->LocalPosition() * rest) /
                                     std::max(1.0F, pose.positionWeight));
        }
        if (pose.scaleWeight > 0) {
            const float rest = std::max(0.0F, 1 - pose.scaleWeight);
            target->SetLocalScale((pose.scale + target->LocalScale() * rest) / std::max(1.0F, pose.scaleWeight));
        }
        if (pose.rotationWeight > 0) {
            Vector4 rotation = pose.rotation;
            const float rest = std::max(0.0F, 1 - pose.rotationWeight);
            if (rest > 0) {
                const Quaternion now = target->LocalRotation();
                const Vector4 current{now.x, now.y, now.z, now.w};
                rotation = AddScaled(rotation, current, rest * (Dot4(rotation, current) < 0 ? -1.0F : 1.0F));
            }
            // There is no division by the weight here, as ToQuaternion normalizes the sum.
            target->SetLocalRotation(ToQuaternion(rotation));
        }
    }
}

// Overloaded methods need the casts to pick one of them. A default argument is not part of a
// method's type, so the fade length is given again for Lua.
REFLECT(Animation, Component) {
    type.field("clip", &Animation::clip, Content | Lua)
        .field("clips", &Animation::clips, Content)
        .field("playAutomatically", &Animation::playAutomatically, Content | Lua)
        .field("wrapMode", &Animation::wrapMode, Content | Lua)
        .property("isPlaying", static_cast<bool (Animation::*)()>(&Animation::IsPlaying), Lua)
        .method("AddClip", &Animation::AddClip, Lua)
        .method("RemoveClip", &Animation::RemoveClip, Lua)
        .method("GetClip", &Animation::GetClip, Lua)
        .method("GetState", &Animation::GetState, Lua)
        .method("GetClipCount", &Animation::GetClipCount, Lua)
        .method("Play", static_cast<bool (Animation::*)(const std::string&)>(&Animation::Play), Lua)
        .method("Play", static_cast<bool (Animation::*)()>(&Animation::Play), Lua)
        .method("CrossFade", &Animation::CrossFade, Lua)
        .defaults(Animation::kDefaultFade)
        .method("Stop", static_cast<void (Animation::*)()>(&Animation::Stop), Lua)
        .method("Stop", static_cast<void (Animation::*)(const std::string&)>(&Animation::Stop), Lua)
        .method("IsPlaying", static_cast<bool (Animation::*)(const std::string&)>(&Animation::IsPlaying), Lua)
        .method("Sample", &Animation::Sample, Lua);
}

}  // namespace helvon
