#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/UiMaterial.h"

namespace Hollin::Utils
{
// Lets tutorials lock a button: not interactable and shown in grey.
class LockableButtonView : public Engine::Component
{
public:
    void SetGrayScale(std::shared_ptr<Engine::UiMaterial> grayScale) { _grayScale = std::move(grayScale); }
    [[nodiscard]] Engine::Button* Button() const { return _button.Get(); }

    // Locked: not interactable, the grey material on the button's target image; unlocked: interactable, the
    // image's default material.
    void SetLocked(bool isLocked);

protected:
    void Awake() override;

private:
    std::shared_ptr<Engine::UiMaterial> _grayScale;
    Engine::Ref<Engine::Button> _button;
};
} // namespace Hollin::Utils
