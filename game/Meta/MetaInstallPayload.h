#pragma once

#include <memory>

#include "engine/DI/Container.h"

namespace Meta
{
struct MetaInstallPayload
{
    // The container the tables are bound into (the project-wide one at boot).
    std::shared_ptr<Engine::DI::Container> Container;
};
} // namespace Meta
