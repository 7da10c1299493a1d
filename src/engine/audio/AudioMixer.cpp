/*
 * Works out how loud a mixer group is and finds groups by part of their path. The groups form a
 * flat list, and the tree exists only in their paths. A group handle holds the mixer and a path,
 * not a volume, so SetVolume also affects the Gain of handles given out earlier.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Strings.h"
#include "engine/reflect/Reflect.h"

namespace helvon {

float AudioMixerGroup::Gain() const {
    float gain = 1;
    if (!audioMixer) return gain;
    for (const AudioMixerLevel& group : audioMixer->groups) {
        // The slash keeps "Master" from counting as above "Master2". With "Master" at 0.5 and
        // "Master/BG" at 0.8, the gain of "Master/BG" is 0.4.
        const bool isAbove = path.starts_with(group.path) && path[group.path.size()] == '/';
        if (isAbove || path == group.path) gain *= group.volume;
    }
    return gain;
}

std::vector<AudioMixerGroup> AudioMixer::FindMatchingGroups(const std::string& subPath) {
    // The mixer must already be owned by a shared_ptr. Each group found then keeps it alive.
    const auto self = std::static_pointer_cast<AudioMixer>(shared_from_this());
    std::vector<AudioMixerGroup> found;
    for (const AudioMixerLevel& group : groups) {
        // The added slashes make whole steps match: "BG" is found in "Master/BG" but not in
        // "Master/BGM".
        if (Contains("/" + group.path + "/", "/" + subPath + "/")) found.push_back({self, group.path});
    }
    return found;
}

void AudioMixer::SetVolume(const std::string& path, float volume) {
    for (AudioMixerLevel& group : groups) {
        if (group.path != path) continue;
        group.volume = volume;
        return;
    }
    throw Error("the mixer has no group \"{}\"", path);
}

REFLECT(AudioMixerLevel) {
    type.field("path", &AudioMixerLevel::path, Content).field("volume", &AudioMixerLevel::volume, Content);
}

REFLECT(AudioMixerGroup) {
    type.field("audioMixer", &AudioMixerGroup::audioMixer, Content | Lua)
        .field("path", &AudioMixerGroup::path, Content | Lua);
}

REFLECT(AudioMixer, Asset) {
    type.field("groups", &AudioMixer::groups, Content)
        .method("FindMatchingGroups", &AudioMixer::FindMatchingGroups, Lua)
        .method("SetVolume", &AudioMixer::SetVolume, Lua);
}

}  // namespace helvon
