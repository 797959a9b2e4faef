/*
 * Fills the gameplay scene's container with what one level needs, in two steps around the scene's
 * own installers. The base class stores the payload and finds the scene context before it calls
 * either step, so GetPayload() and Container() can be used in both. The wallet is computed from
 * the level's config and the player's talents, while the other bindings name types or installers.
 */
#include "Core/States/GameplayContextInstallState.h"

#include <cmath>
#include <vector>

#include "Core/GameLoop/GameplayLoopController.h"
#include "Core/GameLoop/GameplayStatePublisher.h"
#include "Core/GamePauser/GamePauserInstaller.h"
#include "Core/Input/UserInputInstaller.h"
#include "Core/ResultChecker/GameplayResultWriter.h"
#include "Hollin/Services/ObjectSpawnerInstaller.h"
#include "Meta/RuntimeCurrencyConfig.h"
#include "Meta/TalentId.h"
#include "Progress/LocalWallet.h"
#include "Progress/TalentsProgressExtensions.h"

namespace Core::States
{
GameplayContextInstallState::GameplayContextInstallState(
    std::shared_ptr<Hollin::StateMachine::IStateFactoryOverride> stateFactoryOverride,
    std::shared_ptr<Progress::ITalentsProgress> talentsProgress, const Engine::Runtime& runtime)
    : ContextInstallState(std::move(stateFactoryOverride), runtime), _talentsProgress(std::move(talentsProgress))
{
}

// Runs only when the base class itself runs the context; for a context installed earlier neither
// this nor OnPostInstall is called, and the existing bindings stay.
void GameplayContextInstallState::OnPreInstall()
{
    auto& container = Container();
    BindWallet();
    Hollin::Services::ObjectSpawnerInstaller().InstallBindings(container);
    Input::UserInputInstaller().InstallBindings(container);
    GamePauser::GamePauserInstaller::Install(container);
    container.BindInterfacesAndSelfTo<ResultChecker::GameplayResultWriter>();
    container.Bind<GameLoop::GameplayLoopController>();
    // The level's configuration is read-only; the container hands out the interface, whose members are all const.
    container.Bind<Meta::ILevelConfig>().FromInstance(
        std::const_pointer_cast<Meta::ILevelConfig>(GetPayload().LevelConfig));
}

void GameplayContextInstallState::OnPostInstall()
{
    Container().BindInterfacesAndSelfTo<GameLoop::GameplayStatePublisher>();
}

void GameplayContextInstallState::BindWallet()
{
    const auto& level = *GetPayload().LevelConfig;
    auto metas = std::make_shared<std::vector<Meta::CurrencyMeta>>();
    // Only money has a base amount from the level; wood and metal start at 0 and so depend wholly
    // on their talents.
    metas->push_back(CreateCurrencyMeta("money", level.Base().StartMoney(), Meta::TalentId::StartMoney));
    metas->push_back(CreateCurrencyMeta("wood", 0, Meta::TalentId::StartWood));
    metas->push_back(CreateCurrencyMeta("metal", 0, Meta::TalentId::StartMetal));
    auto wallet = std::make_shared<Progress::LocalWallet>(std::make_shared<Meta::RuntimeCurrencyConfig>(metas));
    // Bound as a finished instance, so those who ask for ILocalWallet share this one wallet and
    // its amounts.
    Container().Bind<Progress::LocalWallet>().As<Progress::ILocalWallet>().FromInstance(wallet);
}

Meta::CurrencyMeta GameplayContextInstallState::CreateCurrencyMeta(std::string currencyId, int defaultAmount,
                                                                   std::string_view talentId) const
{
    // A talent the save or the table lacks must not keep the level from starting: it gives no bonus.
    float value = 0.0f;
    const bool hasValue = Progress::TalentsProgressExtensions::TryGetGameplayValue(*_talentsProgress, talentId, value);
    int amount = defaultAmount;
    if (hasValue)
    {
        // In the default rounding mode, a default of 100 with a talent value of 12.5 gives 112,
        // and with 13.5 gives 114; a bare cast would cut 12.9 down to 12.
        amount += static_cast<int>(std::nearbyint(static_cast<double>(value)));
    }
    return Meta::CurrencyMeta(std::move(currencyId), amount, Meta::RestorationData{}, {}, 0);
}
} // namespace Core::States
