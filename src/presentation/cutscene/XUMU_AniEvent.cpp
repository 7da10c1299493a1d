/*
 * Takes a cut-scene from creation to its timed commands. OnCreate stops both clips, publishes the
 * texts and obtains the overlay; Init then builds the command table and begins loading. LoadNext
 * and OnCastLoaded hand control to each other across asynchronous loads until no slot of AllObject
 * is empty, and CloseLoading then starts the clips. Commond turns a line of text into a command,
 * and OnUpdate runs those kept in m_cmdList until each reports its end.
 */
#include "presentation/cutscene/XUMU_AniEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/world/animation/Animation.h"
#include "presentation/cutscene/XuMuUI.h"
#include "presentation/cutscene/commands/XUMU_Cmd_Active.h"
#include "presentation/cutscene/commands/XUMU_Cmd_Delay.h"
#include "presentation/cutscene/commands/XUMU_Cmd_Detail.h"
#include "presentation/cutscene/commands/XUMU_Cmd_Exit.h"
#include "presentation/cutscene/commands/XUMU_Cmd_Light.h"
#include "presentation/cutscene/commands/XUMU_Cmd_LoadScene.h"
#include "presentation/cutscene/commands/XUMU_Cmd_Move.h"
#include "presentation/cutscene/commands/XUMU_Cmd_Music.h"
#include "presentation/cutscene/commands/XUMU_Cmd_PlayAni.h"
#include "presentation/cutscene/commands/XUMU_Cmd_Slow.h"
#include "presentation/cutscene/commands/XUMU_Cmd_Sound.h"
#include "presentation/cutscene/commands/XUMU_Cmd_Stop.h"
#include "presentation/cutscene/commands/XUMU_Cmd_StopAni.h"
#include "presentation/cutscene/commands/XUMU_Cmd_Time.h"
#include "presentation/cutscene/commands/XUMU_Cmd_TimeClose.h"
#include "presentation/cutscene/commands/XUMU_Cmd_UI.h"
#include "resources/ResourceManager.h"
#include "shell/lua/LuaHelper.h"
#include "shell/util/Util.h"

namespace helvon {
namespace {

constexpr const char* kOverlayBundle = "ui/XuMuUI";
constexpr const char* kOverlayName = "XuMuUI";
// The suffix of a ModeName entry decides where the member comes from: "Tree_Scene" is looked up in
// the scene as "Tree", "Fire_Effect" is loaded as the effect "Fire", and a name with neither
// suffix is loaded as a model.
constexpr const char* kSceneSuffix = "_Scene";
constexpr const char* kEffectSuffix = "_Effect";
constexpr const char* kRoleLayer = "JuQingRole";
constexpr const char* kStoryCamera = "JuQingCamera";
constexpr const char* kPrologues[] = {"XuMu01", "XuMu02", "XuMu03"};

// The name must end with the suffix; nothing is compared here, the length alone is cut off.
std::string WithoutSuffix(const std::string& name, std::string_view suffix) {
    return name.substr(0, name.size() - suffix.size());
}

// Turns a missing object or component into an error that names it, so callers can use the result
// without a check of their own.
template <class T>
Ref<T> Require(Ref<SceneObject> object, std::string_view name) {
    if (!object) throw Error("the cut-scene has no object \"{}\"", name);
    const Ref<T> component = object->GetComponent<T>();
    if (!component) throw Error("the cut-scene's \"{}\" has no {}", name, TypeOf<T>().name);
    return component;
}

}  // namespace

std::vector<std::string> XUMU_AniEvent::StaticDialogue;
std::vector<std::string> XUMU_AniEvent::StaticCenterContent;

void XUMU_AniEvent::OnCreate() {
    // Comes first, so that the clips do not run while the overlay and the cast are still loading.
    // It also fills logicAnim, cameraAnim and cameraComp.
    StopAnim();
    StaticDialogue = Dialogue;
    StaticCenterContent = m_CenterContent;
    // An overlay that already exists is reused and Init runs at once. Otherwise the prefab is
    // requested, and OnOverlay calls Init when it arrives.
    if (const Ref<XuMuUI> overlay = XuMuUI::Instance()) {
        m_ui = &overlay->GetObject();
        overlay->ShowSkip(false);
        m_ui->SetActive(true);
        Init();
        return;
    }
    const Ref<ResourceManager> resources = LuaHelper::GetResManager();
    if (!resources) throw Error("the cut-scene needs the resource manager for its overlay");
    resources->LoadPrefab(kOverlayBundle, kOverlayName, [self = Ref<XUMU_AniEvent>(this)](const Value::List& assets) {
        // The player may be gone by the time the answer comes.
        if (self) self->OnOverlay(assets);
    });
}

void XUMU_AniEvent::OnOverlay(const Value::List& assets) {
    if (assets.empty() || assets.front().IsNil())
        throw Error("the cut-scene's overlay \"{}\" did not load", kOverlayName);
    m_ui = Unbox<Ref<SceneObject>>(assets.front())->Instantiate();
    m_ui->SetName(kOverlayName);
    m_ui->SetActive(true);
    m_ui->KeepAlive();
    if (const Ref<XuMuUI> overlay = m_ui->GetComponent<XuMuUI>()) overlay->ShowSkip(false);
    Init();
}

void XUMU_AniEvent::OnDestroy() {
    // AllObject holds members found in the scene as well as loaded copies; both kinds go with the
    // player.
    for (const Ref<SceneObject>& member : AllObject) {
        if (member) Destroy(member);
    }
}

// Looks the two animations and the camera up again on each call, besides stopping them. In the
// scene "XuMu02" it wants "logic" and "XuMu02_Camera"; elsewhere the logic clip sits on this very
// object.
void XUMU_AniEvent::StopAnim() {
    Ref<SceneObject> camera;
    std::string cameraName;
    if (IsPrologue()) {
        logicAnim = Require<Animation>(SceneObject::Find("logic"), "logic");
        cameraName = "XuMu" + PrologueNumber() + "_Camera";
        camera = SceneObject::Find(cameraName);
    } else {
        logicAnim = Require<Animation>(&GetObject(), Name());
        const Ref<Transform> parent = GetTransform().Parent();
        cameraName = kStoryCamera;
        // With no parent the camera stays empty, and Require below throws with its name.
        if (parent) camera = parent->GetObject().FindChild(kStoryCamera);
    }
    cameraAnim = Require<Animation>(camera, cameraName);
    cameraComp = Require<Camera>(camera, cameraName);
    // The view stays off until StartAnim enables it, after the clips have been started.
    cameraComp->SetEnabled(false);
    logicAnim->Stop();
    cameraAnim->Stop();
}

void XUMU_AniEvent::Init() {
    m_animation = GetComponent<Animation>();
    m_cmdList.clear();
    MakeCommands();
    // Tests for emptiness only; an array that is merely shorter than the cast is bounds-checked
    // slot by slot in LoadNext, OnCastLoaded and Place.
    if (AllObject.empty() || ModeName.empty() || Pos.empty() || Rotation.empty() || Ani.empty()) {
        Commond("Exit");
        Log::Error("XUMU_AniEvent:Awake 数组长度不一致");
        return;
    }
    LoadNext();
}

// The keys are matched exactly, case included, against the first field of a line. Each value is
// one shared object that serves all lines of its name, so its state lasts from one line to the
// next.
void XUMU_AniEvent::MakeCommands() {
    m_cmdDirctionary.Clear();
    m_cmdDirctionary["Delay"] = std::make_shared<XUMU_Cmd_Delay>();
    m_cmdDirctionary["playAni"] = std::make_shared<XUMU_Cmd_PlayAni>();
    m_cmdDirctionary["stopAni"] = std::make_shared<XUMU_Cmd_StopAni>();
    m_cmdDirctionary["Active"] = std::make_shared<XUMU_Cmd_Active>();
    m_cmdDirctionary["Light"] = std::make_shared<XUMU_Cmd_Light>();
    m_cmdDirctionary["Slow"] = std::make_shared<XUMU_Cmd_Slow>();
    m_cmdDirctionary["Time"] = std::make_shared<XUMU_Cmd_Time>();
    m_cmdDirctionary["TimeClose"] = std::make_shared<XUMU_Cmd_TimeClose>();
    m_cmdDirctionary["UI"] = std::make_shared<XUMU_Cmd_UI>();
    m_cmdDirctionary["Detail"] = std::make_shared<XUMU_Cmd_Detail>();
    m_cmdDirctionary["Music"] = std::make_shared<XUMU_Cmd_Music>();
    m_cmdDirctionary["Sound"] = std::make_shared<XUMU_Cmd_Sound>();
    m_cmdDirctionary["Stop"] = std::make_shared<XUMU_Cmd_Stop>();
    m_cmdDirctionary["Move"] = std::make_shared<XUMU_Cmd_Move>();
    m_cmdDirctionary["Scene"] = std::make_shared<XUMU_Cmd_LoadScene>();
    m_cmdDirctionary["Exit"] = std::make_shared<XUMU_Cmd_Exit>();
}

void XUMU_AniEvent::LoadNext() {
    // Each member that is already in the scene is placed at once; a model or an effect is asked for, and loading goes
    // on from its answer.
    while (mLoadIndex + 1 < std::ssize(ModeName)) {
        // mLoadIndex is the slot begun last and starts at -1. It is raised before any work, so the
        // next call goes on with the following slot whatever became of this one.
        const int p = ++mLoadIndex;
        const std::string& n = ModeName[p];
        if (n.ends_with(kEffectSuffix) || !n.ends_with(kSceneSuffix)) {
            const bool isEffect = n.ends_with(kEffectSuffix);
            const std::string name = isEffect ? WithoutSuffix(n, kEffectSuffix) : n;
            // Recorded before the request, because GetIndex finds the slot through datas; an
            // answer delivered at once would otherwise match nothing.
            datas.push_back({name, p, false});
            const Ref<ResourceManager> resources = LuaHelper::GetResManager();
            if (!resources) throw Error("the cut-scene needs the resource manager to load \"{}\"", name);
            const auto arrived = [self = Ref<XUMU_AniEvent>(this),
                                  isEffect](const std::vector<Ref<SceneObject>>& copies) {
                if (self) self->OnCastLoaded(copies, !isEffect);
            };
            if (isEffect) {
                resources->LoadEffect(std::vector{name}, arrived);
            } else {
                resources->LoadRole(std::vector{name}, arrived);
            }
            return;
        }
        const std::string name = WithoutSuffix(n, kSceneSuffix);
        // A member that cannot be placed is logged and passed over, so the rest of the cast still
        // loads.
        if (p >= std::ssize(AllObject)) {
            Log::Error("XUMU_AniEvent: the cast of \"{}\" has no slot {} for \"{}\"", Path(), p, name);
            continue;
        }
        const Ref<SceneObject> o = SceneObject::Find(name);
        if (!o) {
            Log::Error("XUMU_AniEvent: the scene has no cast member \"{}\"", name);
            continue;
        }
        // Place sets a position only if Pos has an entry for the slot; the reset covers the other
        // case.
        o->GetTransform().SetLocalPosition({});
        Place(*o, p);
        if (p < static_cast<int>(Ani.size())) {
            if (const Ref<Animation> animation = o->GetComponent<Animation>()) animation->CrossFade(Ani[p], 0);
        }
        AllObject[p] = o;
        // Loading ends as soon as no slot is empty. With three slots of which 0 and 1 are filled,
        // filling slot 2 closes it even if ModeName has more entries.
        if (IsCastComplete()) return CloseLoading();
    }
    // Reached when the names have run out, also after the last loaded member, since OnCastLoaded
    // calls back into this method.
    if (!IsCastComplete()) Log::Error("XUMU_AniEvent: the cast of \"{}\" is incomplete; it stays in loading", Path());
}

void XUMU_AniEvent::OnCastLoaded(const std::vector<Ref<SceneObject>>& copies, bool isModel) {
    if (copies.empty() || !copies.front()) return;
    const Ref<SceneObject> o = copies.front();
    o->GetTransform().SetLocalPosition({});
    // The answer carries no slot number, so the copy's name has to lead back to it.
    const int i = GetIndex(o->Name());
    if (i < 0 || static_cast<size_t>(i) >= AllObject.size()) {
        // A copy without a slot would otherwise stay in the scene with nobody to destroy it, since
        // OnDestroy goes through AllObject.
        Destroy(o);
        return;
    }
    Place(*o, i);
    // Models get their opening clip and the role layer; an effect is only placed.
    if (isModel) {
        if (const Ref<Animation> animation = o->GetComponent<Animation>(); animation && i < std::ssize(Ani))
            animation->CrossFade(Ani[i], 0);
        Util::SetObjLayer(o, kRoleLayer);
    }
    AllObject[i] = o;
    if (IsCastComplete()) return CloseLoading();
    LoadNext();
}

// An array too short for the slot leaves that property as it was, except for ShowFalg, where a
// missing entry hides the member: with two flags, slot 2 starts inactive.
void XUMU_AniEvent::Place(SceneObject& member, int index) {
    Transform& transform = member.GetTransform();
    if (index < std::ssize(Pos)) transform.SetPosition(Pos[index]);
    if (index < std::ssize(Scale)) transform.SetLocalScale(Scale[index]);
    if (index < std::ssize(Rotation)) transform.SetEulerAngles(Rotation[index]);
    member.SetActive(index < std::ssize(ShowFalg) && ShowFalg[index]);
}

bool XUMU_AniEvent::IsCastComplete() const {
    // Also true for an empty cast, which Init turns away before loading begins.
    return std::all_of(AllObject.begin(), AllObject.end(), [](const Ref<SceneObject>& slot) { return bool(slot); });
}

// Each hit uses up its record, so this is not a plain lookup. If "Guard" is wanted in slots 1 and
// 3, the first "Guard(Clone)" gets 1, the second 3, and a third gets -1 with an error in the log.
int XUMU_AniEvent::GetIndex(const std::string& name) {
    const std::string plain = ReplaceAll(name, "(Clone)", "");
    for (XUMU_Data& data : datas) {
        if (data.name != plain || data.isUse) continue;
        data.isUse = true;
        return data.index;
    }
    Log::Error("name{};错误", plain);
    return -1;
}

void XUMU_AniEvent::CloseLoading() {
    if (IsPrologue()) {
        Util::CallMethod("SceneGuideManager", "CloseLoading");
    } else {
        Util::CallMethod("AnimJuQingManager", "CloseLoading");
        // Only a story cut-scene starts the wait for the skip button here; a prologue does not.
        ShowSkip();
    }
    if (const Ref<XuMuUI> overlay = XuMuUI::Instance()) overlay->SetTopBpttomActive(true);
    StartAnim();
}

void XUMU_AniEvent::StartAnim() {
    // If any of the three references is gone, all are looked up again, which throws if an object
    // is still missing.
    if (!logicAnim || !cameraAnim || !cameraComp) StopAnim();
    std::string logicClip;
    std::string cameraClip;
    if (IsPrologue()) {
        logicClip = "event_xumu" + PrologueNumber();
        cameraClip = "camera_xumu" + PrologueNumber();
    } else {
        // Under a parent named "JQ12" the camera clip is "JQ12_camera", while the logic clip drops
        // the "JQ" and is "event_12_1" or "event_12_2".
        logicClip = LogicClipName();
        cameraClip = GetTransform().Parent()->Name() + "_camera";
    }
    for (auto [animation, clip] : {std::pair{logicAnim, logicClip}, {cameraAnim, cameraClip}}) {
        // A clip that is found starts from its beginning even if it has played before. A missing
        // one is logged, and the animation's default is played instead, so the cut-scene still
        // moves.
        if (const std::shared_ptr<AnimationState> state = animation->GetState(clip)) {
            state->time = 0;
            animation->Play(clip);
        } else {
            Log::Error("XUMU_AniEvent: \"{}\" has no clip \"{}\"", animation->Path(), clip);
            animation->Play();
        }
    }
    cameraComp->SetEnabled(true);
}

std::string XUMU_AniEvent::LogicClipName() {
    const std::string parent = GetTransform().Parent() ? GetTransform().Parent()->Name() : "";
    const std::string number = ReplaceAll(parent, "JQ", "");
    // The search starts at the second character, so a leading '2' does not count. "Logic2" under
    // "JQ7" tries "event_7_2" and falls back to "event_7_1"; the fallback is not checked here,
    // since StartAnim deals with a clip that is missing.
    const bool isSecond = Name().find('2', 1) != std::string::npos;
    const std::string first = "event_" + number + (isSecond ? "_2" : "_1");
    if (logicAnim->GetState(first)) return first;
    return "event_" + number + (isSecond ? "_1" : "_2");
}

void XUMU_AniEvent::Commond(const std::string& cmd) {
    // A line may arrive before Init has run, for instance while the overlay is loading, so the
    // table is built on demand.
    if (m_cmdDirctionary.empty()) MakeCommands();
    // The first field picks the command, and Init receives all fields, the name included:
    // "Delay,2" arrives as "Delay" and "2", so arguments begin at index 1.
    const std::vector<std::string> fields = Split(cmd, ',');
    const std::shared_ptr<XUMU_CommondLineBase> command = GetCmd(fields.front());
    if (!command) return Log::Error("{}命令无效", cmd);
    // Init works on the table's shared object. Add asks for a running instance through GetClone,
    // NoAdd means that nothing is left for later frames, and Error rejects the line.
    switch (command->Init(this, fields)) {
        case emXUMU_Cmd_InitResule::Add: {
            // "Time" runs as its shared object: a second line restarts the ramp instead of running it twice.
            std::shared_ptr<XUMU_CommondLineBase> running = command->GetClone();
            // A null clone is dropped, and an object already queued is not entered again, as it
            // would then run twice a frame.
            if (running && std::find(m_cmdList.begin(), m_cmdList.end(), running) == m_cmdList.end())
                m_cmdList.push_back(std::move(running));
            break;
        }
        case emXUMU_Cmd_InitResule::NoAdd: break;
        case emXUMU_Cmd_InitResule::Error: Log::Error("{}命令无效", cmd); break;
    }
}

// Returns null for an unknown name, which Commond reports as an invalid line.
std::shared_ptr<XUMU_CommondLineBase> XUMU_AniEvent::GetCmd(const std::string& cmd) {
    const auto found = m_cmdDirctionary.Find(cmd);
    return found ? *found : nullptr;
}

void XUMU_AniEvent::ShowLoading() {
    Util::CallMethod("SceneGuideManager", "ShowLoading");
}

// Only starts the wait: OnUpdate shows the button once 2 seconds have added up. Another call
// before that begins the wait anew.
void XUMU_AniEvent::ShowSkip() {
    mClickSkip = true;
    mCkickSkipCounting = 0;
}

void XUMU_AniEvent::CloseSkip() {
    if (const Ref<XuMuUI> overlay = XuMuUI::Instance()) overlay->ShowSkip(false);
}

void XUMU_AniEvent::OnUpdate() {
    if (mClickSkip) {
        mCkickSkipCounting += Time::DeltaTime();
        if (mCkickSkipCounting >= mClickSkipTime) {
            mClickSkip = false;
            if (const Ref<XuMuUI> overlay = XuMuUI::Instance()) overlay->ShowSkip(true);
        }
    }
    const Ref<XUMU_AniEvent> self = this;
    // Goes by index, not iterator, because a command may append to m_cmdList through Commond while
    // it runs; what it appends gets its first turn in this same pass.
    for (size_t i = 0; self && i < m_cmdList.size();) {
        // This copy keeps the command alive even if the list lets go of it during Excute.
        const std::shared_ptr<XUMU_CommondLineBase> command = m_cmdList[i];
        command->Excute(self);
        // A command may destroy the player. The list belongs to the player, so this test has to
        // come before m_cmdList is touched again.
        if (!self) return;
        if (command->IsEnd()) {
            // Erasing moves the next command into this index, so i stays: when B of A, B, C ends
            // at 1, C is now at 1 and runs next.
            m_cmdList.erase(m_cmdList.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// Matches case exactly. "Clamp" is the same as "Once", and an unknown word gives Default without a
// log entry.
WrapMode XUMU_AniEvent::WrapModeConvert(const std::string& str) {
    if (str == "Once" || str == "Clamp") return WrapMode::Once;
    if (str == "Loop") return WrapMode::Loop;
    if (str == "PingPong") return WrapMode::PingPong;
    if (str == "ClampForever") return WrapMode::ClampForever;
    return WrapMode::Default;
}

bool XUMU_AniEvent::IsPrologue() const {
    return !PrologueNumber().empty();
}

// Cuts the four letters of "XuMu", so "XuMu02" gives "02". The result is empty in any scene not
// listed in kPrologues, and IsPrologue relies on that.
std::string XUMU_AniEvent::PrologueNumber() const {
    const std::string& scene = GetObject().GetScene().Name();
    for (const char* prologue : kPrologues) {
        if (scene == prologue) return scene.substr(4);
    }
    return "";
}

REFLECT(XUMU_AniEvent, Component) {
    using Self = XUMU_AniEvent;
    // The strings are the names by which members are reached from outside C++, so a member renamed
    // here must keep its string.
    type.field("AllObject", &Self::AllObject, Content | Lua)
        .field("ModeName", &Self::ModeName, Content | Lua)
        .field("Pos", &Self::Pos, Content | Lua)
        .field("Rotation", &Self::Rotation, Content | Lua)
        .field("Scale", &Self::Scale, Content | Lua)
        .field("Ani", &Self::Ani, Content | Lua)
        .field("ShowFalg", &Self::ShowFalg, Content | Lua)
        .field("Dialogue", &Self::Dialogue, Content | Lua)
        .field("m_CenterContent", &Self::m_CenterContent, Content | Lua)
        .field("StaticDialogue", &Self::StaticDialogue, Lua)
        .field("StaticCenterContent", &Self::StaticCenterContent, Lua)
        .field("m_ui", &Self::m_ui, Lua)
        .field("mLoadIndex", &Self::mLoadIndex, Lua)
        .field("mClickSkip", &Self::mClickSkip, Lua)
        .field("mCkickSkipCounting", &Self::mCkickSkipCounting, Lua)
        .constant("mClickSkipTime", Self::mClickSkipTime, Lua)
        .method("Commond", &Self::Commond, Content | Lua)
        .method("ShowLoading", &Self::ShowLoading, Content | Lua)
        .method("ShowSkip", &Self::ShowSkip, Content | Lua)
        .method("CloseLoading", &Self::CloseLoading, Lua)
        .method("StartAnim", &Self::StartAnim, Lua)
        .method("StopAnim", &Self::StopAnim, Lua)
        .method("CloseSkip", &Self::CloseSkip, Lua)
        .method("GetIndex", &Self::GetIndex, Lua)
        .method("GetCmd", &Self::GetCmd, Lua)
        .extension(
            "WrapModeConvert", [](Self&, const std::string& str) { return Self::WrapModeConvert(str); }, Lua)
        .method("SelfAnimation", &Self::SelfAnimation, Lua);
}

}  // namespace helvon
