#pragma once

#include "Ui/HintManager/HintManager.h"
#include "engine/Core/Component.h"

namespace Ui::HintManager
{
// A hook for the scenes' wiring: closes every hint bubble.
class HideAllHintsTrigger : public Engine::Component
{
public:
    void Hide() { HintManager::HideAllHints(); }
};
} // namespace Ui::HintManager
