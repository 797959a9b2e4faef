/*
 * Publishes the result set by SetResult; without that call it is the value-initialized one.
 */
#include "Cheats/CoreCheats/EndGameButton.h"

#include "Core/GameLoop/GameplayStatePublisher.h"

namespace Cheats::CoreCheats
{
void EndGameButton::OnClicked()
{
    _statePublisher->PublishResult(_result);
}
} // namespace Cheats::CoreCheats
