/*
 * Shows values as pooled sprite words and drives them by curves on each physics step. HUDValueEdit
 * builds an entry, copies the curves of its value type into it and inserts it into mFontList;
 * StepEntries then sets alpha, scale and height, and Remove returns the word to the
 * FightImageManager. Curves and switches live in a service of the current world, so all HUDText
 * objects share them, while each keeps its own entries. mFontDic finds an entry by its text while
 * equal values are merged.
 */
#include "presentation/hud/HUDText.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/core/Error.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace helvon {
namespace {

constexpr float kFirstScale = 0.01F;
constexpr float kLeastScale = 0.001F;

using Sets = HUDText::Sets;

constexpr size_t kSets = static_cast<size_t>(Sets::Count);
// In the order of Sets, whose values are used as indices here and in HudSwitches::sets; a new set
// needs a place in all three.
constexpr std::array<const char*, kSets> kSetNames{"Default",   "Restore", "NormalDamage", "CritDamage",
                                                   "BuffValue", "Others",  "Stay"};
constexpr std::array<std::pair<const char*, Curve HUDText::CurveSet::*>, 4> kKinds{
    {{"AlphaCurve", &HUDText::CurveSet::alpha},
     {"PathCurve_x", &HUDText::CurveSet::pathX},
     {"PathCurve_y", &HUDText::CurveSet::pathY},
     {"ScaleCurve", &HUDText::CurveSet::scale}}};

// Flat at every key, as the pop and the rise want.
Curve Keys(std::initializer_list<std::pair<float, float>> keys) {
    Curve curve;
    for (const auto [time, value] : keys) curve.keys.push_back({time, value});
    return curve;
}

// Alpha and height have the latest keys, so these entries live 1.5 seconds of curve time. The
// height goes from 50 to 200 after 0.3 seconds, and the scale peaks at 5 before it settles at 3.
const HUDText::CurveSet kRising{Keys({{0.2F, 1}, {1.5F, 0}}), Keys({{1, 0}, {1, 0}}),
                                Keys({{0, 50}, {0.3F, 50}, {1.5F, 200}}), Keys({{0, 0}, {0.1F, 5}, {0.2F, 3}})};
// The height is 0 at both keys, so these values pop and fade in place.
const HUDText::CurveSet kStaying{Keys({{0.2F, 1}, {1.5F, 0}}), Keys({{1, 0}, {1, 0}}), Keys({{1, 0}, {1, 0}}),
                                 Keys({{0, 1}, {0.1F, 2}, {0.5F, 1}})};

struct HudSwitches : Service {
    HUDText::Switches switches;
    std::array<HUDText::CurveSet, kSets> sets{kRising, kRising, kRising, kRising, kRising, kRising, kStaying};
};

// A static property of Lua for each curve of each set.
template <size_t Index>
Curve& CurveAt() {
    // Four curves in a row belong to one set: index 9 is set 2, NormalDamage, and kind 1,
    // PathCurve_x, hence "m_acPathCurve_x_NormalDamage".
    return HUDText::Set(static_cast<Sets>(Index / kKinds.size())).*kKinds[Index % kKinds.size()].second;
}

template <size_t... Index>
void AddCurves(auto& type, std::index_sequence<Index...>) {
    // Static, so that the character pointers given to the reflection stay valid after this
    // function returns. The getters return a copy, so a changed curve counts only once it is
    // assigned back.
    static const std::array<std::string, sizeof...(Index)> names{
        (std::string("m_ac") + kKinds[Index % kKinds.size()].first + "_" + kSetNames[Index / kKinds.size()])...};
    (type.property(
         names[Index].c_str(), +[] { return CurveAt<Index>(); }, +[](Curve curve) { CurveAt<Index>() = curve; }, Lua),
     ...);
}

}  // namespace

HUDText::Switches& HUDText::Shared() {
    return World::Current().Get<HudSwitches>().switches;
}

HUDText::CurveSet& HUDText::Set(Sets set) {
    // The checked access throws for Sets::Count or any value beyond it.
    return World::Current().Get<HudSwitches>().sets.at(static_cast<size_t>(set));
}

const HUDText::CurveSet& HUDText::SetOf(int valueType) {
    switch (valueType) {
        case 0: return Set(Sets::Restore);
        case 1: return Set(Sets::NormalDamage);
        case 3: return Set(Sets::CritDamage);
        case 4: return Set(Sets::Others);
        case 5: return Set(Sets::Stay);
        default: return Set(Sets::Default);
    }
}

// Takes both switches: deletion alone changes nothing until the device is marked as weak.
bool HUDText::IsMerging() const {
    return Shared().mIsDelete && Shared().mIsLowerDevice;
}

void HUDText::HUDValueEdit(const std::string& content, float stayDuration, int emValueType) {
    // An empty text must stop here, since GetFightImage returns none for it and the word is used
    // below without a test.
    if (Shared().mIsClose || !IsEnabled() || content.empty()) return;
    if (IsMerging()) {
        if (const auto found = mFontDic.find(content); found != mFontDic.end()) {
            // The same text is already on screen, so its entry starts over and no second word is
            // taken from the pool.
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
        // Kept in the entry so that the steps can fade the images without looking up components;
        // hidden images of the row are included.
        if (const Ref<Image> image = child->GetObject().GetComponent<Image>()) entry->images.push_back(image);
    }
    Transform& place = entry->objHud->GetTransform();
    place.SetLocalEulerAngles({});
    place.SetLocalPosition({});
    place.SetLocalScale(Vector3::One() * kFirstScale);
    entry->ResetTime();
    // Puts each older entry further along its path, so that values don't overlap: at 0.1 seconds,
    // the entry before last is 0.2 seconds ahead of where its own start would put it.
    for (const std::shared_ptr<HudFont>& older : mFontList) older->movementStart -= mSeparateTime;
    if (IsMerging()) mFontDic[content] = entry;
    SetCurseByValueType(entry, emValueType);
    // The list stays in the order of the starts of the rise; the older ones all moved alike.
    const auto slot = std::upper_bound(mFontList.begin(), mFontList.end(), entry->movementStart,
                                       [](float start, const auto& other) { return start < other->movementStart; });
    mFontList.insert(slot, entry);
}

// Copies the curves, so a set that Lua replaces later affects new values and not those already on
// screen. The life is the longest of the four curves: a sideways path that ends at 2 keeps a
// rising value for 2 seconds instead of 1.5.
void HUDText::SetCurseByValueType(const std::shared_ptr<HudFont>& en, int nValueTYpe) {
    if (!en) throw Error("SetCurseByValueType has no entry");
    const CurveSet& set = SetOf(nValueTYpe);
    en->m_acAlphaCurve_Current = set.alpha;
    en->m_acPathCurve_x_Current = set.pathX;
    en->m_acPathCurve_y_Current = set.pathY;
    en->m_acScaleCurve_Current = set.scale;
    en->acTotalTime = std::max({set.alpha.EndTime(), set.pathX.EndTime(), set.pathY.EndTime(), set.scale.EndTime()});
}

// Orders by the start of the rise, earliest first, which is also the order of mFontList.
int HUDText::Comparison(const std::shared_ptr<HudFont>& a, const std::shared_ptr<HudFont>& b) {
    if (a->movementStart < b->movementStart) return -1;
    return a->movementStart > b->movementStart ? 1 : 0;
}

void HUDText::StepEntries() {
    const Switches& switches = Shared();
    const float rate = switches.CurveRate();
    const float now = Time::RealtimeSinceStartup();
    // A copy, because Remove erases from mFontList during the loop. It is walked from the latest
    // start to the earliest.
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
            // The height follows its own clock, counted from movementStart and not sped up by the
            // rate; alpha, scale and the end of life follow t.
            place.SetLocalPosition({at.x, font.m_acPathCurve_y_Current.Evaluate(now - font.movementStart), at.z});
        }
        // Reads the live list, which shrinks with each removal: with a maximum of 2 and four
        // entries, crowding removes two at most and then stops. Entries still in their scale phase
        // are spared.
        const bool isCrowded =
            IsMerging() && static_cast<int>(mFontList.size()) > switches.mMaxCount && font.IsPassAcaleTime();
        if (t > font.acTotalTime || isCrowded) Remove(*entry);
    }
}

// The reference must not point into mFontList itself, since the erase would move or destroy what
// it refers to; both callers pass an element of a copy.
void HUDText::Remove(const std::shared_ptr<HudFont>& entry) {
    if (mFightImageMgr && entry->objHud) mFightImageMgr->RecycleFightImage(entry->objHud);
    std::erase(mFontList, entry);
    // The map may hold another entry with the same text, as one added while merging was off is not
    // in the map; that other entry must stay.
    if (const auto found = mFontDic.find(entry->content); found != mFontDic.end() && found->second == entry)
        mFontDic.erase(found);
    // Comes last, because the word and the text of the entry are needed above.
    entry->Clear();
}

// Also runs when the component is disabled, so no word stays out of the pool while nothing steps
// it.
void HUDText::Clear() {
    const std::vector<std::shared_ptr<HudFont>> entries = mFontList;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) Remove(*entry);
}

REFLECT(HUDText, View) {
    using Self = HUDText;
    // Seven sets of four curves give 28 properties.
    AddCurves(type, std::make_index_sequence<kSets * kKinds.size()>());
    // The switches are looked up in the current world at each access, not bound at registration.
    // The setter methods below write the same values.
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
        .property(
            "mFontList", [](Self& self) { return self.mFontList; }, Lua)
        .method(
            "SetLowerDevice", [](bool on) { HUDText::Shared().mIsLowerDevice = on; }, Lua)
        .method(
            "SetSpeedUp", [](bool on) { HUDText::Shared().mIsSpeedUp = on; }, Lua)
        .method(
            "SetLowerRate", [](float rate) { HUDText::Shared().mLowerRate = rate; }, Lua)
        .method(
            "SetDelete", [](bool on) { HUDText::Shared().mIsDelete = on; }, Lua)
        .method(
            "SetMaxCount", [](int count) { HUDText::Shared().mMaxCount = count; }, Lua)
        .method("SetClose", [](bool on) { HUDText::Shared().mIsClose = on; }, Lua);
}

}  // namespace helvon
