#pragma once

#include "Hollin/Utils/UI/ClickableButton.h"

namespace Cheats::CoreCheats
{
// Erases everything the player has: every preference and everything under the saves folder, then quits.
class ResetDataButton : public Hollin::Utils::ClickableButton
{
public:
    // The erase itself, without the quit.
    static void EraseAllData();

protected:
    void OnClicked() override;
};
} // namespace Cheats::CoreCheats
