/*
 * Turns a sound index into a sound name and plays that name when the pointer lifts. Names come
 * from two places in a service of the current world: a map that Lua fills by AddSoundName and a
 * list of defaults. SetTypeByIndex looks in the map first, then in the list, and keeps the result
 * in playSoundName, which OnPointerUp plays. OnStart resolves audioName only if no sound was
 * chosen before.
 */
#include "uitoolkit/buttons/ButtonSoundPlay.h"

#include <array>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/reflect/Reflect.h"
#include "resources/sound/SoundManager.h"
#include "shell/lua/LuaHelper.h"
#include "shell/util/ServiceField.h"

namespace helvon {
namespace {

using DefaultNames = std::vector<std::string>;

// A name's position is its SoundName value, so the order here must follow the enum: position 12 is
// IconPress and 23 is StartGame. Position 0, None, also holds the icon press sound.
DefaultNames InitialNames() {
    return {"ui_iconpress",    "ui_viplevelup",  "ui_virusinvasion", "ui_return",       "ui_decompose",
            "ui_dungeonchose", "ui_combinecard", "ui_reward",        "ui_levelup",      "ui_propertychange",
            "ui_death",        "ui_addexp",      "ui_iconpress",     "ui_evolution",    "ui_recombine",
            "ui_equipenhance", "ui_wear",        "ui_sell",          "ui_btn_normal",   "ui_btn_icon",
            "ui_btn_close",    "ui_btn_toggle",  "ui_btn_object",    "ui_btn_startgame"};
}

// Held by the world rather than by a component, so a name registered once serves the buttons of
// that world.
struct ButtonSounds : Service {
    DefaultNames defaultSoundName = InitialNames();
    OrderedMap<int, std::string> soundNameDic;
};

ButtonSounds& Sounds() {
    return World::Current().Get<ButtonSounds>();
}

}  // namespace

void ButtonSoundPlay::AddSoundName(int enumIndex, const std::string& soundName) {
    if (!Sounds().soundNameDic.Add(enumIndex, soundName))
        throw Error("ButtonSoundPlay.AddSoundName: the index {} has a name already", enumIndex);
}

std::string ButtonSoundPlay::DefaultSoundName(int index) {
    const DefaultNames& names = Sounds().defaultSoundName;
    // There are 24 defaults, so 0 to 23 give a name, while -1 or 24 (Max) give an empty string
    // instead of reading past the list.
    return index >= 0 && index < static_cast<int>(names.size()) ? names[index] : std::string();
}

void ButtonSoundPlay::SetTypeByIndex(int type) {
    // The index may lie outside the enumerators, for instance 100 registered from Lua; the cast
    // still keeps its number.
    audioName = static_cast<SoundName>(type);
    scriptSetEnum = type;
    // Keeps OnStart from resolving the name again after a choice made before the start.
    hasSet = true;
    const std::string* registered = Sounds().soundNameDic.Find(type);
    playSoundName = registered ? *registered : DefaultSoundName(type);
    if (playSoundName.empty()) Log::Error("ButtonSoundPlay: the sound {} has no name", type);
}

void ButtonSoundPlay::OnStart() {
    if (!hasSet) SetTypeByIndex(static_cast<int>(audioName));
    soundmgr = LuaHelper::GetSoundManager();
}

void ButtonSoundPlay::OnPointerUp(const PointerEvent&) {
    // The manager may not have been there at the start, so it is asked for again until one is
    // found.
    if (!soundmgr) soundmgr = LuaHelper::GetSoundManager();
    if (soundmgr && !playSoundName.empty()) soundmgr->PlayEffect(playSoundName);
}

REFLECT(SoundName) {
    // Must list the names in the order of the enum, because the loop below takes each position as
    // the value.
    static constexpr std::array kNames = {
        "None",         "VIPLevelUp",   "VirusInvasion",  "Return", "Decompose",    "DungeonChose", "CombineCard",
        "Reward",       "LevelUp",      "PropertyChange", "Death",  "AddExp",       "IconPress",    "Evolution",
        "Recombine",    "EquipEnhance", "Wear",           "Sell",   "ButtonNormal", "ButtonIcon",   "ButtonClose",
        "ButtonToggle", "ButtonObject", "StartGame",      "Max"};
    type.exported("Helvon");
    for (size_t i = 0; i < kNames.size(); ++i) type.value(kNames[i], static_cast<SoundName>(i));
}

REFLECT(ButtonSoundPlay, Component) {
    using Self = ButtonSoundPlay;
    ServiceField<&ButtonSounds::defaultSoundName>(type, "defaultSoundName");
    ServiceField<&ButtonSounds::soundNameDic>(type, "soundNameDic");
    type.field("audioName", &Self::audioName, Content | Lua)
        .field("playSoundName", &Self::playSoundName, Lua)
        .method("AddSoundName", &Self::AddSoundName, Lua)
        .method("SetType", &Self::SetType, Lua)
        .method("SetTypeByIndex", &Self::SetTypeByIndex, Lua)
        .extension(
            "OnPointerUp", [](Self& self, const PointerEvent& event) { self.OnPointerUp(event); }, Lua)
        .defaults(PointerEvent{});
}

}  // namespace helvon
