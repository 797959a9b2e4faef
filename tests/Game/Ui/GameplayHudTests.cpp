#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Progress/ILocalWallet.h"
#include "Support/Game/LevelFlowFixture.h"
#include "Ui/CurrencyView/LocalCurrencyView.h"
#include "Ui/InGame/LevelStartView/LevelNumberView.h"
#include "engine/Animation/Animation.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Ui/Text.h"

namespace
{
class GameplayHudTests : public Testing::LevelFlowFixture
{
protected:
    template <class T> static T* FindInHud(const std::string& objectName)
    {
        for (auto* component : Engine::Runtime::Current()->FindObjectsOfType<T>(true))
        {
            if (component->GetGameObject().Name() == objectName)
            {
                return component;
            }
        }
        return nullptr;
    }
};

TEST_F(GameplayHudTests, LevelCurrencyCountersShowTheLevelWallet)
{
    Starter->StartSelectedLevel(false);
    ASSERT_TRUE(StepUntilLevelRuns());
    auto wallet = SceneContainer("Gameplay")->Resolve<Progress::ILocalWallet>();

    for (const std::string id : {"money", "wood", "metal"})
    {
        auto* view = FindInHud<Ui::CurrencyView::LocalCurrencyView>(id + "Counter");
        ASSERT_NE(view, nullptr) << id;
        EXPECT_EQ(view->Label()->GetText(), std::to_string(wallet->GetCurrency(id)->Amount())) << id;
        wallet->SetAmount(id, 321);
        StepFrames(30);
        EXPECT_EQ(view->Label()->GetText(), "321") << id;
    }
}
TEST_F(GameplayHudTests, TheLevelNumberShowsAndTheBannerWaitsForTheLoadingScreen)
{
    Starter->StartSelectedLevel(true);
    ASSERT_TRUE(StepUntilLevelRuns());

    auto* number = FindInHud<Ui::InGame::LevelNumberView>("LevelNumber");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->Label()->GetText(), "Level 1");
    auto* banner = FindInHud<Engine::Animation>("LevelStartBanner");
    ASSERT_NE(banner, nullptr);
    bool screenHidden = false;
    Loading->Hidden().Add([&] { screenHidden = true; });
    EXPECT_TRUE(Loading->IsAnyScreenShown());
    ASSERT_TRUE(StepUntil(
        [&]
        {
            EXPECT_EQ(banner->GetGameObject().ActiveSelf(), screenHidden);
            return banner->GetGameObject().ActiveSelf();
        }));
    EXPECT_TRUE(StepUntil([&] { return !banner->GetGameObject().ActiveSelf(); }, 200));
}
} // namespace
