#include "uitoolkit/fitting/ScreenAdaptation.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasScaler.h"
#include "platform/Device.h"

namespace helvon {
namespace {

constexpr const char* kIgnoredModel = "iPad";

float AspectOf(Vector2 size) {
    return size.x / size.y;
}

struct Measurements : Service {
    Vector2 screen = Screen::Size();
    Vector2 design;  // Zero until they are taken.
    bool isWider = false;
    float notchHeight = 0;

    static Measurements& Current() { return World::Current().Get<Measurements>(); }

    // The design is that of the canvas that the rectangle stands on; a scene may give its canvas another name.
    void Take(const Transform& rect) {
        if (design != Vector2{}) return;
        const Ref<Canvas> root = Canvas::RootOf(rect);
        Ref<CanvasScaler> scaler = root ? root->GetComponent<CanvasScaler>() : Ref<CanvasScaler>();
        if (!scaler) {
            const Ref<SceneObject> canvas = SceneObject::Find("Canvas");
            if (!canvas) throw Error("fitting to the screen needs an object \"Canvas\"");
            scaler = canvas->RequireComponent<CanvasScaler>();
        }
        design = scaler->referenceResolution;
        isWider = design.x / screen.x < design.y / screen.y;
    }

    // How many times the design's length the canvas has along that axis.
    float Stretch(int axis) const {
        const float wider = AspectOf(screen) / AspectOf(design);
        return axis == 0 ? wider : 1 / wider;
    }
};

void SetSize(Transform& rect, int axis, float length) {
    Vector2 size = rect.GetRect().Size();
    size[axis] = length;
    rect.SetSize(size);
}

void SetSizeDelta(Transform& rect, int axis, float length) {
    Vector2 size = rect.SizeDelta();
    size[axis] = length;
    rect.SetSizeDelta(size);
}

// Adds what the canvas has more than the design along that axis.
void Grow(Transform& rect, int axis, const Measurements& measured) {
    SetSizeDelta(rect, axis, rect.SizeDelta()[axis] + (measured.Stretch(axis) - 1) * measured.design[axis]);
}

// In the units of the canvas that the rectangle stands on. Without one, that of an expanding canvas.
float CanvasHeight(const Transform& rect, const Measurements& measured) {
    if (const Ref<Canvas> root = Canvas::RootOf(rect)) return root->GetTransform().GetRect().height;
    return measured.design.y * (measured.isWider ? 1 : measured.Stretch(1));
}

void FillParent(Transform& rect, float shorterBy, float lowerBy) {
    rect.SetAnchorMin({});
    rect.SetAnchorMax(Vector2::One());
    rect.SetSizeDelta({0, -shorterBy});
    rect.SetAnchoredPosition({0, -lowerBy - shorterBy * rect.Pivot().y});
}

}  // namespace

void ScreenAdaptation::ReceiveNotchFitMsg(int notchHeight) {
    Measurements::Current().screen = Screen::Size();
    Measurements::Current().notchHeight = static_cast<float>(notchHeight);
    const std::vector<Ref<ScreenAdaptation>> all = SceneObject::FindAllOfType<ScreenAdaptation>();
    for (const EAdaptationMode mode : {EAdaptationMode::Fill, EAdaptationMode::TopBlack}) {
        // One that has yet to fit itself will know of the notch when it does.
        for (const Ref<ScreenAdaptation> adaptation : all) {
            if (adaptation->isInitialized_) adaptation->Reset(mode);
        }
    }
}

bool ScreenAdaptation::IsLandSpace() {
    return Measurements::Current().isWider;
}

bool ScreenAdaptation::IsNoNeedAdaptation() {
    return IsLandSpace() || Contains(Device::Model(), kIgnoredModel);
}

bool ScreenAdaptation::IsFamiliat(Vector2 sizeDelta) {
    return sizeDelta.y != 0 && AspectOf(sizeDelta) == AspectOf(Measurements::Current().screen);
}

void ScreenAdaptation::OnUpdate() {
    Transform& rect = GetTransform();
    if (isInitialized_ || !rect.Parent()) return;
    isInitialized_ = true;
    if (IsNoNeedAdaptation() || IsFamiliat(rect.SizeDelta())) return;
    originalSize_ = rect.GetRect().Size();
    Apply(rect);
}

void ScreenAdaptation::Set(Ref<SceneObject> rectObj, int mode) {
    if (!rectObj || IsNoNeedAdaptation() || IsFamiliat(rectObj->GetTransform().SizeDelta())) return;
    mAdaptationMode = static_cast<EAdaptationMode>(mode);
    Apply(rectObj->GetTransform());
}

void ScreenAdaptation::Reset(EAdaptationMode mode) {
    if (mode == mAdaptationMode) Set(GetObject(), static_cast<int>(mode));
}

void ScreenAdaptation::Apply(Transform& rect) const {
    Measurements& measured = Measurements::Current();
    measured.Take(rect);
    const bool isWider = measured.isWider;
    const float aspect = AspectOf(measured.screen);

    switch (mAdaptationMode) {
        case EAdaptationMode::FillParent: return FillParent(rect, 0, 0);
        case EAdaptationMode::FillPreserveAspect:
            if (!isWider) rect.SetSize(Vector2{AspectOf(measured.design), 1} * (rect.GetRect().width / aspect));
            return;
        case EAdaptationMode::HeightAspect:
            if (!isWider) Grow(rect, 1, measured);
            return;
        case EAdaptationMode::WidthAspect:
            if (isWider) Grow(rect, 0, measured);
            return;
        case EAdaptationMode::TiledHeight: return SetSizeDelta(rect, 1, measured.screen.y);
        case EAdaptationMode::TiledWidth: return SetSizeDelta(rect, 0, measured.screen.x);
        case EAdaptationMode::AutoAspect: return Grow(rect, isWider ? 0 : 1, measured);
        case EAdaptationMode::TopBlack: {
            // The rectangle fills its parent below the notch. Lowering it by half the canvas as well, as this
            // mode once did, left half of it off the screen. The notch is measured on the canvas that the rectangle
            // stands on, whose height follows how its scaler matches the screen: measured on the design, the strip
            // came out shorter or taller than the notch.
            const float notch = rect.RequireComponent<ScreenAdaptation>().mApplyOffset ? measured.notchHeight : 0;
            return FillParent(rect, notch / measured.screen.y * CanvasHeight(rect, measured), 0);
        }
        case EAdaptationMode::Fill: {
            const Vector2 original = rect.RequireComponent<ScreenAdaptation>().originalSize_;
            return isWider ? SetSize(rect, 0, aspect * original.y) : SetSize(rect, 1, original.x / aspect);
        }
    }
    Log::Error("适配方式异常");
}

REFLECT(ScreenAdaptation::EAdaptationMode) {
    type.values({"FillParent", "FillPreserveAspect", "HeightAspect", "WidthAspect", "TiledHeight", "TiledWidth",
                 "AutoAspect", "TopBlack", "Fill"});
}

REFLECT(ScreenAdaptation, Component) {
    type.field("mAdaptationMode", &ScreenAdaptation::mAdaptationMode, Content)
        .field("mApplyOffset", &ScreenAdaptation::mApplyOffset, Content);
}

}  // namespace helvon
