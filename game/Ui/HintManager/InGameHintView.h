#pragma once

#include "Ui/HintManager/HintView.h"

namespace Ui::HintManager
{
// A bubble of the in-level screen: seen through the camera of the "GameplayUI" scene.
class InGameHintView : public HintView
{
protected:
    [[nodiscard]] Engine::Camera* GetCamera() const override;
};
} // namespace Ui::HintManager
