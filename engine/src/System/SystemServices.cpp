/*
 * Holds the process-wide system backend in a function-local static that starts as a
 * NullSystemBackend; a null passed to SetBackend installs a fresh NullSystemBackend, so Backend()
 * still has an object to dereference.
 */
#include "engine/System/SystemServices.h"

#include "engine/System/NullSystemBackend.h"

namespace Engine
{
std::shared_ptr<ISystemBackend>& SystemServices::Current()
{
    static std::shared_ptr<ISystemBackend> backend = std::make_shared<NullSystemBackend>();
    return backend;
}

ISystemBackend& SystemServices::Backend()
{
    return *Current();
}

void SystemServices::SetBackend(std::shared_ptr<ISystemBackend> backend)
{
    Current() = backend ? std::move(backend) : std::make_shared<NullSystemBackend>();
}
} // namespace Engine
