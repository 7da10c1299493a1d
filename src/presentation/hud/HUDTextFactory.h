#pragma once

// Pops up short texts made from one template, each newer one pushing the older ones up, and takes the text objects
// from a pool of its own. Scenes and templates set it up: `InitFactory` must run before the first `Create`.

#include <vector>

#include "engine/world/pool/SpawnPool.h"
#include "presentation/hud/HUDNewText.h"

namespace helvon {

class HUDTextFactory : public Component {
public:
    static constexpr int kMostTexts = 50;

    static int TOTAL_COUNT;
    static bool DEBUG;

    void InitFactory();
    void Create(const std::string& content, KeFontColorType type);
    void Create(const std::string& content, KeFontColorType type, float scaleTime, float speed, float duration);
    void Create(const std::string& content, KeFontColorType type, float scaleTime, float speed, float duration,
                float scaleSize, int textSize);
    void CreateGoldHUD(const std::string& content, KeFontColorType type);
    void AllUp();
    // Gives every text object back to the pool. The live texts then end at their next frame.
    void Release();

    Ref<Transform> mPrefab;
    Ref<SpawnPool> mSpawnPool;
    std::vector<HUDNewText> mTotalHUD;  // The oldest first.

private:
    void OnUpdate() override;
    Ref<Transform> Take(bool onTop);
    void Add(HUDNewText text);
};

}  // namespace helvon
