/*
 * Finds the overlay's parts once by path, then serves the cut-scene commands and Lua, which reach
 * it through the static instance. A text id passes through GetText into a label, and the object
 * around the label is switched on or off beside it. Parts that the layout lacks are passed over,
 * so a call still does its work on the others. Skipping hides the layer and tells Lua that the
 * scene is over.
 */
#include "presentation/cutscene/XuMuUI.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "presentation/cutscene/XUMU_CommondLineBase.h"
#include "shell/text/ZuLanguageSetting.h"
#include "shell/util/Util.h"

namespace helvon {
namespace {

// Empty both when the path finds no child and when the child lacks the component, so callers test
// one value.
template <class T>
Ref<T> Part(const SceneNode& root, std::string_view path) {
    const Ref<SceneObject> found = root.FindChild(path);
    return found ? found->GetComponent<T>() : nullptr;
}

void Show(const Ref<SceneObject>& part, bool active) {
    if (part) part->SetActive(active);
}

void Write(const Ref<Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

Ref<XuMuUI> XuMuUI::m_Instance;

void XuMuUI::OnCreate() {
    m_Instance = this;
    m_Text = Part<Text>(*this, "Bottom/Text");
    m_Top = FindChild("Top");
    m_Bottom = FindChild("Bottom");
    m_Center = FindChild("Center");
    m_CenterText = Part<Text>(*this, "Center/Text");
    m_Skip = Part<Button>(*this, "Top/Skip");
    m_Detail = FindChild("Detail");
    m_DetailTitle = Part<Text>(*this, "Detail/Text");
    m_DetailType = Part<Text>(*this, "Detail/Text (2)");
    m_DetailCamp = Part<Text>(*this, "Detail/Text (5)");
    m_DetailSkill = Part<Text>(*this, "Detail/Text (7)");
    m_DetailGrow = Part<Text>(*this, "Detail/Text (1)");
    if (const Ref<SceneObject> frame = FindChild("Detail/jq_xq")) {
        Log::Error("Close jq_xq");
        frame->SetActive(false);
    } else {
        Log::Error("No Exist jq_xq");
    }
    if (m_Skip) m_Skip->onClick.AddListener(this, &XuMuUI::OnSkip);
    Show(m_Top, false);
    Show(m_Bottom, false);
    Show(m_Center, false);
    Show(m_Detail, false);
}

// A layer that is switched on again starts without the last card and dialogue line; the bars and
// the centre text stay as they were left.
void XuMuUI::OnEnable() {
    Show(m_Detail, false);
    Write(m_Text, "");
}

void XuMuUI::OnDestroy() {
    // Another overlay may have taken over the instance by now, so only the registered one clears
    // it.
    if (m_Instance.Get() == this) m_Instance = nullptr;
}

void XuMuUI::OnSkip() {
    if (m_Instance) m_Instance->GetObject().SetActive(false);
    // "Slow" or "Time" may have changed the scale, so it goes back to 1 before Lua is told, as in
    // "Exit".
    Time::SetTimeScale(1);
    Util::CallMethod("SceneGuideManager", "OnSceneEnd");
    Util::CallMethod("AnimJuQingManager", "OnSceneEnd");
}

void XuMuUI::SetTopBpttomActive(bool active) {
    Show(m_Top, active);
    Show(m_Bottom, active);
}

void XuMuUI::SetTextActive(bool active) {
    if (m_Text) m_Text->GetObject().SetActive(active);
    // Emptied on hiding, so that the old line does not come back when the label is switched on
    // again.
    if (!active) Write(m_Text, "");
}

void XuMuUI::ShowText(const std::string& str) {
    SetTextActive(true);
    Write(m_Text, GetText(str));
    SetTopBpttomActive(true);
}

void XuMuUI::SetCenterActive(bool flag) {
    // Emptied for either flag, so true gives a blank centre; ShowCenter therefore switches the
    // part on itself and then writes.
    Write(m_CenterText, "");
    Show(m_Center, flag);
}

void XuMuUI::ShowCenter(const std::string& str) {
    Show(m_Center, true);
    Write(m_CenterText, str);
}

void XuMuUI::ShowSkip(bool flag) {
    if (m_Skip) m_Skip->GetObject().SetActive(flag);
}

void XuMuUI::ShowDetail(const std::string& title, const std::string& type, const std::string& camp,
                        const std::string& skill, const std::string& grow) {
    // All texts are filled in before the card appears, so it does not open with the previous
    // character's.
    Write(m_DetailTitle, GetText(title));
    Write(m_DetailType, GetText(type));
    Write(m_DetailCamp, GetText(camp));
    Write(m_DetailSkill, GetText(skill));
    Write(m_DetailGrow, GetText(grow));
    Show(m_Detail, true);
}

void XuMuUI::CloseDetail() {
    Show(m_Detail, false);
}

// "12" gives the translation of text 12, while "12a" does not parse and gives the empty text.
std::string XuMuUI::GetText(const std::string& strID) {
    const std::optional<int> id = XUMU_CommondLineBase::Integer(strID);
    return id ? ZuLanguageSetting::GetText(*id) : "";
}

REFLECT(XuMuUI, Component) {
    using Self = XuMuUI;
    // GetText is static, so a lambda that ignores its instance lets Lua call it like the other
    // methods.
    type.property("Instance", &Self::Instance, Lua)
        .method("SetTopBpttomActive", &Self::SetTopBpttomActive, Lua)
        .method("SetTextActive", &Self::SetTextActive, Lua)
        .method("ShowText", &Self::ShowText, Lua)
        .method("SetCenterActive", &Self::SetCenterActive, Lua)
        .method("ShowCenter", &Self::ShowCenter, Lua)
        .method("ShowSkip", &Self::ShowSkip, Lua)
        .method("ShowDetail", &Self::ShowDetail, Lua)
        .method("CloseDetail", &Self::CloseDetail, Lua)
        .extension("GetText", [](Self&, const std::string& strID) { return Self::GetText(strID); }, Lua);
}

}  // namespace helvon
