#pragma once

#include <string>

#include "engine/scene/Input.h"
#include "engine/scene/WiredEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace helvon {

class Text;

// One line of text that the player types. It has the keyboard from a press on it until Return or a press elsewhere.
class InputField : public Selectable, public SelectHandler, public UpdateSelectedHandler, public DeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber, Password };

    const std::string& GetText() const { return text_; }
    // Cut to the limit. Raises onValueChanged if it is a change.
    void SetText(std::string text);
    bool IsFocused() const { return static_cast<bool>(caretMark_); }
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect(const PointerEvent& event) override;
    void OnUpdateSelected(const PointerEvent& event) override;
    void OnDeselect(const PointerEvent& event) override;

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // Shown while the text is empty.
    int characterLimit = 0;    // 0 for none.
    ContentType contentType = ContentType::Standard;
    WiredEvent<std::string> onValueChanged;
    WiredEvent<std::string> onEndEdit;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLateUpdate() override;

    void Insert(std::string_view typed);
    void Press(KeyCode key);
    void Replace(size_t from, size_t to, std::string_view with);
    size_t Before(size_t offset) const;
    size_t After(size_t offset) const;
    std::string Shown(size_t from, size_t to) const;
    void Show();

    std::string text_;
    size_t caret_ = 0;  // Offsets are bytes of the text.
    Ref<Graphic> caretMark_;
    float blinkStart_ = 0;
};

}  // namespace helvon
