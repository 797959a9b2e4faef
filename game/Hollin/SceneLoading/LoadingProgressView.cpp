#include "Hollin/SceneLoading/LoadingProgressView.h"

#include <algorithm>
#include <cmath>

#include "Hollin/SceneLoading/LoadingScreenView.h"
#include "Hollin/Utils/Coroutines/CoroutinePresets.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Kind.h"
#include "engine/Core/Runtime.h"
#include "engine/Random/Random.h"

namespace Hollin::SceneLoading
{
namespace
{
ILoadingProgressPublisher* AsPublisher(const std::shared_ptr<StateMachine::IState>& state)
{
    return Engine::KindCast<ILoadingProgressPublisher>(state.get());
}
} // namespace

std::string LoadingProgressView::PercentText(float progress)
{
    const float percent = progress * 100.0f;
    return std::to_string(static_cast<int>(std::ceil(percent))) + " %";
}

void LoadingProgressView::Construct(std::shared_ptr<StateMachine::IStateMachine> stateMachine)
{
    _stateMachine = std::move(stateMachine);
}

void LoadingProgressView::SetParts(const Parts& parts)
{
    _progressBar = parts.ProgressBar;
    _progressMessage = parts.ProgressMessage;
    _progressTitle = parts.ProgressTitle;
    _progressValue = parts.ProgressValue;
    _fakeRoot = parts.FakeRoot;
    _fakeEnd = parts.FakeEnd;
}

void LoadingProgressView::Awake()
{
    if (!_stateMachine)
    {
        return;
    }
    _enteringSubscription = _stateMachine->Entering().Subscribe(
        this, [this](const std::shared_ptr<StateMachine::IState>& state) { OnStateEntering(state); });
    OnStateEntering(_stateMachine->CurrentState());
}

void LoadingProgressView::Start()
{
    if (!_currentPublisher)
    {
        SetMessage("");
        OnProgressChanged(0.0f);
    }
    if (auto* runtime = Engine::Runtime::Current())
    {
        if (auto* view = runtime->FindFirstObjectOfType<LoadingScreenView>(false))
        {
            _screenView = view;
            _hidingSubscription = view->Hiding().Subscribe(this, [this] { OnScreenHide(); });
        }
    }
}

void LoadingProgressView::OnDestroy()
{
    ResetAll();
}

void LoadingProgressView::OnStateEntering(const std::shared_ptr<StateMachine::IState>& state)
{
    if (AsPublisher(state) != nullptr)
    {
        ShowProgressLoading(Engine::Ref<LoadingProgressView>(*this), state).Forget();
    }
}

Engine::Task<> LoadingProgressView::ShowProgressLoading(Engine::Ref<LoadingProgressView> self,
                                                        std::shared_ptr<StateMachine::IState> publisher)
{
    auto* view = self.Get();
    if (view->_currentPublisher)
    {
        view->ResetAll();
    }
    auto* source = AsPublisher(publisher);
    view->_currentPublisher = publisher;
    view->SetTitle(source->Title());
    view->SetMessage("");
    view->_messageSubscription =
        source->MessageChanged().Subscribe([view](const std::string& text) { view->OnMessageChanged(text); });
    view->_progressSubscription =
        source->ProgressChanged().Subscribe([view](float value) { view->OnProgressChanged(value); });
    view->_currentTcs.emplace();
    auto follow = view->_currentTcs->GetTask();
    view->_completedSubscription = source->LoadingCompleted().Subscribe([view] { view->OnLoadingCompleted(); });
    const bool completed = co_await follow;
    if (auto* alive = self.Get())
    {
        if (completed)
        {
            alive->SetMessage("");
        }
        alive->_currentTcs.reset();
    }
}

void LoadingProgressView::OnMessageChanged(const std::string& text)
{
    SetMessage(text);
}

void LoadingProgressView::OnLoadingCompleted()
{
    Unsubscribe();
    if (_currentTcs)
    {
        auto tcs = *_currentTcs;
        tcs.TrySetResult(true);
    }
}

void LoadingProgressView::Unsubscribe()
{
    _messageSubscription.Reset();
    _progressSubscription.Reset();
    _completedSubscription.Reset();
    _currentPublisher.reset();
}

void LoadingProgressView::ResetAll()
{
    Unsubscribe();
    if (_currentTcs)
    {
        auto tcs = *_currentTcs;
        tcs.TrySetResult(false);
    }
}

void LoadingProgressView::OnScreenHide()
{
    ResetAll();
    SetMessage("");
    OnProgressChanged(1.0f);
    SetTitle("");
}

void LoadingProgressView::SetProgress(std::string message, float value)
{
    SetMessage(message);
    OnProgressChanged(value);
}

void LoadingProgressView::SetRandProgress()
{
    SetProgressValues(Engine::Random::Value());
}

void LoadingProgressView::OnProgressChanged(float value)
{
    value = std::clamp(value, 0.0f, 1.0f);
    const float oldValue = _progressBar ? _progressBar->FillAmount() : 0.0f;
    StopRoutine(_progressRoutine);
    _progressRoutine = {};
    if (oldValue > value)
    {
        SetProgressValues(value);
        return;
    }
    auto step = [this, oldValue, value](float t)
    { SetProgressValues(oldValue + std::clamp(t, 0.0f, 1.0f) * (value - oldValue)); };
    if (IsActiveAndEnabled())
    {
        _progressRoutine = StartRoutine(Utils::CoroutinePresets::LerpAction(kLerpSeconds, step));
    }
    else
    {
        SetProgressValues(value);
    }
}

void LoadingProgressView::SetProgressValues(float progress)
{
    if (auto* bar = _progressBar.Get())
    {
        bar->SetFillAmount(progress);
    }
    if (auto* marker = _fakeEnd.Get())
    {
        const float width = _fakeRoot ? _fakeRoot->Width() : 0.0f;
        auto position = marker->AnchoredPosition();
        position.x = std::max(_fakeEndMinPosX, width * progress);
        marker->SetAnchoredPosition(position);
    }
    if (auto* label = _progressValue.Get())
    {
        label->SetText(PercentText(progress));
    }
}

void LoadingProgressView::SetMessage(const std::string& text)
{
    if (auto* label = _progressMessage.Get())
    {
        label->SetText(text);
    }
}

void LoadingProgressView::SetTitle(const std::string& text)
{
    if (auto* label = _progressTitle.Get())
    {
        label->SetText(text);
    }
}
} // namespace Hollin::SceneLoading
