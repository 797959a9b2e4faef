#pragma once

#include "Cheats/CheatsView/GenericCheatsView.h"
#include "Core/States/GameplayRootState.h"

namespace Cheats::CoreCheats
{
// A level's view whose controls need no popups root.
class LevelGameplayCheats : public CheatsView::GenericCheatsView<Core::States::GameplayRootState>
{
protected:
    void InitInternal() override {}
};
} // namespace Cheats::CoreCheats
