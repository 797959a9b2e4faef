#pragma once

#include "Hollin/SceneLoading/LoadingScreen.h"
#include "engine/Async/Task.h"

namespace Hollin::SceneLoading::LoadingScreenExtensions
{
// Completes at the next Hidden when a screen is loaded, at once otherwise.
Engine::Task<> WaitForHidden(LoadingScreen& loadingScreen);
// Completes at the next Hiding when a screen is up and not hiding, at once otherwise.
Engine::Task<> WaitForLoadingScreenHiding(LoadingScreen& loadingScreen);
} // namespace Hollin::SceneLoading::LoadingScreenExtensions
