#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Glyphic/AddressablesGlyLoader/SafeGLYText.h"
#include "Hollin/SceneLoading/ILoadingProgressPublisher.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "engine/Async/TaskCompletionSource.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Events/Subscription.h"
#include "engine/Routines/RoutineHandle.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

namespace Hollin::SceneLoading
{
class LoadingScreenView;

// The bar, marker, percentage and texts of a loading screen, following whichever entering state publishes loading
// progress; when its screen starts hiding it runs the bar to full and clears the texts.
class LoadingProgressView : public Engine::DI::Injectable<LoadingProgressView>
{
public:
    static constexpr float kDefaultFakeEndMinPosX = 70.8f;
    static constexpr float kLerpSeconds = 0.2f;

    struct Parts
    {
        Engine::Image* ProgressBar = nullptr;
        Glyphic::AddressablesGlyLoader::SafeGLYText* ProgressMessage = nullptr;
        Glyphic::AddressablesGlyLoader::SafeGLYText* ProgressTitle = nullptr;
        Glyphic::AddressablesGlyLoader::SafeGLYText* ProgressValue = nullptr;
        Engine::RectTransform* FakeRoot = nullptr;
        Engine::RectTransform* FakeEnd = nullptr;
    };

    // The percentage text of a progress: the single-precision product, rounded up.
    [[nodiscard]] static std::string PercentText(float progress);

    void Construct(std::shared_ptr<StateMachine::IStateMachine> stateMachine);
    void SetParts(const Parts& parts);
    void SetFakeEndMinPosX(float x) { _fakeEndMinPosX = x; }

    void SetProgress(std::string message, float value);
    void SetRandProgress();
    virtual void SetProgressValues(float progress);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnStateEntering(const std::shared_ptr<StateMachine::IState>& state);
    static Engine::Task<> ShowProgressLoading(Engine::Ref<LoadingProgressView> self,
                                              std::shared_ptr<StateMachine::IState> publisher);
    void OnMessageChanged(const std::string& text);
    void OnProgressChanged(float value);
    void OnLoadingCompleted();
    void Unsubscribe();
    void ResetAll();
    void OnScreenHide();
    void SetMessage(const std::string& text);
    void SetTitle(const std::string& text);

    Engine::Ref<Engine::Image> _progressBar;
    Engine::Ref<Glyphic::AddressablesGlyLoader::SafeGLYText> _progressMessage;
    Engine::Ref<Glyphic::AddressablesGlyLoader::SafeGLYText> _progressTitle;
    Engine::Ref<Glyphic::AddressablesGlyLoader::SafeGLYText> _progressValue;
    Engine::Ref<Engine::RectTransform> _fakeRoot;
    Engine::Ref<Engine::RectTransform> _fakeEnd;
    float _fakeEndMinPosX = kDefaultFakeEndMinPosX;
    std::shared_ptr<StateMachine::IStateMachine> _stateMachine;
    // Held as the state, so the publisher outlives the follow even once the machine drops it.
    std::shared_ptr<StateMachine::IState> _currentPublisher;
    std::optional<Engine::TaskCompletionSource<bool>> _currentTcs;
    Engine::RoutineHandle _progressRoutine;
    Engine::Subscription _enteringSubscription;
    Engine::Subscription _messageSubscription;
    Engine::Subscription _progressSubscription;
    Engine::Subscription _completedSubscription;
    Engine::Ref<LoadingScreenView> _screenView;
    Engine::Subscription _hidingSubscription;
};
} // namespace Hollin::SceneLoading
