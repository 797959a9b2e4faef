/*
 * Edits a line of text from keyboard input while focused and mirrors it in a text component and a
 * placeholder. A click gives focus; Update then applies backspace and typed characters through
 * Filter and Apply. Focus ends on Return, a press outside, loss of interactability or disabling,
 * and ending it raises OnEndEdit.
 */
#include "engine/Ui/InputField.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/TextMetrics.h"

namespace Engine
{
namespace
{
// Drops the last UTF-8 code point.
void PopCodePoint(std::string& text)
{
    while (!text.empty())
    {
        // Continuation bytes have the form 10xxxxxx, so bytes are removed up to and including the
        // lead byte. For the two bytes C3 A9, A9 is removed first, then C3 ends the loop.
        auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0) != 0x80)
        {
            return;
        }
    }
}

bool IsUnder(const GameObject* object, const GameObject& root)
{
    for (; object; object = object->Parent())
    {
        if (object == &root)
        {
            return true;
        }
    }
    return false;
}
} // namespace

std::string InputField::Filter(const std::string& current, const std::string& typed) const
{
    std::string result = current;
    for (char c : typed)
    {
        bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        // The limit counts code points and is not tested on continuation bytes; otherwise the last
        // allowed character could be cut in half. A limit of 0 or less means no limit.
        if (_limit > 0 && !continuation && TextMetrics::CodePointCount(result) >= static_cast<size_t>(_limit))
        {
            break;
        }
        if (c == '\n' || c == '\r')
        {
            continue;
        }
        switch (_contentType)
        {
        case InputContentType::Standard:
            break;
        case InputContentType::IntegerNumber:
            // A minus is accepted just as the first character, judged on the text built so far, so
            // "1-2" becomes "12".
            if (!(c >= '0' && c <= '9') && !(c == '-' && result.empty()))
            {
                continue;
            }
            break;
        case InputContentType::DecimalNumber:
            if (!(c >= '0' && c <= '9') && !(c == '-' && result.empty()) &&
                !(c == '.' && result.find('.') == std::string::npos))
            {
                continue;
            }
            break;
        }
        result += c;
    }
    return result;
}

void InputField::SetText(std::string text)
{
    // Filtering starts from an empty text, so assigned text obeys the same limit and content type
    // as typed text.
    Apply(Filter({}, text), true);
}

void InputField::SetTextWithoutNotify(std::string text)
{
    Apply(Filter({}, text), false);
}

void InputField::SetTextComponent(Text* text)
{
    _textComponent = text;
    UpdateVisuals();
}

void InputField::SetPlaceholder(Graphic* placeholder)
{
    _placeholder = placeholder;
    UpdateVisuals();
}

void InputField::Apply(std::string text, bool notify)
{
    // Unchanged text raises no event, so Update can call this each frame.
    if (text == _text)
    {
        return;
    }
    _text = std::move(text);
    // Visuals are updated before the event, so listeners find them matching the new text.
    UpdateVisuals();
    if (notify)
    {
        OnValueChanged.Raise(_text);
    }
}

void InputField::UpdateVisuals()
{
    if (auto* text = _textComponent.Get())
    {
        text->SetText(_text);
    }
    if (auto* placeholder = _placeholder.Get())
    {
        placeholder->SetEnabled(_text.empty());
    }
}

void InputField::ActivateInputField()
{
    if (!IsActiveAndEnabled() || !IsInteractable())
    {
        return;
    }
    _focused = true;
    // Update uses this frame number to keep a press in the same frame from removing the focus
    // again.
    _focusFrame = Time::FrameCount();
}

void InputField::DeactivateInputField()
{
    if (!_focused)
    {
        return;
    }
    // Cleared before the event, so a listener that deactivates the field again does not raise it
    // twice.
    _focused = false;
    OnEndEdit.Raise(_text);
}

void InputField::OnPointerClick(PointerEventData& /*eventData*/)
{
    ActivateInputField();
}

void InputField::OnDisable()
{
    DeactivateInputField();
}

void InputField::Update()
{
    if (!_focused)
    {
        return;
    }
    if (!IsInteractable())
    {
        DeactivateInputField();
        return;
    }
    if (Input::GetMouseButtonDown(0) && _focusFrame != Time::FrameCount())
    {
        EventSystem* events = EventSystem::Current();
        const auto* pointer = events ? events->CurrentPointer() : nullptr;
        GameObject* pressed = pointer ? pointer->RawPointerPress.Get() : nullptr;
        // A press on a child of the field keeps the focus. A press on nothing gives null, which
        // counts as outside.
        if (!IsUnder(pressed, GetGameObject()))
        {
            DeactivateInputField();
            return;
        }
    }
    // Edits go into a copy that is applied once, so backspace and typing in one frame raise at
    // most one change event.
    std::string text = _text;
    if (Input::GetKeyDown(KeyCode::Backspace))
    {
        PopCodePoint(text);
    }
    text = Filter(text, Input::InputString());
    Apply(std::move(text), true);
    // Tested after Apply, so OnEndEdit receives the characters typed in this frame.
    if (Input::GetKeyDown(KeyCode::Return))
    {
        DeactivateInputField();
    }
}
} // namespace Engine
