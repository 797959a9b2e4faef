#pragma once

#include <memory>

#include "Core/LevelStarter/GameplayLevelStarter.h"
#include "Hollin/Utils/UI/ClickableButton.h"
#include "engine/DI/Injectable.h"

namespace Core
{
// Plays the selected level again: after a loss that is the lost level, after a win the next one.
class RestartLevelButton : public Engine::DI::Injectable<RestartLevelButton, Hollin::Utils::ClickableButton>
{
public:
    void Construct(std::shared_ptr<LevelStarter::GameplayLevelStarter> levelStarter)
    {
        _levelStarter = std::move(levelStarter);
    }

protected:
    void OnClicked() override { _levelStarter->StartSelectedLevel(true); }

private:
    std::shared_ptr<LevelStarter::GameplayLevelStarter> _levelStarter;
};
} // namespace Core
