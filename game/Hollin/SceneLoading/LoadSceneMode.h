#pragma once

#include "engine/Scenes/LoadSceneMode.h"

namespace Hollin::SceneLoading
{
// The engine's load mode: single 0, additive 1.
using LoadSceneMode = Engine::LoadSceneMode;
} // namespace Hollin::SceneLoading
