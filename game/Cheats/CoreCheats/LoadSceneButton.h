#pragma once

#include <string>

#include "Hollin/Utils/UI/ClickableButton.h"

namespace Cheats::CoreCheats
{
// Loads a scene straight through the engine, replacing every loaded scene; the game's loader, loading screens and
// state machine are not involved.
class LoadSceneButton : public Hollin::Utils::ClickableButton
{
public:
    void SetTargetScene(std::string sceneName) { _targetScene = std::move(sceneName); }

protected:
    void OnClicked() override;

private:
    std::string _targetScene;
};
} // namespace Cheats::CoreCheats
