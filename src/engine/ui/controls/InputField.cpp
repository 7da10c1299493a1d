/*
 * Turns typed input into edits of a UTF-8 string and shows the stretch of it around the caret. The
 * event system decides on focus: OnSelect creates the caret mark, OnUpdateSelected feeds typed
 * events to Insert and Press, and OnDeselect removes the mark and reports the final text. The
 * existence of that mark is what IsFocused tests. Edits go through Replace, which keeps the caret
 * on a character boundary, redraws through Show and raises onValueChanged.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/core/Strings.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace helvon {
namespace {

constexpr float kCaretWidth = 3;
constexpr float kBlinkPeriod = 1;

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx. The caret must not
// stop in front of one, or an edit would split the character.
bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

void InputField::SetText(std::string text) {
    if (characterLimit > 0) text = std::string(Utf16Prefix(text, characterLimit));
    if (text != text_) Replace(0, text_.size(), text);
}

// This only asks for the selection. Focus begins in OnSelect, which gives the selection up again
// if the field takes no input or has no text component.
void InputField::ActivateInputField() {
    EventSystem::Select(GetObject());
}

void InputField::DeactivateInputField() {
    if (EventSystem::Selected() == GetObject()) EventSystem::Select(nullptr);
}

void InputField::OnSelect(const PointerEvent&) {
    if (!TakesInput() || !textComponent) return DeactivateInputField();
    caretMark_ = SceneObject::Create("Caret", textComponent->GetTransform())->AddComponent<Image>();
    caretMark_->SetRaycastTarget(false);
    caretMark_->SetColor(textComponent->GetColor());
    // The pivot is at the middle of the lower edge, so Show can place the mark directly at the
    // bottom point of the caret.
    caretMark_->GetTransform().SetPivot({0.5F, 0});
    caret_ = text_.size();
    Show();
}

void InputField::OnUpdateSelected(const PointerEvent&) {
    for (const InputEvent& event : Input::Typed()) {
        // Return or Escape, or a listener of onValueChanged, can end the focus in the middle of
        // the list; the rest of the typed events is then dropped.
        if (!IsFocused()) return;
        if (event.kind == InputEvent::Kind::Text) {
            Insert(event.text);
        } else {
            Press(event.key);
        }
    }
}

void InputField::OnDeselect(const PointerEvent&) {
    // A selection that OnSelect refused made no mark, so it ends without onEndEdit.
    if (!IsFocused()) return;
    // The mark is cleared before Show, which then lays the text out from its start and leaves the
    // caret alone.
    DestroyImmediate(std::exchange(caretMark_, nullptr)->GetObject());
    Show();
    onEndEdit.Invoke(text_);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
    // Covers the case that the field still has its mark after giving up the selection. Here no
    // onEndEdit is raised.
    if (IsFocused()) Destroy(std::exchange(caretMark_, nullptr)->GetObject());
}

void InputField::OnLateUpdate() {
    if (!IsFocused()) return;
    // The caret is lit for the first half of each period: 1.3 seconds after the last Show, Repeat
    // gives 0.3, which is below 0.5.
    const bool isLit = Repeat(Time::UnscaledTime() - blinkStart_, kBlinkPeriod) < kBlinkPeriod / 2;
    caretMark_->SetTint(isLit ? Color::White() : Color::Clear());
}

void InputField::Insert(std::string_view typed) {
    std::string accepted;
    for (const char byte : typed) {
        // A minus counts only as the very first character, and only once. Typing "-4a2" into an
        // empty integer field gives "-42".
        const bool isSign = byte == '-' && caret_ == 0 && accepted.empty() && !text_.starts_with('-');
        const bool fits = contentType == ContentType::IntegerNumber ? isSign || (byte >= '0' && byte <= '9')
                                                                    : static_cast<unsigned char>(byte) >= ' ';
        if (fits) accepted += byte;
    }
    // The limit counts UTF-16 units, not bytes: with a limit of 10 and 8 units present, at most 2
    // more are taken.
    if (characterLimit > 0) accepted = std::string(Utf16Prefix(accepted, characterLimit - Utf16Length(text_)));
    Replace(caret_, caret_, accepted);
}

void InputField::Press(KeyCode key) {
    switch (key) {
        // At the start of the text Before gives 0 again, so the range is empty and Replace does
        // nothing. Delete at the end works the same way.
        case KeyCode::Backspace: return Replace(Before(caret_), caret_, "");
        case KeyCode::Delete: return Replace(caret_, After(caret_), "");
        case KeyCode::Return:
        case KeyCode::Escape: return DeactivateInputField();
        case KeyCode::Left: caret_ = Before(caret_); break;
        case KeyCode::Right: caret_ = After(caret_); break;
        case KeyCode::Home: caret_ = 0; break;
        case KeyCode::End: caret_ = text_.size(); break;
        default: return;  // A letter comes as text.
    }
    Show();
}

// The range is in bytes, and the caret ends up behind the inserted text. While the field is
// disabled the text still changes, but without an event; OnEnable shows it later.
void InputField::Replace(size_t from, size_t to, std::string_view with) {
    if (from == to && with.empty()) return;
    text_.replace(from, to - from, with);
    caret_ = from + with.size();
    if (!IsActiveAndEnabled()) return;
    Show();
    onValueChanged.Invoke(text_);
}

// Steps back over a whole character: in "é", the bytes C3 A9, offset 2 passes the continuation
// byte at 1 and stops at 0. After does the same forwards.
size_t InputField::Before(size_t offset) const {
    if (offset == 0) return 0;
    do {
        --offset;
    } while (offset > 0 && IsContinuation(text_[offset]));
    return offset;
}

size_t InputField::After(size_t offset) const {
    if (offset >= text_.size()) return text_.size();
    do {
        ++offset;
    } while (offset < text_.size() && IsContinuation(text_[offset]));
    return offset;
}

// A password shows one star for each UTF-16 unit, so the result can be shorter in bytes than the
// part it stands for.
std::string InputField::Shown(size_t from, size_t to) const {
    const std::string part = text_.substr(from, to - from);
    return contentType == ContentType::Password ? std::string(Utf16Length(part), '*') : part;
}

void InputField::Show() {
    if (placeholder) placeholder->SetEnabled(text_.empty());
    if (!textComponent) return;
    Text& label = *textComponent;
    // These settings are needed for measuring: the label has to keep its font size and stay on one
    // line, and typed markup has to count as plain characters.
    label.SetSupportRichText(false);
    label.SetResizeTextForBestFit(false);
    label.SetHorizontalOverflow(HorizontalWrapMode::Overflow);

    // Of a text that is too long, the part before the caret is shown, and then as much of the rest as fits.
    const auto showFits = [&](size_t from, size_t to) {
        label.SetText(Shown(from, to));
        return label.PreferredWidth() <= label.GetTransform().GetRect().width;
    };
    // The window starts empty at the caret and grows to the left, then to the right. If four equal
    // letters fit, "abcdef" shows "cdef" with the caret at the end, and "abcd" without focus.
    size_t from = IsFocused() ? caret_ : 0;
    size_t to = from;
    while (from > 0 && showFits(Before(from), to)) from = Before(from);
    while (to < text_.size() && showFits(from, After(to))) to = After(to);
    // The last trial may have left a text in the label that is one character too wide, so the
    // accepted range is set again.
    label.SetText(Shown(from, to));
    if (!IsFocused()) return;

    // The caret is looked up in the string as shown, not in text_, since the window may start
    // later and stars replace the bytes of a password.
    const Caret caret = label.CaretAt(Shown(from, caret_).size());
    caretMark_->GetTransform().SetSize({kCaretWidth, caret.height});
    caretMark_->GetTransform().SetLocalPosition(Vector3::From(caret.bottom));
    // Restarting the blink keeps the caret visible right after each key.
    blinkStart_ = Time::UnscaledTime();
}

REFLECT(InputField::ContentType) {
    type.exported().values({"Standard", "IntegerNumber", "Password"});
}

REFLECT(InputField, Selectable) {
    type.field("textComponent", &InputField::textComponent, Content | Lua)
        .field("placeholder", &InputField::placeholder, Content | Lua)
        .field("characterLimit", &InputField::characterLimit, Content | Lua)
        .field("contentType", &InputField::contentType, Content | Lua)
        .property("text", &InputField::GetText, &InputField::SetText, Content | Lua)
        .property("isFocused", &InputField::IsFocused, Lua)
        .event<&InputField::onValueChanged>("onValueChanged")
        .event<&InputField::onEndEdit>("onEndEdit")
        .method("ActivateInputField", &InputField::ActivateInputField, Content | Lua)
        .method("DeactivateInputField", &InputField::DeactivateInputField, Content | Lua);
}

}  // namespace helvon
