#pragma once

// A mixer is a tree of groups, each named by its path and each with a volume that also applies to all below it.
// Content gives a source its mixer like this:
//
//     outputAudioMixerGroup = { path = "Master", audioMixer = { groups = {
//         { path = "Master" }, { path = "Master/BG", volume = 0.8 }, { path = "Master/Effect" } } } }

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace helvon {

class AudioMixer;

// Names one group of a mixer. Without a mixer it is the default output.
struct AudioMixerGroup {
    std::shared_ptr<AudioMixer> audioMixer;
    std::string path;

    float Gain() const;
};

struct AudioMixerLevel {
    std::string path;
    float volume = 1;
};

class AudioMixer : public Asset {
public:
    // The groups that have `subPath` among the steps of their path, in their order.
    std::vector<AudioMixerGroup> FindMatchingGroups(const std::string& subPath);
    void SetVolume(const std::string& path, float volume);

    std::vector<AudioMixerLevel> groups;
};

}  // namespace helvon
