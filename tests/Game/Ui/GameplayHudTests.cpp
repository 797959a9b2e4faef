#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Progress/ILocalWallet.h"
#include "Support/Game/LevelFlowFixture.h"
#include "Ui/CurrencyView/LocalCurrencyView.h"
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
} // namespace
