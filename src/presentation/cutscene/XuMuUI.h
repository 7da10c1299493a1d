#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace helvon {

class Button;
class Text;

// The layer over a cut-scene: black bars at the top and bottom, the dialogue line in the bottom bar, a centre text, a
// character card and the skip button in the top bar. The first cut-scene of a run makes it, and it outlives scene
// changes; later cut-scenes find it as the instance. Ids of texts are translated; the centre text is shown as it is.
class XuMuUI : public Component {
public:
    static Ref<XuMuUI> Instance() { return m_Instance; }

    void SetTopBpttomActive(bool active);
    void SetTextActive(bool active);
    void ShowText(const std::string& str);
    void SetCenterActive(bool flag);
    void ShowCenter(const std::string& str);
    void ShowSkip(bool flag);
    void ShowDetail(const std::string& title, const std::string& type, const std::string& camp,
                    const std::string& skill, const std::string& grow);
    void CloseDetail();
    // The empty text for an id that is not a number or has no translation.
    static std::string GetText(const std::string& strID);

    static Ref<XuMuUI> m_Instance;

    Ref<Text> m_Text;
    Ref<SceneObject> m_Top;
    Ref<SceneObject> m_Bottom;
    Ref<SceneObject> m_Center;
    Ref<Text> m_CenterText;
    Ref<Button> m_Skip;
    Ref<SceneObject> m_Detail;
    Ref<Text> m_DetailTitle;
    Ref<Text> m_DetailType;
    Ref<Text> m_DetailCamp;
    Ref<Text> m_DetailSkill;
    Ref<Text> m_DetailGrow;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnSkip();
};

}  // namespace helvon
