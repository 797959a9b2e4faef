#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine
{
class Button;
}

namespace Cheats::CheatsPopup
{
class CheatInfoPopup;

// A cheat's button with a small info button beside it that explains what the cheat does.
class ButtonWithInfo : public Engine::Component
{
public:
    void Setup(Engine::Ref<Engine::Button> mainButton, Engine::Ref<Engine::Button> infoButton,
               Engine::Ref<CheatInfoPopup> infoPopup, std::string message);

    [[nodiscard]] Engine::Button* MainButton() const { return _mainButton.Get(); }

protected:
    void Awake() override;

private:
    void ShowInfo();

    Engine::Ref<Engine::Button> _mainButton;
    Engine::Ref<Engine::Button> _infoButton;
    Engine::Ref<CheatInfoPopup> _cheatInfoPopup;
    std::string _message;
};
} // namespace Cheats::CheatsPopup
