#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Core/States/ContextInstallState.h"
#include "Core/States/GameplayInstallPayload.h"
#include "Meta/CurrencyMeta.h"
#include "Progress/ITalentsProgress.h"
#include "engine/DI/Ctor.h"

namespace Core::States
{
// Installs the "Gameplay" container: the level's wallet, spawner, input, pauser, result writer, loop and level
// configuration before the scene's installers, the state publisher after them.
class GameplayContextInstallState : public ContextInstallState<GameplayInstallPayload>
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::StateMachine::IStateFactoryOverride>,
                                    std::shared_ptr<Progress::ITalentsProgress>, Engine::Runtime&>;

    GameplayContextInstallState(std::shared_ptr<Hollin::StateMachine::IStateFactoryOverride> stateFactoryOverride,
                                std::shared_ptr<Progress::ITalentsProgress> talentsProgress,
                                const Engine::Runtime& runtime);

    // The definition of one in-level currency: its default amount plus the talent's value rounded half to even.
    [[nodiscard]] Meta::CurrencyMeta CreateCurrencyMeta(std::string currencyId, int defaultAmount,
                                                        std::string_view talentId) const;

protected:
    void OnPreInstall() override;
    void OnPostInstall() override;

private:
    void BindWallet();

    std::shared_ptr<Progress::ITalentsProgress> _talentsProgress;
};
} // namespace Core::States
