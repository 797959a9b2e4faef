/*
 * Sends delayed destruction through the current runtime's queue, destroys at once when asked to,
 * and ignores null or already dead objects; access to a dead object is logged, then thrown as
 * DeadObjectError.
 */
#include "engine/Core/Object.h"

#include "engine/Core/Ref.h"
#include "engine/Core/Runtime.h"
#include "engine/Log/Log.h"

namespace Engine
{
void Object::Destroy(Object* object, float delaySeconds)
{
    if (!object || !object->IsAlive())
    {
        return;
    }
    if (auto* runtime = Runtime::Current())
    {
        runtime->MarkForDestroy(*object, delaySeconds);
        return;
    }
    // With no runtime there is no queue to wait in, so delaySeconds has no effect here.
    object->DestroyNow();
}

void Object::DestroyImmediate(Object* object)
{
    if (!object || !object->IsAlive())
    {
        return;
    }
    object->DestroyNow();
}

namespace Detail
{
void ReportDeadAccess()
{
    static const char* kText = "The object you are trying to access has been destroyed.";
    Log::Error(kText);
    throw DeadObjectError(kText);
}
} // namespace Detail
} // namespace Engine
