/*
 * Looks up the lockable buttons afresh on each call and passes them the requested state.
 */
#include "Tutorials/Tutorial/Tutorials/FirstEnter/GameplayTutorialHelper.h"

#include "Hollin/Utils/UI/LockableButtonView.h"
#include "engine/Core/Runtime.h"

namespace Tutorials::Tutorial
{
void GameplayTutorialHelper::SetButtonsLocked(Engine::Runtime& runtime, bool isLocked)
{
    // Nothing is remembered between calls, so a button created or activated later keeps its own
    // state until the next call.
    for (auto* view : runtime.FindObjectsOfType<Hollin::Utils::LockableButtonView>(false))
    {
        view->SetLocked(isLocked);
    }
}
} // namespace Tutorials::Tutorial
