#pragma once

#include <exception>
#include <functional>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Format/Formatter.h"
#include "engine/Log/Log.h"
#include "engine/Ui/InputField.h"

namespace Hollin::Utils
{
// A debug text field typed to T: every finished edit reports the parsed value through the callback given to Init.
template <class T> class EditableInputField : public Engine::Component
{
public:
    using Callback = std::function<void(T)>;

    void SetInputField(Engine::Ref<Engine::InputField> inputField) { _inputField = std::move(inputField); }
    [[nodiscard]] Engine::InputField* InputField() const { return _inputField.Get(); }

    void Init(T value, Callback onChanged)
    {
        _onChanged = std::move(onChanged);
        SetValueSilent(value);
    }

    // Shows the value's plain text form without raising the field's events.
    void SetValueSilent(T value)
    {
        if (Engine::InputField* field = _inputField.Get())
        {
            field->SetTextWithoutNotify(Engine::Formatter::Value(value));
        }
    }

    // The field's current text, parsed again.
    [[nodiscard]] T GetValue() const
    {
        Engine::InputField* field = _inputField.Get();
        return Parse(field != nullptr ? field->GetText() : std::string());
    }

protected:
    void Awake() override
    {
        if (Engine::InputField* field = _inputField.Get())
        {
            field->OnEndEdit.Add(this, &EditableInputField::OnEndEdit);
        }
    }

    [[nodiscard]] virtual T Parse(const std::string& value) const = 0;

private:
    void OnEndEdit(const std::string& text)
    {
        if (!_onChanged)
        {
            return;
        }
        // A text that does not parse fails this edit only (logged); the field and the callback stay as they were.
        try
        {
            _onChanged(Parse(text));
        }
        catch (const std::exception& exception)
        {
            Engine::Log::Exception(exception);
        }
    }

    Engine::Ref<Engine::InputField> _inputField;
    Callback _onChanged;
};
} // namespace Hollin::Utils
