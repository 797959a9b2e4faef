#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Hollin/SceneLoading/ISceneLoader.h"
#include "Hollin/SceneLoading/LoadingScreenType.h"
#include "engine/Async/Task.h"
#include "engine/DI/Ctor.h"
#include "engine/Events/EventView.h"

namespace Hollin::SceneLoading
{
class LoadingScreenView;

// Shows and hides the loading-screen scenes with their animations; several callers can wait on one hide.
class LoadingScreen
{
public:
    // A hide's progress callback; the same pointer joins the listeners once.
    using ProgressCallback = std::shared_ptr<std::function<void(float)>>;

    using Inject = Engine::DI::Ctor<std::shared_ptr<ISceneLoader>>;

    explicit LoadingScreen(std::shared_ptr<ISceneLoader> sceneLoader);

    // Raised when a screen has finished its hide animation, before its scene is unloaded.
    [[nodiscard]] Engine::EventView<> Hidden() { return _hidden; }
    // Raised when a screen starts hiding, before its hide animation.
    [[nodiscard]] Engine::EventView<> Hiding() { return _hidingEvent; }
    // Raised when a show has finished.
    [[nodiscard]] Engine::EventView<> Shown() { return _shown; }
    [[nodiscard]] bool IsHidden() const { return _isHidden; }

    Engine::Task<> ShowAsync(LoadingScreenType screenType, bool force = false);
    // Hides the loaded screen, or joins the hide that is running; onProgress gets its progress, then 1.
    Engine::Task<> HideExistingAsync(ProgressCallback onProgress = nullptr, bool force = false);
    void ForceDontHide(bool hideDisabled) { _hideDisabled = hideDisabled; }
    // Completes at the next Shown, even when a screen is up already.
    Engine::Task<> WaitForLoadingScreenShown();

    // The engine has a loaded scene of the type's name (whoever loaded it).
    [[nodiscard]] bool IsLoaded(LoadingScreenType screenType) const;
    [[nodiscard]] bool IsAnyScreenShown() const;
    [[nodiscard]] bool IsAnyScreenShownAndNotHiding() const;
    [[nodiscard]] bool FindLoadedScreen(LoadingScreenType& screen) const;
    [[nodiscard]] bool GetSceneName(LoadingScreenType screenType, std::string& sceneName) const;

private:
    Engine::Task<> RunHide(LoadingScreenType screenType, bool force);
    Engine::Task<> HideAsync(LoadingScreenType screenType, std::function<void(float)> onProgress, bool force);
    Engine::Task<> UnloadScreenAsync(std::string sceneName, std::function<void(float)> onProgress, bool force);
    void ReportHidingProgress(float progress) const;
    [[nodiscard]] static LoadingScreenView* FindView(const std::string& sceneName);
    [[nodiscard]] static bool SceneIsLoaded(const std::string& sceneName);

    Engine::Event<> _hidden;
    Engine::Event<> _hidingEvent;
    Engine::Event<> _shown;
    bool _isHidden = false;
    std::optional<Engine::Task<>> _hiding;
    std::vector<ProgressCallback> _hidingProgressListeners;
    std::shared_ptr<ISceneLoader> _sceneLoader;
    std::map<LoadingScreenType, std::string> _sceneNames;
    std::vector<std::string> _currentUnloading;
    bool _hideDisabled = false;
};
} // namespace Hollin::SceneLoading
