#pragma once

// The cut-scene player. It sits on a cut-scene's logic object, whose clip carries the timeline as animation events
// that call Commond with lines of the cut-scene language. On creation it finds the clips and the camera, makes sure
// that the overlay exists, loads the cast one member after another and then starts both clips; lines that last
// several frames run from its update. Main thread only.
//
// A prologue scene ("XuMu01" to "XuMu03") holds "logic" and "XuMu0N_Camera" at its top; a story cut-scene is a
// player object beside "JuQingCamera" under a parent named "JQ" plus a number.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Value.h"
#include "engine/scene/Component.h"
#include "engine/world/animation/AnimationClip.h"
#include "presentation/cutscene/XUMU_CommondLineBase.h"

namespace helvon {

class Animation;
class Camera;

// A model or effect of the cast that is being loaded.
struct XUMU_Data {
    std::string name;
    int index = 0;
    bool isUse = false;
};

class XUMU_AniEvent : public Component {
public:
    static constexpr float mClickSkipTime = 2.0F;

    // Called by the clips' events.
    void Commond(const std::string& cmd);
    void ShowLoading();
    void ShowSkip();

    void CloseLoading();
    void StartAnim();
    void StopAnim();
    void CloseSkip();
    int GetIndex(const std::string& name);
    std::shared_ptr<XUMU_CommondLineBase> GetCmd(const std::string& cmd);
    static WrapMode WrapModeConvert(const std::string& str);
    Ref<Animation> SelfAnimation() const { return m_animation; }

    // The cast, by position: what fills each slot and how it stands at the start.
    std::vector<Ref<SceneObject>> AllObject;
    std::vector<std::string> ModeName;
    std::vector<Vector3> Pos;
    std::vector<Vector3> Rotation;
    std::vector<Vector3> Scale;
    std::vector<std::string> Ani;
    std::vector<bool> ShowFalg;
    std::vector<std::string> Dialogue;         // Translation ids.
    std::vector<std::string> m_CenterContent;  // Shown as they are.

    // Those of the player made last, which the "UI" command reads.
    static std::vector<std::string> StaticDialogue;
    static std::vector<std::string> StaticCenterContent;

    Ref<Animation> m_animation;
    OrderedMap<std::string, std::shared_ptr<XUMU_CommondLineBase>> m_cmdDirctionary;
    std::vector<std::shared_ptr<XUMU_CommondLineBase>> m_cmdList;
    Ref<SceneObject> m_ui;
    std::vector<XUMU_Data> datas;
    int mLoadIndex = -1;
    Ref<Animation> logicAnim;
    Ref<Animation> cameraAnim;
    Ref<Camera> cameraComp;
    bool mClickSkip = false;
    float mCkickSkipCounting = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;

    void Init();
    void MakeCommands();
    void OnOverlay(const Value::List& assets);
    void LoadNext();
    void OnCastLoaded(const std::vector<Ref<SceneObject>>& copies, bool isModel);
    // Puts the member in its slot as the arrays say.
    void Place(SceneObject& member, int index);
    bool IsCastComplete() const;
    bool IsPrologue() const;
    // The name of the prologue scene's number, "01" to "03".
    std::string PrologueNumber() const;
    std::string LogicClipName();
};

}  // namespace helvon
