#pragma once

#include "games/nibbet/panels/NibbetPanel.h"

namespace helvon::nibbet {

struct AtlasInfo;

// One kind in the handbook: its picture, name and group, and either its chain lengths or what unlocks it.
class AtlasItem : public NibbetPanel {
public:
    void Init(const AtlasInfo& row, std::shared_ptr<Sprite> sprite, Ref<Transform> parent);

    Ref<Image> _atlasIconImg;
    Ref<Text> _atlasNameText, _chessTypeText, _minEliminateText, _maxEliminateText, _lockText;
    Ref<SceneObject> _lockAreaGo, _eliminateAreaGo;
};

}  // namespace helvon::nibbet
