#pragma once

#include <memory>
#include <optional>

#include "Hollin/SceneLoading/ISceneLoader.h"
#include "Hollin/SceneLoading/LoadScenePayload.h"
#include "Hollin/StateMachine/ISubState.h"
#include "engine/DI/Ctor.h"

namespace Core::States
{
// Loads one gameplay scene unless it is loaded already; its exit unloads the scene it loaded.
class LoadSceneState : public Hollin::StateMachine::ISubState<Hollin::SceneLoading::LoadScenePayload>
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::SceneLoading::ISceneLoader>>;

    explicit LoadSceneState(std::shared_ptr<Hollin::SceneLoading::ISceneLoader> sceneLoader);

    Engine::Task<> EnterAsync(Hollin::SceneLoading::LoadScenePayload payload) override;
    // Does nothing when the enter found the scene loaded and so loaded nothing.
    Engine::Task<> ExitAsync() override;

private:
    std::shared_ptr<Hollin::SceneLoading::ISceneLoader> _sceneLoader;
    std::optional<Hollin::SceneLoading::LoadScenePayload> _payload;
};
} // namespace Core::States
