/*
 * Checks skin lookup by id: players and enemies are searched separately, case matters, and an
 * unknown id throws.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "Core/Configs/CharacterSkinsConfig.h"

using namespace Core::Configs;

TEST(CharacterSkinsConfigTests, LooksUpTheFirstSkinWithTheExactIdInItsOwnList)
{
    CharacterSkin first{.Id = "archer-1"};
    first.Assets.push_back({});
    CharacterSkin second{.Id = "archer-1"};
    CharacterSkinsConfig config({{.Id = "orc-1"}}, {first, second, {.Id = "tank-1"}});

    // Comparing addresses shows that the first of two equal ids wins and that a reference into the
    // config's list comes back.
    EXPECT_EQ(&config.GetPlayerSkin("archer-1"), &config.PlayerSkins()[0]);
    EXPECT_EQ(config.GetPlayerSkin("archer-1").Assets.front().AttackName, "Attack");
    EXPECT_EQ(config.GetEnemySkin("orc-1").Id, "orc-1");
    EXPECT_THROW((void)config.GetPlayerSkin("orc-1"), std::out_of_range);
    EXPECT_THROW((void)config.GetEnemySkin("Orc-1"), std::out_of_range);
}
