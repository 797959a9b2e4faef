/*
 * Looks a state's colour up by walking the entries in order, and logs the state's name when none
 * matches.
 */
#include "Core/GameGrid/View/CellViewConfig.h"

#include "engine/Log/Log.h"

namespace Core::GameGrid
{
namespace
{
const char* NameOf(GridPointState state)
{
    switch (state)
    {
    case GridPointState::Default:
        return "Default";
    case GridPointState::Busy:
        return "Busy";
    case GridPointState::PreviewOk:
        return "PreviewOk";
    case GridPointState::PreviewError:
        return "PreviewError";
    case GridPointState::PreviewMerge:
        return "PreviewMerge";
    }
    // Reached only by a value outside the named states, so the error line still has text to print.
    return "Unknown";
}
} // namespace

Engine::Color CellViewConfig::GetColor(GridPointState state) const
{
    for (const auto& entry : _colorsByState)
    {
        if (entry.State == state)
        {
            return entry.Color;
        }
    }
    // A gap in the config is reported but does not stop the caller, which still gets a colour to
    // draw.
    Engine::Log::ErrorF("Failed To Find Color For State: {}. Exception: {}", NameOf(state), "no entry for the state");
    return _colorsByState.empty() ? Engine::Color::White() : _colorsByState.front().Color;
}
} // namespace Core::GameGrid
