/*
 * Gives the button on the same object a click handler that does nothing; without a button, nothing
 * happens.
 */
#include "Hollin/Ads/Debug/DebugSdkMediation.h"

#include "engine/Core/GameObject.h"
#include "engine/Ui/Button.h"

namespace Hollin::Ads
{
void DebugSdkMediation::Awake()
{
    if (auto* button = GetGameObject().GetComponent<Engine::Button>())
    {
        button->OnClick().Add([] {});
    }
}
} // namespace Hollin::Ads
