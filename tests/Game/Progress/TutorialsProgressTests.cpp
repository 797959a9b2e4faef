/*
 * Tests TutorialsProgress, where a tutorial counts as completed exactly when the store holds a
 * record with its id. Completing adds a record and resetting removes it, and each saves only if
 * the list really changed. The number of texts in the store's Saves shows whether a call wrote
 * anything.
 */
#include "Progress/TutorialsProgress.h"

#include <memory>

#include <gtest/gtest.h>

#include "Progress/TutorialStep.h"
#include "Support/Game/MemoryRepository.h"

namespace
{
using Store = Testing::MemoryRepository<Progress::SavedTutorial>;

TEST(TutorialsProgressTests, CompletingSavesOnceAndOnlyOnce)
{
    auto store = std::make_shared<Store>();
    Progress::TutorialsProgress tutorials(store);
    EXPECT_FALSE(tutorials.IsCompleted("FirstEnter"));

    tutorials.CompleteTutorial("FirstEnter");
    // The repeat finds the record and neither adds nor saves again.
    tutorials.CompleteTutorial("FirstEnter");

    EXPECT_TRUE(tutorials.IsCompleted("FirstEnter"));
    // Ids are matched with their case.
    EXPECT_FALSE(tutorials.IsCompleted("firstenter"));
    ASSERT_EQ(store->Saves.size(), 1u);
    EXPECT_EQ(store->Saves[0], "{\n  \"Data\": [\n    {\n      \"id\": \"FirstEnter\"\n    }\n  ]\n}");
}

TEST(TutorialsProgressTests, ResettingRemovesTheRecordAndSavesOnlyWhenThereWasOne)
{
    auto store = Store::Read(R"({"Data": [{"id": "HeroUpgrade"}, {"id": "GameOverWin"}]})");
    Progress::TutorialsProgress tutorials(store);

    // Nothing is stored for this id, so there is nothing to write.
    tutorials.ResetTutorial("TalentUpgrade");
    EXPECT_TRUE(store->Saves.empty());

    tutorials.ResetTutorial("HeroUpgrade");
    EXPECT_FALSE(tutorials.IsCompleted("HeroUpgrade"));
    ASSERT_EQ(store->Saves.size(), 1u);
    EXPECT_EQ(store->Saves[0], "{\n  \"Data\": [\n    {\n      \"id\": \"GameOverWin\"\n    }\n  ]\n}");

    tutorials.ResetTutorial("GameOverWin");
    // Removing the last record still saves, leaving an empty list on disk.
    EXPECT_EQ(store->Saves[1], "{\n  \"Data\": []\n}");
}

TEST(TutorialsProgressTests, AStepNamesItsTutorialAndNumber)
{
    Progress::TutorialStep step("FirstEnter", 2);
    const Progress::ITutorialStep& view = step;
    EXPECT_EQ(view.TutorialId(), "FirstEnter");
    EXPECT_EQ(view.Number(), 2);
}
} // namespace
