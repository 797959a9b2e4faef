#include "Hollin/SceneLoading/LoadingScreen.h"

#include <algorithm>
#include <exception>

#include "Hollin/SceneLoading/LoadingScreenView.h"
#include "engine/Async/Awaiters.h"
#include "engine/Async/TaskCompletionSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Log/Log.h"
#include "engine/Log/StackTrace.h"

namespace Hollin::SceneLoading
{
LoadingScreen::LoadingScreen(std::shared_ptr<ISceneLoader> sceneLoader)
    : _sceneLoader(std::move(sceneLoader)), _sceneNames{{LoadingScreenType::Default, "LoadingScreen Default"},
                                                        {LoadingScreenType::Doors, "LoadingScreen Doors"}}
{
}

Engine::Task<> LoadingScreen::ShowAsync(LoadingScreenType screenType, bool force)
{
    std::string sceneName;
    if (!GetSceneName(screenType, sceneName) || IsLoaded(screenType))
    {
        co_return;
    }
    co_await _sceneLoader->LoadAsync(sceneName, LoadSceneMode::Additive, false);
    if (auto* view = FindView(sceneName))
    {
        co_await view->PlayShowAnimation(force);
    }
    if (_shown.HasSubscribers())
    {
        _shown.Raise();
    }
    _isHidden = false;
}

Engine::Task<> LoadingScreen::HideExistingAsync(ProgressCallback onProgress, bool force)
{
    try
    {
        if (onProgress && std::find(_hidingProgressListeners.begin(), _hidingProgressListeners.end(), onProgress) ==
                              _hidingProgressListeners.end())
        {
            _hidingProgressListeners.push_back(onProgress);
        }
        LoadingScreenType screen = LoadingScreenType::None;
        if (_hiding)
        {
            auto running = *_hiding;
            co_await running;
        }
        else if (FindLoadedScreen(screen))
        {
            auto hide = RunHide(screen, force);
            // A hide that finished inside the call has already cleared up after itself.
            if (!hide.IsCompleted())
            {
                _hiding = hide;
            }
            co_await hide;
        }
        if (onProgress && *onProgress)
        {
            (*onProgress)(1.0f);
        }
    }
    catch (...)
    {
        const auto exception = std::current_exception();
        Engine::Log::Error("Failed To Unload Existing Screen. Message: " + Engine::DescribeException(exception) +
                           " StackTrace: " + Engine::StackTrace::Capture());
        std::rethrow_exception(exception);
    }
}

Engine::Task<> LoadingScreen::RunHide(LoadingScreenType screenType, bool force)
{
    std::exception_ptr failure;
    try
    {
        co_await HideAsync(
            screenType, [this](float progress) { ReportHidingProgress(progress); }, force);
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // Cleared on failure too: a hide left set would make every later hide rethrow its fault, and the screen could
    // never be hidden again.
    _hiding.reset();
    _hidingProgressListeners.clear();
    if (failure)
    {
        std::rethrow_exception(failure);
    }
}

Engine::Task<> LoadingScreen::WaitForLoadingScreenShown()
{
    Engine::TaskCompletionSource<> source;
    auto token = std::make_shared<Engine::EventToken>();
    *token = _shown.Add(
        [this, source, token]() mutable
        {
            _shown.Remove(*token);
            source.TrySetResult();
        });
    return source.GetTask();
}

bool LoadingScreen::IsLoaded(LoadingScreenType screenType) const
{
    std::string sceneName;
    return GetSceneName(screenType, sceneName) && SceneIsLoaded(sceneName);
}

bool LoadingScreen::IsAnyScreenShown() const
{
    return std::any_of(kLoadingScreenTypes.begin(), kLoadingScreenTypes.end(),
                       [this](LoadingScreenType type) { return IsLoaded(type); });
}

bool LoadingScreen::IsAnyScreenShownAndNotHiding() const
{
    for (auto type : kLoadingScreenTypes)
    {
        std::string sceneName;
        if (GetSceneName(type, sceneName) && SceneIsLoaded(sceneName) &&
            std::find(_currentUnloading.begin(), _currentUnloading.end(), sceneName) == _currentUnloading.end())
        {
            return true;
        }
    }
    return false;
}

bool LoadingScreen::FindLoadedScreen(LoadingScreenType& screen) const
{
    for (auto type : kLoadingScreenTypes)
    {
        if (IsLoaded(type))
        {
            screen = type;
            return true;
        }
    }
    return false;
}

bool LoadingScreen::GetSceneName(LoadingScreenType screenType, std::string& sceneName) const
{
    auto it = _sceneNames.find(screenType);
    if (it == _sceneNames.end())
    {
        return false;
    }
    sceneName = it->second;
    return true;
}

Engine::Task<> LoadingScreen::HideAsync(LoadingScreenType screenType, std::function<void(float)> onProgress, bool force)
{
    std::string sceneName;
    if (GetSceneName(screenType, sceneName))
    {
        co_await UnloadScreenAsync(sceneName, std::move(onProgress), force);
    }
}

Engine::Task<> LoadingScreen::UnloadScreenAsync(std::string sceneName, std::function<void(float)> onProgress,
                                                bool force)
{
    if (std::find(_currentUnloading.begin(), _currentUnloading.end(), sceneName) != _currentUnloading.end())
    {
        co_return;
    }
    auto* view = FindView(sceneName);
    if (view == nullptr)
    {
        // The scene can never be hidden without its view: a content fault worth saying out loud.
        Engine::Log::Error("Loading screen scene " + sceneName + " has no LoadingScreenView and cannot be hidden.");
        co_return;
    }
    _currentUnloading.push_back(sceneName);
    auto leave = [this, sceneName]
    {
        auto it = std::find(_currentUnloading.begin(), _currentUnloading.end(), sceneName);
        if (it != _currentUnloading.end())
        {
            _currentUnloading.erase(it);
        }
    };
    bool hiddenRaised = false;
    try
    {
        if (_hidingEvent.HasSubscribers())
        {
            _hidingEvent.Raise();
        }
    }
    catch (...)
    {
        leave();
        throw;
    }
    try
    {
        while (_hideDisabled)
        {
            co_await Engine::NextFrame();
        }
        auto hide = view->PlayHideAnimation(onProgress, force);
        co_await hide;
        hiddenRaised = true;
        if (_hidden.HasSubscribers())
        {
            _hidden.Raise();
        }
        _isHidden = true;
        co_await _sceneLoader->UnloadAsync(sceneName);
    }
    catch (...)
    {
        Engine::Log::Error("Failed to unload Scene: " + sceneName +
                           ". Message: " + Engine::DescribeException(std::current_exception()) +
                           " StackTrace: " + Engine::StackTrace::Capture());
        // The screen stays up, but whoever waits for its Hidden must not wait forever.
        if (!hiddenRaised)
        {
            _hidden.SafeInvoke();
        }
    }
    leave();
}

void LoadingScreen::ReportHidingProgress(float progress) const
{
    auto listeners = _hidingProgressListeners;
    for (const auto& listener : listeners)
    {
        if (listener && *listener)
        {
            (*listener)(progress);
        }
    }
}

LoadingScreenView* LoadingScreen::FindView(const std::string& sceneName)
{
    auto* runtime = Engine::Runtime::Current();
    if (runtime == nullptr)
    {
        return nullptr;
    }
    for (auto* view : runtime->FindObjectsOfType<LoadingScreenView>(false))
    {
        auto* scene = view->GetGameObject().GetScene();
        if (scene != nullptr && scene->Name() == sceneName)
        {
            return view;
        }
    }
    return nullptr;
}

bool LoadingScreen::SceneIsLoaded(const std::string& sceneName)
{
    auto* runtime = Engine::Runtime::Current();
    return runtime != nullptr && runtime->FindScene(sceneName) != nullptr;
}
} // namespace Hollin::SceneLoading
