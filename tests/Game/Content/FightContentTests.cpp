/*
 * Checks the fight's skins, towers and arenas by building them from the content factory,
 * instantiating their prefabs and painting their sprites. The first test looks at structure:
 * animations, attack events, components and list sizes. The other two compare painted pictures
 * pixel by pixel with the fixture's counters, so that variants must differ by a set share of the
 * picture and not just by name. There a painter is looked up in the registry before its sprite is
 * painted.
 */
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/ActionStage/Characters/Character.h"
#include "Core/Bullet/BoomerangBullet.h"
#include "Core/Bullet/ParabolicBullet.h"
#include "Core/Bullet/PiercingBullet.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/Rendering/PainterRegistry.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "fight/FightContent.h"

using Content::FightContent;

class FightContentTests : public Testing::RuntimeFixture
{
protected:
    static bool Opaque(const Engine::PixelCanvas& canvas, int x, int y) { return canvas.GetPixel(x, y).a > 0.5f; }

    static int CountOpaque(const Engine::PixelCanvas& canvas)
    {
        int count = 0;
        for (int y = 0; y < canvas.Height(); ++y)
        {
            for (int x = 0; x < canvas.Width(); ++x)
            {
                count += Opaque(canvas, x, y) ? 1 : 0;
            }
        }
        return count;
    }

    // Pixels whose colour differs clearly between two pictures of one size.
    static int CountDifferent(const Engine::PixelCanvas& a, const Engine::PixelCanvas& b)
    {
        int count = 0;
        for (int y = 0; y < a.Height(); ++y)
        {
            for (int x = 0; x < a.Width(); ++x)
            {
                const Engine::Color p = a.GetPixel(x, y);
                const Engine::Color q = b.GetPixel(x, y);
                // Sums the gaps of the four channels, so one big change or several small ones can
                // pass 0.2: 0.25 in red alone counts, while 0.04 in each channel adds up to 0.16
                // and does not. Both pictures must have one size, as the loops follow the first.
                const float d = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
                count += d > 0.2f ? 1 : 0;
            }
        }
        return count;
    }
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
            // Without this an empty list would skip the variant loop below and pass unnoticed.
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
                // Stops the test before front() is called on an empty list, and rules out a second
                // event in one attack.
                ASSERT_EQ(attack->Events.size(), 1u);
                EXPECT_EQ(attack->Events.front().Name, "Attack");
            }
            auto& unit = skin.Prefab->Instantiate();
            EXPECT_NE(unit.GetComponent<Core::ActionStage::Character>(), nullptr) << skin.Id;
            if (skin.Bullet)
            {
                auto& shot = skin.Bullet->Instantiate();
                // The first component found names the kind, and a shot with none of the three
                // counts as homing. The set drops repeats, so the check after the loops holds only
                // if each of the four kinds occurs at least once.
                kinds.insert(shot.GetComponent<Core::Bullet::PiercingBullet>()    ? "piercing"
                             : shot.GetComponent<Core::Bullet::BoomerangBullet>() ? "boomerang"
                             : shot.GetComponent<Core::Bullet::ParabolicBullet>() ? "arc"
                                                                                  : "homing");
            }
        }
    }
    EXPECT_TRUE(twoVariants);
    EXPECT_EQ(kinds, (std::set<std::string>{"arc", "boomerang", "homing", "piercing"}));
    EXPECT_EQ(FightContent::MakeTowerSkinConfig(false)->Sprites().size(), 4u);
    EXPECT_EQ(FightContent::MakeTowerSkinConfig(true)->Sprites().size(), 4u);
    EXPECT_EQ(FightContent::MakeArenaSkins().size(), 5u);
}

TEST_F(FightContentTests, TheTwoTowersDifferInShapeAndEveryDamageStageLooksWorseThanTheLast)
{
    std::vector<Engine::PixelCanvas> intact;
    for (const bool enemy : {false, true})
    {
        const auto config = FightContent::MakeTowerSkinConfig(enemy);
        std::vector<Engine::PixelCanvas> stages;
        for (const auto& sprite : config->Sprites())
        {
            ASSERT_TRUE(Engine::PainterRegistry::Contains(sprite->Painter)) << sprite->Name;
            stages.push_back(Engine::PainterRegistry::Paint(*sprite));
        }
        const int area = stages.front().Width() * stages.front().Height();
        for (size_t i = 1; i < stages.size(); ++i)
        {
            // Neighbouring stages must differ in more than a fiftieth of the picture: for 100 x
            // 200 pixels, more than 400.
            EXPECT_GT(CountDifferent(stages[i - 1], stages[i]), area / 50) << "stage " << i << " shows new damage";
            EXPECT_LE(CountOpaque(stages[i]), CountOpaque(stages[i - 1])) << "stage " << i << " loses, never gains";
        }
        // Multiplies before dividing because these are integers: 7 / 10 taken first would be 0.
        // With 1000 opaque pixels at the start, 699 passes and 700 fails.
        EXPECT_LT(CountOpaque(stages.back()), CountOpaque(stages.front()) * 7 / 10) << "the fallen tower is a ruin";
        // This is the last use of the stages, so the front picture can be moved out. The loop
        // order puts the tower built with enemy false at index 0 and the other at 1.
        intact.push_back(std::move(stages.front()));
    }
    int silhouette = 0;
    for (int y = 0; y < intact[0].Height(); ++y)
    {
        for (int x = 0; x < intact[0].Width(); ++x)
        {
            silhouette += Opaque(intact[0], x, y) != Opaque(intact[1], x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(silhouette, intact[0].Width() * intact[0].Height() / 10) << "not one keep in two colours";
}

TEST_F(FightContentTests, EveryArenaHasAGroundAndABackdropOfItsOwn)
{
    // The painted ground and backdrop of each arena, by the renderer's sorting order.
    std::vector<std::map<int, Engine::PixelCanvas>> arenas;
    for (const auto& skin : FightContent::MakeArenaSkins())
    {
        auto& root = skin.Prefab->Instantiate();
        std::map<int, Engine::PixelCanvas> layers;
        for (auto* renderer : root.GetComponentsInChildren<Engine::SpriteRenderer>())
        {
            const auto& sprite = *renderer->GetSprite();
            ASSERT_TRUE(Engine::PainterRegistry::Contains(sprite.Painter)) << skin.ArenaSkinId << " " << sprite.Name;
            // emplace keeps the first entry of a key, so two renderers with one sorting order
            // leave a single layer and fail the size check below.
            layers.emplace(renderer->SortingOrder(), Engine::PainterRegistry::Paint(sprite));
        }
        ASSERT_EQ(layers.size(), 2u) << skin.ArenaSkinId;
        arenas.push_back(std::move(layers));
    }
    ASSERT_EQ(arenas.size(), 5u);
    for (size_t i = 0; i < arenas.size(); ++i)
    {
        // Starting at i + 1 takes each pair once: 5 arenas give 10 pairs of two layers, 20
        // comparisons.
        for (size_t j = i + 1; j < arenas.size(); ++j)
        {
            for (const auto& [order, picture] : arenas[i])
            {
                // at() throws when the key is absent, so the arenas must use the same two sorting
                // orders.
                const auto& other = arenas[j].at(order);
                EXPECT_GT(CountDifferent(picture, other), picture.Width() * picture.Height() / 4)
                    << "arenas " << i << " and " << j << ", layer " << order;
            }
        }
    }
}
