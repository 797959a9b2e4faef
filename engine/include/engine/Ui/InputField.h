#pragma once

#include <cstdint>
#include <string>

#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"
#include "engine/Ui/IPointerClickHandler.h"
#include "engine/Ui/InputContentType.h"
#include "engine/Ui/Selectable.h"

namespace Engine
{
class Graphic;
class Text;

// A one-line text entry. A click while interactable focuses it; while focused, typed characters (that the content
// type and the character limit allow) are appended, Backspace removes the last character, Return ends the edit,
// and a press anywhere else ends it too. The text shows in the text component, the placeholder while it is empty.
class InputField : public Selectable, public IPointerClickHandler
{
public:
    [[nodiscard]] const std::string& GetText() const { return _text; }
    // Filtered like typing; raises OnValueChanged when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    [[nodiscard]] InputContentType ContentType() const { return _contentType; }
    void SetContentType(InputContentType type) { _contentType = type; }
    // Characters at most (0: no limit).
    [[nodiscard]] int CharacterLimit() const { return _limit; }
    void SetCharacterLimit(int limit) { _limit = limit < 0 ? 0 : limit; }
    [[nodiscard]] Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    [[nodiscard]] Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    [[nodiscard]] bool IsFocused() const { return _focused; }
    void ActivateInputField();
    // Ends the edit, raising OnEndEdit.
    void DeactivateInputField();

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    [[nodiscard]] std::string Filter(const std::string& current, const std::string& typed) const;
    void Apply(std::string text, bool notify);
    void UpdateVisuals();

    std::string _text;
    InputContentType _contentType = InputContentType::Standard;
    int _limit = 0;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    bool _focused = false;
    uint64_t _focusFrame = 0;
};
} // namespace Engine
