/*
 * Connects the button on its own object to an empty click handler when it wakes; an object without
 * a button is left alone.
 */
#include "Hollin/Ads/Debug/MaxMediationSuiteButton.h"

#include "engine/Core/GameObject.h"
#include "engine/Ui/Button.h"

namespace Hollin::Ads
{
void MaxMediationSuiteButton::Awake()
{
    if (Engine::Button* button = GetComponent<Engine::Button>())
    {
        button->OnClick().Add(this, &MaxMediationSuiteButton::OnClick);
    }
}

void MaxMediationSuiteButton::OnClick() {}
} // namespace Hollin::Ads
