/*
 * Takes the scene's highlighter and binds it during installation; SetHighlighter must run before
 * InstallBindings, which throws without one.
 */
#pragma once

#include "Core/General/GameplayHighlighter.h"
#include "engine/Core/Ref.h"
#include "engine/DI/MonoInstaller.h"

namespace Core::General
{
class GameplayHighlighterInstaller : public Engine::DI::MonoInstaller
{
public:
    void SetHighlighter(GameplayHighlighter* highlighter) { _highlighter = highlighter; }
    void InstallBindings(Engine::DI::Container& container) override;

private:
    Engine::Ref<GameplayHighlighter> _highlighter;
};
} // namespace Core::General
