/*
 * Checks that a reward product is shown by the right template, from the asset catalog through to
 * the spawned view. The fixture loads the two view configs, binds them with small hand-made unit
 * and skin data in a container, and takes the spawner from it. The tests then push products
 * through Spawn and read the resulting labels, sprites and animation. The last test leaves Spawn
 * aside and drives the hint bubble, which lists several products at once.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Core/ActionStage/FightKit.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/RandUnitCards.h"
#include "Hollin/Economy/UnitCards.h"
#include "Hollin/Services/ObjectSpawner.h"
#include "Support/RuntimeFixture.h"
#include "Ui/Configs/CurrenciesViewConfig.h"
#include "Ui/Configs/RewardViewsConfig.h"
#include "Ui/HintManager/HintManager.h"
#include "Ui/HintManager/RewardHintSpawner.h"
#include "Ui/RewardsView/CurrencyRewardView.h"
#include "Ui/RewardsView/UnitCardsRewardView.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Core/GameObject.h"
#include "engine/DI/Container.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"
#include "scenes/UiHintTemplates.h"
#include "scenes/UiViewConfigs.h"

namespace
{
using Hollin::Economy::EconomyCurrency;
using Hollin::Economy::ProductPtr;
using Ui::RewardsView::CurrencyRewardView;
using Ui::RewardsView::RewardView;
using Ui::RewardsView::UnitCardsRewardView;

// The kind of view a case should produce. Nothing means that the config has no template for the
// product, so no object is spawned.
enum class Shown
{
    Nothing,
    Currency,
    Cards
};

// One product with the view it should get. Name becomes the last part of the generated test's
// name, so it must be unique and hold only characters that gtest accepts there. Count and Detail
// go unread when Expected is Nothing.
struct RewardCase
{
    std::string Name;
    ProductPtr Product;
    Shown Expected;
    std::string Count;
    std::string Detail; // the icon's sprite or the unit's name
};

// The game's own reward templates, loaded from the content's catalog entries.
class RewardViewsTests : public Testing::RuntimeFixture, public ::testing::WithParamInterface<RewardCase>
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        Content::RegisterUiViewConfigs(_catalog);
        auto rewards = _catalog.LoadAsync<Ui::Configs::RewardViewsConfig>(Ui::Configs::RewardViewsConfig::kAssetKey);
        auto icons =
            _catalog.LoadAsync<Ui::Configs::CurrenciesViewConfig>(Ui::Configs::CurrenciesViewConfig::kAssetKey);
        // Result() is read only after both loads have completed, and completion needs frames to be
        // stepped. ASSERT_TRUE ends SetUp at a timeout, before an unfinished result is used.
        ASSERT_TRUE(StepUntil([&] { return rewards.IsCompleted() && icons.IsCompleted(); }));
        Rewards = rewards.Result();

        // The first row of each table is the header. "Archer" in the general table is the text
        // that the Cards case expects in its Name label, while "archer" is the id that ties the
        // units, the skin and the product together.
        auto units = std::make_shared<Meta::UnitsMeta>();
        units->Parse("Player Units",
                     {{"Id"}, {"archer", "1", "money:10", "30", "6", "1.2", "1", "0.7", "0", "1", "{}"}});
        units->Parse("Player Units General", {{"Id"}, {"archer", "TRUE", "Archer", "Shoots."}});
        auto skins = std::make_shared<Core::Configs::CharacterSkinsConfig>(
            std::vector<Core::Configs::CharacterSkin>{},
            std::vector<Core::Configs::CharacterSkin>{Testing::MakeSkin("archer")});

        // The bindings must be in place before anything is spawned, since spawned views and
        // components added through AddInjected get their dependencies from this container.
        _container = std::make_shared<Engine::DI::Container>(nullptr, "Test");
        _container->Bind<Ui::Configs::CurrenciesViewConfig>().FromInstance(icons.Result());
        _container->Bind<Meta::UnitsMeta>().FromInstance(units);
        _container->Bind<Core::Configs::CharacterSkinsConfig>().FromInstance(skins);
        _container->Bind<Ui::Configs::RewardViewsConfig>().FromInstance(Rewards);
        _container->Bind<Hollin::Services::ObjectSpawner>().As<Hollin::Services::IObjectSpawner>();
        Spawner = _container->Resolve<Hollin::Services::IObjectSpawner>();
        Row = &Engine::GameObject::Create("Row").GetTransform();
    }

    // What a caller does: look the template up, spawn it under the row, show the product.
    RewardView* Spawn(const ProductPtr& product, bool mini)
    {
        std::shared_ptr<const Engine::ObjectTemplate> view;
        const bool found = mini ? Rewards->TryGetPrefabMini(*product, view) : Rewards->TryGetPrefab(*product, view);
        if (!found)
        {
            // Null tells the caller that no template matched; the Shown::Nothing case relies on
            // it.
            return nullptr;
        }
        auto& spawned = Spawner->Instantiate<RewardView>(*view, *Row);
        spawned.Show(product);
        return &spawned;
    }

    // Adds the component through the container, for objects that a test builds by hand instead of
    // spawning from a template.
    template <class T> T& AddInjected(Engine::GameObject& object) { return _container->AddComponent<T>(object); }

    std::shared_ptr<Ui::Configs::RewardViewsConfig> Rewards;
    std::shared_ptr<Hollin::Services::IObjectSpawner> Spawner;
    Engine::Transform* Row = nullptr;

private:
    Engine::AssetCatalog _catalog;
    std::shared_ptr<Engine::DI::Container> _container;
};

// Finds a label by the name of its object anywhere under root and returns the text of the first
// match.
std::string Text(const Engine::GameObject& root, const std::string& child)
{
    for (auto* text : root.GetComponentsInChildren<Engine::Text>(true))
    {
        if (text->GetGameObject().Name() == child)
        {
            return text->GetText();
        }
    }
    // A visible marker instead of an empty string, so a missing label can't pass for an empty one
    // and shows up plainly in the failure message.
    return "<none>";
}

TEST_P(RewardViewsTests, EachProductClassGetsItsOwnTemplateInBothSizes)
{
    const auto& param = GetParam();
    for (bool mini : {false, true})
    {
        // Each pass spawns another view under the same Row; the checks go through the returned
        // pointer, so the earlier one doesn't disturb them.
        RewardView* view = Spawn(param.Product, mini);
        switch (param.Expected)
        {
        case Shown::Nothing:
            EXPECT_EQ(view, nullptr);
            break;
        case Shown::Currency:
        {
            // The cast gives null both for a missing view and for a view of another class, so this
            // one check covers both and guards the dereferences below.
            ASSERT_NE(dynamic_cast<CurrencyRewardView*>(view), nullptr);
            EXPECT_EQ(Text(view->GetGameObject(), "Count"), param.Count);
            auto* icon = view->GetGameObject().GetComponentInChildren<Engine::Image>();
            ASSERT_NE(icon->GetSprite(), nullptr);
            EXPECT_EQ(icon->GetSprite()->Name, param.Detail);
            break;
        }
        case Shown::Cards:
        {
            ASSERT_NE(dynamic_cast<UnitCardsRewardView*>(view), nullptr);
            EXPECT_EQ(Text(view->GetGameObject(), "Count"), param.Count);
            EXPECT_EQ(Text(view->GetGameObject(), "Name"), param.Detail);
            auto* skeleton = view->GetGameObject().GetComponentInChildren<Engine::SkeletonAnimator>();
            EXPECT_EQ(skeleton->CurrentName(), "Idle");
            break;
        }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Products, RewardViewsTests,
    ::testing::Values(
        RewardCase{"Soft", std::make_shared<EconomyCurrency>("soft", 120), Shown::Currency, "x120", "currency_soft"},
        RewardCase{"Hard", std::make_shared<EconomyCurrency>("hard", 5), Shown::Currency, "x5", "currency_hard"},
        RewardCase{"Cards", std::make_shared<Hollin::Economy::UnitCards>("archer", 3), Shown::Cards, "x3", "Archer"},
        // Random cards are a class of their own: no template takes them.
        RewardCase{"RandomCards", std::make_shared<Hollin::Economy::RandUnitCards>(2), Shown::Nothing, "", ""}),
    [](const auto& info) { return info.param.Name; });

TEST_F(RewardViewsTests, ACurrencyMissingFromTheIconTableShowsTheFirstIcon)
{
    // "gems" still gets the currency template, because templates are chosen by the product's class
    // and not by its id. Only the icon lookup misses, which must leave a usable view and an error
    // in the log.
    RewardView* view = Spawn(std::make_shared<EconomyCurrency>("gems", 7), false);

    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetGameObject().GetComponentInChildren<Engine::Image>()->GetSprite()->Name, "currency_soft");
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "Not Found: gems. Ex: Sequence contains no matching element"));
}
TEST_F(RewardViewsTests, TheLevelRewardsBubbleListsItemsBeforeCurrenciesAndStaysUntilHintsAreClosed)
{
    auto canvas = Engine::GameObject::CreateDetachedWith<Engine::RectTransform>("Canvas");
    canvas->MoveToScene(*Scene);
    canvas->AddComponent<Engine::Canvas>();
    auto& island = Engine::GameObject::CreateWith<Engine::RectTransform>("RewardButton", &canvas->GetTransform());
    auto& spawner = AddInjected<Ui::HintManager::RewardHintSpawner>(Engine::GameObject::Create("Spawner"));
    spawner.SetPrefab(Content::LevelRewardsHintTemplate());

    // The products go in as soft 50, cards 3, random cards 1, hard 2. The bubble should read x3,
    // x50, x2: cards come first, the currencies keep their own order, and the random cards add no
    // entry.
    auto* hint = spawner.SpawnHint(island.GetTransform(), {std::make_shared<EconomyCurrency>("soft", 50),
                                                           std::make_shared<Hollin::Economy::UnitCards>("archer", 3),
                                                           std::make_shared<Hollin::Economy::RandUnitCards>(1),
                                                           std::make_shared<EconomyCurrency>("hard", 2)});
    ASSERT_NE(hint, nullptr);
    std::vector<std::string> counts;
    for (const auto& child : hint->RewardsRoot()->GetGameObject().Children())
    {
        counts.push_back(Text(*child, "Count"));
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"x3", "x50", "x2"}));

    // The Ref is taken while the bubble is alive and reads null once it is destroyed, which the
    // raw hint pointer could not tell.
    Engine::Ref<Ui::HintManager::HintView> bubble(hint);
    // A long wait shows that the bubble has no timeout of its own within 600 frames; only the
    // HideAllHints call below takes it away.
    StepFrames(600);
    EXPECT_NE(bubble.Get(), nullptr);
    Ui::HintManager::HintManager::HideAllHints();
    StepFrames(1);
    EXPECT_EQ(bubble.Get(), nullptr);
}
} // namespace
