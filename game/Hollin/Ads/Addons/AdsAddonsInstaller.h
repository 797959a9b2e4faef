#pragma once

#include "engine/DI/IInstaller.h"

namespace Hollin::Ads
{
// Creates the ad add-ons at the end of the boot. They are not bound: each lives on through its subscriptions.
class AdsAddonsInstaller final : public Engine::DI::IInstaller
{
public:
    void InstallBindings(Engine::DI::Container& container) override;
};
} // namespace Hollin::Ads
