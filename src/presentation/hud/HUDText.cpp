#include "presentation/hud/HUDText.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace helvon {
namespace {

constexpr float kFirstScale = 0.01F;
constexpr float kLeastScale = 0.001F;

struct HudSwitches : Service {
    HUDText::Switches switches;
};

// Flat at every key, as the pop and the rise want.
Curve Keys(std::initializer_list<std::pair<float, float>> keys) {
    Curve curve;
    for (const auto [time, value] : keys) curve.keys.push_back({time, value});
    return curve;
}

const HUDText::CurveSet kRising{Keys({{0.2F, 1}, {1.5F, 0}}), Keys({{1, 0}, {1, 0}}),
                                Keys({{0, 50}, {0.3F, 50}, {1.5F, 200}}), Keys({{0, 0}, {0.1F, 5}, {0.2F, 3}})};
const HUDText::CurveSet kStaying{Keys({{0.2F, 1}, {1.5F, 0}}), Keys({{1, 0}, {1, 0}}), Keys({{1, 0}, {1, 0}}),
                                 Keys({{0, 1}, {0.1F, 2}, {0.5F, 1}})};

}  // namespace

HUDText::Switches& HUDText::Shared() {
    return World::Current().Get<HudSwitches>().switches;
}

const HUDText::CurveSet& HUDText::SetOf(int valueType) {
    return valueType == 5 ? kStaying : kRising;
}

bool HUDText::IsMerging() const {
    return Shared().mIsDelete && Shared().mIsLowerDevice;
}

void HUDText::HUDValueEdit(const std::string& content, float stayDuration, int emValueType) {
    if (Shared().mIsClose || !IsEnabled() || content.empty()) return;
    if (IsMerging()) {
        if (const auto found = mFontDic.find(content); found != mFontDic.end()) {
            found->second->ResetTime();
            return;
        }
    }
    if (!mFightImageMgr) throw Error("HUDText on \"{}\" has no FightImageManager", GetObject().Name());
    auto entry = std::make_shared<HudFont>();
    entry->content = content;
    entry->stay = stayDuration;
    entry->objHud = mFightImageMgr->GetFightImage(content);
    for (const Ref<Transform> child : entry->objHud->GetTransform().Children()) {
        if (const Ref<Image> image = child->GetObject().GetComponent<Image>()) entry->images.push_back(image);
    }
    Transform& place = entry->objHud->GetTransform();
    place.SetLocalEulerAngles({});
    place.SetLocalPosition({});
    place.SetLocalScale(Vector3::One() * kFirstScale);
    entry->ResetTime();
    for (const std::shared_ptr<HudFont>& older : mFontList) older->movementStart -= mSeparateTime;
    if (IsMerging()) mFontDic[content] = entry;
    SetCurseByValueType(entry, emValueType);
    // The list stays in the order of the starts of the rise; the older ones all moved alike.
    const auto slot = std::upper_bound(mFontList.begin(), mFontList.end(), entry->movementStart,
                                       [](float start, const auto& other) { return start < other->movementStart; });
    mFontList.insert(slot, entry);
}

void HUDText::SetCurseByValueType(const std::shared_ptr<HudFont>& en, int nValueTYpe) {
    if (!en) throw Error("SetCurseByValueType has no entry");
    const CurveSet& set = SetOf(nValueTYpe);
    en->m_acAlphaCurve_Current = set.alpha;
    en->m_acPathCurve_x_Current = set.pathX;
    en->m_acPathCurve_y_Current = set.pathY;
    en->m_acScaleCurve_Current = set.scale;
    en->acTotalTime = std::max({set.alpha.EndTime(), set.pathX.EndTime(), set.pathY.EndTime(), set.scale.EndTime()});
}

int HUDText::Comparison(const std::shared_ptr<HudFont>& a, const std::shared_ptr<HudFont>& b) {
    if (a->movementStart < b->movementStart) return -1;
    return a->movementStart > b->movementStart ? 1 : 0;
}

void HUDText::StepEntries() {
    const Switches& switches = Shared();
    const float rate = switches.mIsSpeedUp && switches.mIsLowerDevice ? switches.mLowerRate : 1;
    const float now = Time::RealtimeSinceStartup();
    const std::vector<std::shared_ptr<HudFont>> entries = mFontList;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        HudFont& font = **entry;
        const float t = font.GetCurrentTime(rate);
        for (const Ref<Image>& image : font.images) {
            if (image) image->SetAlpha(font.m_acAlphaCurve_Current.Evaluate(t));
        }
        if (font.objHud) {
            Transform& place = font.objHud->GetTransform();
            place.SetLocalScale(Vector3::One() * std::max(kLeastScale, font.m_acScaleCurve_Current.Evaluate(t)));
            const Vector3 at = place.LocalPosition();
            place.SetLocalPosition({at.x, font.m_acPathCurve_y_Current.Evaluate(now - font.movementStart), at.z});
        }
        const bool isCrowded =
            IsMerging() && static_cast<int>(mFontList.size()) > switches.mMaxCount && font.IsPassAcaleTime();
        if (t > font.acTotalTime || isCrowded) Remove(*entry);
    }
}

void HUDText::Remove(const std::shared_ptr<HudFont>& entry) {
    if (mFightImageMgr && entry->objHud) mFightImageMgr->RecycleFightImage(entry->objHud);
    std::erase(mFontList, entry);
    if (const auto found = mFontDic.find(entry->content); found != mFontDic.end() && found->second == entry)
        mFontDic.erase(found);
    entry->Clear();
}

void HUDText::Clear() {
    const std::vector<std::shared_ptr<HudFont>> entries = mFontList;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) Remove(*entry);
}

REFLECT(HUDText, View) {
    using Self = HUDText;
    type.property(
        "mIsLowerDevice", +[] { return HUDText::Shared().mIsLowerDevice; },
        +[](bool value) { HUDText::Shared().mIsLowerDevice = value; }, Lua);
    type.property(
        "mIsSpeedUp", +[] { return HUDText::Shared().mIsSpeedUp; },
        +[](bool value) { HUDText::Shared().mIsSpeedUp = value; }, Lua);
    type.property(
        "mLowerRate", +[] { return HUDText::Shared().mLowerRate; },
        +[](float value) { HUDText::Shared().mLowerRate = value; }, Lua);
    type.property(
        "mMaxCount", +[] { return HUDText::Shared().mMaxCount; },
        +[](int value) { HUDText::Shared().mMaxCount = value; }, Lua);
    type.property(
        "mIsDelete", +[] { return HUDText::Shared().mIsDelete; },
        +[](bool value) { HUDText::Shared().mIsDelete = value; }, Lua);
    type.property(
        "mIsClose", +[] { return HUDText::Shared().mIsClose; }, +[](bool value) { HUDText::Shared().mIsClose = value; },
        Lua);
    type.field("mSeparateTime", &Self::mSeparateTime, Content | Lua)
        .field("mFightImageMgr", &Self::mFightImageMgr, Content | Lua)
        .property("isVisible", &Self::IsVisible, Lua)
        .method("HUDValueEdit", &Self::HUDValueEdit, Lua)
        .method("SetSeparateTime", &Self::SetSeparateTime, Lua)
        .method("Clear", &Self::Clear, Lua)
        .method("SetCurseByValueType", &Self::SetCurseByValueType, Lua)
        .method("Comparison", &Self::Comparison, Lua)
        .extension(
            "SetLowerDevice", [](Self&, bool on) { HUDText::Shared().mIsLowerDevice = on; }, Lua)
        .extension(
            "SetSpeedUp", [](Self&, bool on) { HUDText::Shared().mIsSpeedUp = on; }, Lua)
        .extension(
            "SetLowerRate", [](Self&, float rate) { HUDText::Shared().mLowerRate = rate; }, Lua)
        .extension(
            "SetDelete", [](Self&, bool on) { HUDText::Shared().mIsDelete = on; }, Lua)
        .extension(
            "SetMaxCount", [](Self&, int count) { HUDText::Shared().mMaxCount = count; }, Lua)
        .extension("SetClose", [](Self&, bool on) { HUDText::Shared().mIsClose = on; }, Lua);
}

}  // namespace helvon
