#pragma once

namespace Engine
{
class AssetCatalog;
}

namespace Content
{
// The "AudioService" template: its sources, the music player and the sound tables.
void RegisterAudioServiceTemplate(Engine::AssetCatalog& catalog);
} // namespace Content
