#pragma once

namespace Engine
{
class Scene;
}

namespace Content
{
// The playlists: the menu plays its two calm pieces, a level plays one piece while the board is prepared and a
// faster one while the fight runs.
void AddMenuMusic(Engine::Scene& scene);
void AddLevelMusic(Engine::Scene& scene);
} // namespace Content
