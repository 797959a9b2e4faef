/*
 * Instantiates the audio muter, whose constructor dereferences both ad units, so the ads service
 * must have created them first.
 */
#include "Hollin/Ads/Addons/AdsAddonsInstaller.h"

#include "Hollin/Ads/Addons/AudioMuter.h"
#include "engine/DI/Container.h"

namespace Hollin::Ads
{
void AdsAddonsInstaller::InstallBindings(Engine::DI::Container& container)
{
    [[maybe_unused]] auto audioMuter = container.Instantiate<AudioMuter>();
}
} // namespace Hollin::Ads
