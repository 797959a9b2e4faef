#pragma once

#include "Hollin/Utils/UI/ClickableButton.h"
#include "engine/DI/Injectable.h"

namespace Engine
{
class Runtime;
class SaveWriter;
} // namespace Engine

namespace Cheats::CoreCheats
{
// Erases everything the player has: every preference and everything under the saves folder, then quits.
class ResetDataButton : public Engine::DI::Injectable<ResetDataButton, Hollin::Utils::ClickableButton>
{
public:
    void Construct(Engine::Runtime& runtime, Engine::SaveWriter& saveWriter)
    {
        _runtime = &runtime;
        _saveWriter = &saveWriter;
    }

    // The erase itself, without the quit.
    static void EraseAllData(Engine::SaveWriter& saveWriter);

protected:
    void OnClicked() override;

private:
    Engine::Runtime* _runtime = nullptr;
    Engine::SaveWriter* _saveWriter = nullptr;
};
} // namespace Cheats::CoreCheats
