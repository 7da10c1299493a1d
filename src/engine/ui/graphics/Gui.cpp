/*
 * Collects immediate-mode controls in one layer of the world and draws them over the overlay. Each
 * call to Label, Box or Button converts its rectangle and adds a control; the Draw phase resets
 * the count, so controls must be asked for again after it in each frame. The layer also remembers
 * where the last press began, from which Button works out its state.
 */
#include "engine/ui/graphics/Gui.h"

#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/Stage.h"
#include "engine/render/text/TextBlock.h"
#include "engine/scene/Input.h"

namespace helvon {
namespace {

constexpr Color kBoxColor{0.05F, 0.06F, 0.1F, 0.8F};
constexpr Color kButtonColor{0.2F, 0.36F, 0.66F, 0.94F};
constexpr Color kPressedColor{0.12F, 0.22F, 0.44F, 0.94F};

// Flips between y downwards and y upwards. On a screen 1280 high, a rectangle at y 10 with height
// 40 lands at 1230.
Rect ToScreen(Rect rect) {
    return {rect.x, Screen::Size().y - rect.y - rect.height, rect.width, rect.height};
}

class GuiLayer final : public Service, public Drawable {
public:
    // The stage is older, and so outlives this.
    GuiLayer() { stage_.Add(*this); }
    ~GuiLayer() override { stage_.Remove(*this); }

    static GuiLayer& Current() { return World::Current().Get<GuiLayer>(); }

    void Add(Rect place, std::string_view text, const GuiStyle& style, Color plate, bool isButton) {
        // Slots are reused by order of calls alone, so a control inserted early shifts the later
        // ones onto slots that held other texts. The list grows only when a frame needs more slots
        // than it has.
        if (count_ == controls_.size()) controls_.emplace_back();
        Control& control = controls_[count_++];
        const TextAnchor alignment =
            style.alignment.value_or(isButton ? TextAnchor::MiddleCenter : TextAnchor::UpperLeft);
        control.text.Set(text, {.fontSize = style.fontSize, .alignment = alignment}, place);
        control.place = place;
        control.textColor = style.textColor;
        control.plate = plate;
        control.isButton = isButton;
    }

    bool HasButtonAt(Vector2 point) const {
        // Entries past `count_` are left over from fuller frames and must not be tested.
        return std::any_of(controls_.begin(), controls_.begin() + count_,
                           [&](const Control& control) { return control.isButton && control.place.Contains(point); });
    }

    bool WasPressedIn(const Rect& place) const { return press_ && place.Contains(*press_); }

    void OnPhase(Phase phase) override {
        if (phase != Phase::Draw) return;
        // Until this runs, the controls of the last frame remain, which is what HasButtonAt
        // answers from.
        count_ = 0;
        // Kept after the release and replaced only by the next press, so dragging off a button and
        // back still counts.
        if (Input::GetMouseButtonDown()) press_ = Input::MousePosition();
    }

    // Seen only in the overlay pass, where the camera is null.
    bool IsSeenBy(const Camera* camera) const override { return !camera; }
    DrawOrder OrderFor(const Camera*) const override {
        return {RenderQueue::kOverlay, std::numeric_limits<int>::max()};
    }

    void Draw(Painter& painter) override {
        for (size_t i = 0; i < count_; ++i) {
            Control& control = controls_[i];
            vertices_.clear();
            if (control.plate.a > 0) AddQuad(vertices_, control.place, {}, Color32::From(control.plate));
            // The plate goes first and without a texture, so that the glyphs land on top of it.
            // Later controls cover earlier ones.
            painter.Draw(vertices_, {}, {});
            vertices_.clear();
            const std::shared_ptr<Texture> glyphs =
                control.text.AddQuads(vertices_, control.textColor, painter.PixelScale());
            painter.Draw(vertices_, {}, {.texture = glyphs.get(), .usesMipmaps = false});
        }
    }

private:
    struct Control {
        TextBlock text;
        Rect place;
        Color textColor;
        Color plate;
        bool isButton = false;
    };

    Stage& stage_ = Stage::Current();
    std::vector<Control> controls_;  // Kept from frame to frame, so that an unchanged text is not set again.
    size_t count_ = 0;
    Vertices vertices_;
    std::optional<Vector2> press_;
};

}  // namespace

void Gui::Label(Rect rect, std::string_view text, const GuiStyle& style) {
    GuiLayer::Current().Add(ToScreen(rect), text, style, Color::Clear(), false);
}

void Gui::Box(Rect rect, std::string_view text, const GuiStyle& style) {
    GuiLayer::Current().Add(ToScreen(rect), text, style, kBoxColor, false);
}

bool Gui::Button(Rect rect, std::string_view text, const GuiStyle& style) {
    GuiLayer& layer = GuiLayer::Current();
    const Rect place = ToScreen(rect);
    // Stays true after the release while the pointer rests there, because the press is not
    // forgotten. That is why both uses below also ask for the state of the mouse button.
    const bool isHeld = layer.WasPressedIn(place) && place.Contains(Input::MousePosition());
    layer.Add(place, text, style, isHeld && Input::GetMouseButton() ? kPressedColor : kButtonColor, true);
    return isHeld && Input::GetMouseButtonUp();
}

bool Gui::HasButtonAt(Vector2 screenPoint) {
    const GuiLayer* layer = World::Current().Find<GuiLayer>();
    // No layer in this world means no buttons.
    return layer && layer->HasButtonAt(screenPoint);
}

}  // namespace helvon
