#pragma once

#include <string>

#include "Hollin/Utils/UI/ClickableButton.h"
#include "engine/Core/Ref.h"
#include "engine/Ui/Text.h"

namespace Ui::ConfirmPopup
{
// A dialog button with a caption; its owner listens to Clicked.
class ButtonWithLabel : public Hollin::Utils::ClickableButton
{
public:
    void SetLabel(Engine::Text* label) { _label = label; }
    void SetText(const std::string& text)
    {
        if (auto* label = _label.Get())
        {
            label->SetText(text);
        }
    }
    [[nodiscard]] Engine::Text* Label() const { return _label.Get(); }

protected:
    void OnClicked() override {}

private:
    Engine::Ref<Engine::Text> _label;
};
} // namespace Ui::ConfirmPopup
