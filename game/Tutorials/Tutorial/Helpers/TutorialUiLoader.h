#pragma once

#include <memory>

#include "Hollin/SceneLoading/ISceneLoader.h"
#include "Hollin/SceneLoading/LoadingScreen.h"
#include "engine/Async/CancellationToken.h"
#include "engine/Async/Task.h"
#include "engine/DI/Ctor.h"
#include "engine/Events/Event.h"

namespace Tutorials::Tutorial
{
// Loads the tutorial overlay scene when a run starts, and unloads it only once the next loading screen has
// finished showing, so the overlay never disappears while it is in view.
class TutorialUiLoader
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::SceneLoading::ISceneLoader>,
                                    std::shared_ptr<Hollin::SceneLoading::LoadingScreen>>;

    TutorialUiLoader(std::shared_ptr<Hollin::SceneLoading::ISceneLoader> sceneLoader,
                     std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen);

    // Makes sure the overlay is loaded; a pending unload is cancelled first.
    Engine::Task<> TryLoad();
    // Unloads the overlay at the next loading screen shown, unless a newer request or a load comes first.
    void RequestUnload();

    [[nodiscard]] bool IsLoaded() const { return _isLoaded; }
    [[nodiscard]] bool IsUnloadPending() const { return _unloadCts != nullptr; }

private:
    // The request's frame holds neither its source nor its completion: an abandoned request (at the end of the run)
    // is torn down with the loading screen instead of keeping itself alive.
    Engine::Task<> RunUnload(Engine::Task<> shown, std::weak_ptr<Engine::CancellationTokenSource> request,
                             Engine::Subscription subscription);
    void CancelPendingUnload();

    std::shared_ptr<Hollin::SceneLoading::ISceneLoader> _sceneLoader;
    std::shared_ptr<Hollin::SceneLoading::LoadingScreen> _loadingScreen;
    bool _isLoaded = false;
    std::shared_ptr<Engine::CancellationTokenSource> _unloadCts;
};
} // namespace Tutorials::Tutorial
