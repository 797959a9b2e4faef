#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Core/ActionStage/Characters/Character.h"
#include "Core/Bullet/BoomerangBullet.h"
#include "Core/Bullet/ParabolicBullet.h"
#include "Core/Bullet/PiercingBullet.h"
#include "Support/RuntimeFixture.h"
#include "fight/FightContent.h"

using Content::FightContent;

class FightContentTests : public Testing::RuntimeFixture
{
};

TEST_F(FightContentTests, EveryUnitIdHasASkinWhoseTemplateIsAUnitAndEveryProjectileKindIsUsed)
{
    auto config = FightContent::MakeCharacterSkinsConfig();
    EXPECT_EQ(config->PlayerSkins().size(), 5u);
    EXPECT_EQ(config->EnemySkins().size(), 13u);
    std::set<std::string> kinds;
    bool twoVariants = false;
    for (const auto* skins : {&config->PlayerSkins(), &config->EnemySkins()})
    {
        for (const auto& skin : *skins)
        {
            ASSERT_FALSE(skin.Assets.empty()) << skin.Id;
            twoVariants = twoVariants || skin.Assets.size() > 1;
            for (const auto& variant : skin.Assets)
            {
                for (const char* clip : {"Show", "Walk", "Idle", "Hit", "Death"})
                {
                    EXPECT_NE(variant.Asset->FindAnimation(clip), nullptr) << skin.Id << " " << clip;
                }
                const auto* attack = variant.Asset->FindAnimation(variant.AttackName);
                ASSERT_NE(attack, nullptr);
                ASSERT_EQ(attack->Events.size(), 1u);
                EXPECT_EQ(attack->Events.front().Name, "Attack");
            }
            auto& unit = skin.Prefab->Instantiate();
            EXPECT_NE(unit.GetComponent<Core::ActionStage::Character>(), nullptr) << skin.Id;
            if (skin.Bullet)
            {
                auto& shot = skin.Bullet->Instantiate();
                kinds.insert(shot.GetComponent<Core::Bullet::PiercingBullet>()    ? "piercing"
                             : shot.GetComponent<Core::Bullet::BoomerangBullet>() ? "boomerang"
                             : shot.GetComponent<Core::Bullet::ParabolicBullet>() ? "arc"
                                                                                  : "homing");
            }
        }
    }
    EXPECT_TRUE(twoVariants);
    EXPECT_EQ(kinds, (std::set<std::string>{"arc", "boomerang", "homing", "piercing"}));
    EXPECT_EQ(FightContent::MakeTowerSkinConfig()->Sprites().size(), 4u);
    EXPECT_EQ(FightContent::MakeArenaSkins().size(), 5u);
}
