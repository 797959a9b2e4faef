#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Ui/Text.h"

namespace Ui::Menu
{
// One stat line of the unit upgrade popup: the value now and after the upgrade, or only now when it stays.
class UnitStatView : public Engine::Component
{
public:
    // The patterns take {0} = now and {1} = next.
    void Setup(Engine::Text* labelValue, std::string patternUpgrade, std::string patternMax)
    {
        _labelValue = labelValue;
        _patternUpgrade = std::move(patternUpgrade);
        _patternMax = std::move(patternMax);
    }

    void SetValue(float current, float next);

private:
    Engine::Ref<Engine::Text> _labelValue;
    std::string _patternUpgrade = "{0} > {1}";
    std::string _patternMax = "{0}";
};
} // namespace Ui::Menu
