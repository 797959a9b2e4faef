/*
 * Checks the road of level islands on the gameplay panel: its order, its highlight, what an island
 * shows and what happens with an unknown arena. Road turns the scroll content into a list of short
 * texts, so a whole layout can be compared in one line. The fixture's table holds just two levels
 * while the road shows four islands, so the tests also cover numbers past the end of the table.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/Game/MainMenuFixture.h"
#include "Ui/Menu/GameplayScreen/LevelIslandsView.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollView.h"
#include "engine/Ui/Text.h"

namespace
{
class LevelIslandsTests : public Testing::MainMenuFixture
{
protected:
    [[nodiscard]] Ui::Menu::LevelIslandsView* Islands() const
    {
        return Runtime->FindFirstObjectOfType<Ui::Menu::LevelIslandsView>();
    }
    // The content's children after a frame (destroyed islands gone): "chain", then each island's number label,
    // with a "*" on the selected look.
    [[nodiscard]] std::vector<std::string> Road()
    {
        StepFrames(1);
        std::vector<std::string> road;
        auto* content = Islands()->GetComponent<Engine::ScrollView>()->Content();
        for (size_t i = 0; i < content->ChildCount(); ++i)
        {
            auto& child = content->GetChild(i).GetGameObject();
            if (child.Name() == "Chain")
            {
                road.emplace_back("chain");
                continue;
            }
            std::vector<Engine::Text*> labels = child.GetComponentsInChildren<Engine::Text>();
            // The first text found under an island is taken as its number, so the number label has
            // to come before the island's other texts.
            const auto* number = labels.front();
            // The selected look is recognised by the exact colour of the number. Changing that
            // colour in the scene means changing it here too.
            const bool selected = number->GetColor() == Engine::Color(0.1f, 0.08f, 0.05f, 1.0f);
            road.push_back(number->GetText() + (selected ? "*" : ""));
        }
        return road;
    }
};

TEST_F(LevelIslandsTests, TheRoadShowsTheSelectedLevelAndTheNextOnesAndFollowsTheProgress)
{
    ASSERT_TRUE(OpenMenu());
    EXPECT_EQ(Road(), (std::vector<std::string>{"chain", "4", "3", "2", "1*"})) << "the selected island is last";

    Progress->MoveToLevelNumber(2);
    EXPECT_EQ(Road(), (std::vector<std::string>{"chain", "5", "4", "3", "2*"}))
        << "levels past the table keep their requested numbers";
    EXPECT_EQ(Islands()->Views().size(), 4u);
    EXPECT_EQ(Log->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(LevelIslandsTests, AnIslandShowsItsLevelsArenaEnemyAndWinRewards)
{
    ASSERT_TRUE(OpenMenu());
    auto views = Islands()->Views();
    ASSERT_EQ(views.size(), 4u);
    // Views start with the selected level, while the content's children end with it, so index 0
    // here is the last entry of Road.
    auto* first = views[0].Get();
    std::vector<std::string> names;
    for (const auto& view : views)
    {
        for (auto* text : view.Get()->GetGameObject().GetComponentsInChildren<Engine::Text>())
        {
            // An island holds several texts; the name is the one whose parent object is called
            // "Name".
            if (text->GetGameObject().GetTransform().Parent()->GetGameObject().Name() == "Name")
            {
                names.push_back(text->GetText());
            }
        }
    }
    // Level 1 is on "grass" and level 2 on "desert". Levels 3 and 4 are past the table and show
    // the arena of its last level.
    EXPECT_EQ(names, (std::vector<std::string>{"Green Meadows", "Dune Pass", "Dune Pass", "Dune Pass"}));
    const auto& rewards = first->RewardButton()->Rewards();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards.front()->Amount(), 10);
    auto* enemy = first->GetGameObject().GetComponent<Ui::Menu::IslandCharacterView>()->Graphic();
    EXPECT_NE(enemy->Data(), nullptr) << "the first enemy's skeleton";
}

TEST_F(LevelIslandsTests, AnArenaWithoutASceneFallsBackToTheFirstAndLogsIt)
{
    // Replaced before the menu opens, because the islands are built from the table on entry.
    Progress->Levels = {MenuLevel(1, "moon", 10)};
    ASSERT_TRUE(OpenMenu());
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "IslandSkinView Not Found: moon"));
    EXPECT_EQ(Islands()->Views().size(), 4u) << "the islands are still built";
}
} // namespace
