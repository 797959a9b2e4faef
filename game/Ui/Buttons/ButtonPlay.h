#pragma once

#include <memory>

#include "Core/LevelStarter/GameplayLevelStarter.h"
#include "Hollin/Utils/UI/ClickableButton.h"
#include "engine/DI/Injectable.h"

namespace Ui::Buttons
{
// The menu's play button: starts the selected level behind the loading screen. No guard against repeated
// clicks: the first start's loading screen covers the menu.
class ButtonPlay : public Engine::DI::Injectable<ButtonPlay, Hollin::Utils::ClickableButton>
{
public:
    void Construct(std::shared_ptr<Core::LevelStarter::GameplayLevelStarter> levelStarter)
    {
        _levelStarter = std::move(levelStarter);
    }

protected:
    void OnClicked() override { _levelStarter->StartSelectedLevel(true); }

private:
    std::shared_ptr<Core::LevelStarter::GameplayLevelStarter> _levelStarter;
};
} // namespace Ui::Buttons
