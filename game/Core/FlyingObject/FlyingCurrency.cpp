/*
 * Looks up a reward's icon and puts it on the image, all before Show returns its finished task.
 */
#include "Core/FlyingObject/FlyingCurrency.h"

namespace Core::FlyingObject
{
Engine::Task<> FlyingCurrency::Show(std::string productId)
{
    if (_rewardsViewConfig)
    {
        if (const auto* config = _rewardsViewConfig->GetConfig(productId))
        {
            SetIcon(config->Icon);
        }
    }
    return Engine::CompletedTask();
}

void FlyingCurrency::SetIcon(Engine::SpritePtr sprite)
{
    // The image is held weakly, so an unset or destroyed one is skipped.
    if (auto* icon = _icon.Get())
    {
        icon->SetSprite(std::move(sprite));
    }
}
} // namespace Core::FlyingObject
