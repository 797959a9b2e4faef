/*
 * Binds the scene's existing highlighter as an instance. A missing one throws here, so the error
 * names this installer instead of surfacing at a later request.
 */
#include "Core/General/GameplayHighlighterInstaller.h"

#include "engine/DI/Container.h"
#include "engine/DI/ResolveError.h"

namespace Core::General
{
void GameplayHighlighterInstaller::InstallBindings(Engine::DI::Container& container)
{
    auto* highlighter = _highlighter.Get();
    if (!highlighter)
    {
        throw Engine::DI::ResolveError("GameplayHighlighterInstaller has no GameplayHighlighter set");
    }
    container.Bind<GameplayHighlighter>().FromInstance(*highlighter);
}
} // namespace Core::General
