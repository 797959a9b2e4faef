#pragma once

namespace Engine::DI
{
class Container;
}

namespace Hollin::Ads
{
// Binds the two ad product managers; runs before the economy installs, so that its products service finds them.
class AdsProductManagersInstaller
{
public:
    static void Install(Engine::DI::Container& container);
};
} // namespace Hollin::Ads
