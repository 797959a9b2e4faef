#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "Core/States/ContextInstallPayload.h"
#include "Core/States/SceneContextHelper.h"
#include "Hollin/StateMachine/IEnterableState.h"
#include "Hollin/StateMachine/IStateFactoryOverride.h"
#include "Hollin/StateMachine/StateFactory.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Container.h"
#include "engine/DI/SceneContext.h"
#include "engine/Events/Event.h"

namespace Core::States
{
// Runs the scene context of a loaded gameplay scene with this state's own bindings first, then hands the creation
// of every later state to that scene's container. Subscribers of the three events (taken from the state machine's
// Entering) bind into the container at their point of the install; a context that has installed already only
// raises the events.
template <class T> class ContextInstallState : public Hollin::StateMachine::IEnterableState<T>
{
    static_assert(std::is_base_of_v<ContextInstallPayload, T>, "an install payload names its scene");

public:
    using InstallEvent = Engine::Event<Engine::DI::Container&>;

    ContextInstallState(std::shared_ptr<Hollin::StateMachine::IStateFactoryOverride> stateFactoryOverride,
                        const Engine::Runtime& runtime)
        : _stateFactoryOverride(std::move(stateFactoryOverride)), _runtime(&runtime)
    {
    }

    Engine::Task<> EnterAsync(T payload) final;

    // Before the scene's installers, after this state's own pre-install bindings.
    InstallEvent PreInstall;
    // After the scene's installers, before this state's own post-install bindings.
    InstallEvent BeforePostInstall;
    // At the end of the install, before the scene's objects are injected.
    InstallEvent PostInstall;

    // The payload of the running enter (the name `Payload` is the state's payload type).
    [[nodiscard]] const T& GetPayload() const { return _payload.value(); }
    // The container of the scene context found by the enter.
    [[nodiscard]] Engine::DI::Container& Container() const
    {
        auto* context = _context.Get();
        if (context == nullptr || !context->GetContainer())
        {
            throw std::logic_error("The scene context of this install state is not available");
        }
        return *context->GetContainer();
    }

protected:
    virtual void OnPreInstall() = 0;
    virtual void OnPostInstall() = 0;

private:
    void OnPreInstallInternal()
    {
        OnPreInstall();
        PreInstall.Raise(Container());
    }
    void OnPostInstallInternal()
    {
        BeforePostInstall.Raise(Container());
        OnPostInstall();
        PostInstall.Raise(Container());
    }

    std::shared_ptr<Hollin::StateMachine::IStateFactoryOverride> _stateFactoryOverride;
    const Engine::Runtime* _runtime;
    Engine::Ref<Engine::DI::SceneContext> _context;
    std::optional<T> _payload;
};

template <class T> Engine::Task<> ContextInstallState<T>::EnterAsync(T payload)
{
    _payload = payload;
    auto& context = SceneContextHelper::FindContextInScene(*_runtime, payload.SceneName);
    _context = &context;
    if (context.HasInstalled())
    {
        PreInstall.Raise(Container());
        BeforePostInstall.Raise(Container());
        PostInstall.Raise(Container());
    }
    else
    {
        // Held for this run of the context only.
        auto pre = context.PreInstall.Subscribe([this] { OnPreInstallInternal(); });
        auto post = context.PostInstall.Subscribe([this] { OnPostInstallInternal(); });
        context.Run();
    }
    _stateFactoryOverride->OverrideStateFactory(
        std::make_shared<Hollin::StateMachine::StateFactory>(context.GetContainer()));
    co_return;
}
} // namespace Core::States
