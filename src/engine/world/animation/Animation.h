#pragma once

// Plays named clips on an object and the objects below it. Each clip has a state with its own time, speed and wrap
// mode; several may play at once while a cross-fade moves the weight from the ones to the other. Clips advance on
// the game clock, after the tasks of the frame, and their events are sent to the animated object's components then.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/world/animation/AnimationState.h"

namespace helvon {

class Animation : public Component {
public:
    static constexpr float kDefaultFade = 0.3F;

    // Under the clip's name; a clip of that name before it is replaced.
    void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name);
    void RemoveClip(const std::string& name);
    // Null for a name that it does not have.
    std::shared_ptr<AnimationClip> GetClip(const std::string& name);
    std::shared_ptr<AnimationState> GetState(const std::string& name);
    int GetClipCount();
    // One for each clip, in the order in which they were added.
    const std::vector<std::shared_ptr<AnimationState>>& States();

    // Stops the others. A state that plays already goes on from where it is. Says whether there is such a clip.
    bool Play(const std::string& name);
    // The default clip.
    bool Play();
    // Fades that clip in and the others out over that many seconds, then stops the others.
    bool CrossFade(const std::string& name, float fadeLength = kDefaultFade);
    // Stopping rewinds.
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying(const std::string& name);
    bool IsPlaying();
    // Poses the objects as the playing states say, without moving time on.
    void Sample();

    // For the engine: moves time on by that many seconds, sends the events that it passes, and poses the objects.
    void Advance(float seconds);

    std::shared_ptr<AnimationClip> clip;  // The default.
    std::vector<std::shared_ptr<AnimationClip>> clips;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pose {
        Vector3 position;
        Vector4 rotation;
        Vector3 scale;
        float positionWeight = 0;
        float rotationWeight = 0;
        float scaleWeight = 0;
    };

    void MakeStates();
    void AdvanceState(AnimationState& state, float seconds);
    void SendEvents(const AnimationClip& clip, float from, float to, bool includesEnd);
    float SampleTime(const AnimationState& state) const;
    Transform* Target(const std::string& path);

    std::vector<std::shared_ptr<AnimationState>> states_;
    std::map<std::string, Ref<Transform>, std::less<>> targets_;
    std::map<Transform*, Pose> poses_;
    size_t seenClips_ = 0;
};

}  // namespace helvon
