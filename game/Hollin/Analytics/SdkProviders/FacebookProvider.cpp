/*
 * Starts the social SDK once and reports activation, either directly when it is already running or
 * from its start callback.
 */
#include "Hollin/Analytics/SdkProviders/FacebookProvider.h"

#include "engine/Async/TaskCompletionSource.h"

namespace Hollin::Analytics
{
Engine::Task<> FacebookProvider::Init(AnalyticsService& /*service*/, bool /*isDebug*/)
{
    if (_started)
    {
        return Engine::CompletedTask();
    }
    _started = true;
    if (_sdk->IsInitialized())
    {
        _sdk->ActivateApp();
        return Engine::CompletedTask();
    }
    // Shared with the callback, which may run after Init has returned and completes the task
    // handed out here.
    auto started = std::make_shared<Engine::TaskCompletionSource<>>();
    auto sdk = _sdk;
    _sdk->Init(
        [started, sdk]
        {
            sdk->ActivateApp();
            started->SetResult();
        });
    return started->GetTask();
}
} // namespace Hollin::Analytics
