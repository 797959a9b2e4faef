/*
 * Checks the painted unit figures and the view that puts them on a renderer. The first test paints
 * figures directly and compares their outlines as masks. The other two build a body with renderer,
 * animator and view, change the animator and step frames, then compare the renderer's sprite with
 * the one UnitFigures returns for the expected id, side, pose and progress. That comparison is by
 * pointer, so it relies on Frame returning the same sprite for the same figure frame.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "art/UnitFigures.h"
#include "engine/Animation/SkeletonAnimator.h"
#include "engine/Core/GameObject.h"
#include "engine/Rendering/PainterRegistry.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "fight/FightContent.h"
#include "fight/UnitPoseView.h"

namespace
{
using Content::UnitFigures;
using Content::UnitPose;

// The figure's opaque pixels, as a mask.
std::vector<bool> Silhouette(const Engine::SpritePtr& sprite)
{
    const auto canvas = Engine::PainterRegistry::Paint(*sprite);
    std::vector<bool> mask;
    for (int y = 0; y < canvas.Height(); ++y)
    {
        for (int x = 0; x < canvas.Width(); ++x)
        {
            // Goes row by row, so pixel (x, y) lands at y * width + x; two masks line up only if
            // the pictures are equally wide.
            mask.push_back(canvas.GetPixel(x, y).a > 0.5f);
        }
    }
    return mask;
}

int Differing(const std::vector<bool>& a, const std::vector<bool>& b)
{
    int count = 0;
    // Stops at the end of the shorter mask; what the longer one has beyond it is not counted.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    {
        count += a[i] != b[i] ? 1 : 0;
    }
    return count;
}

class UnitFiguresTests : public Testing::RuntimeFixture
{
};

TEST_F(UnitFiguresTests, EveryUnitKindAndSideHasItsOwnFigureInEveryPose)
{
    auto config = Content::FightContent::MakeCharacterSkinsConfig();
    std::vector<std::vector<bool>> kinds;
    std::set<std::string> seen;
    for (const auto* skins : {&config->PlayerSkins(), &config->EnemySkins()})
    {
        // Tells the side by the address of the list, so the accessor has to return a reference to
        // the same list on every call.
        const bool enemy = skins == &config->EnemySkins();
        for (const auto& skin : *skins)
        {
            for (UnitPose pose : {UnitPose::Idle, UnitPose::Walk, UnitPose::Attack, UnitPose::Hit, UnitPose::Death})
            {
                const auto frame = UnitFigures::Frame(skin.Id, enemy, pose, 0.5f);
                EXPECT_TRUE(Engine::PainterRegistry::Contains(frame->Painter)) << skin.Id;
            }
            // Cuts the id at its first dash: archer-1 becomes archer ally, so ids of one side that
            // differ only after the dash share a kind.
            const std::string kind = skin.Id.substr(0, skin.Id.find('-')) + (enemy ? " enemy" : " ally");
            // insert reports whether the key is new, so just the first skin of a kind adds its
            // idle outline to the comparison.
            if (seen.insert(kind).second)
            {
                kinds.push_back(Silhouette(UnitFigures::Frame(skin.Id, enemy, UnitPose::Idle, 0.0f)));
            }
        }
    }
    EXPECT_EQ(kinds.size(), 10u);
    // Each kind's outline differs from every other kind's (the two sides face apart, so they differ too).
    for (size_t i = 0; i < kinds.size(); ++i)
    {
        // Takes each pair once, 45 pairs for the 10 kinds.
        for (size_t j = i + 1; j < kinds.size(); ++j)
        {
            EXPECT_GT(Differing(kinds[i], kinds[j]), 60) << i << " and " << j << " look alike";
        }
    }
    // A walk moves the legs; an attack swings the weapon.
    EXPECT_GT(Differing(Silhouette(UnitFigures::Frame("archer-1", false, UnitPose::Walk, 0.1f)),
                        Silhouette(UnitFigures::Frame("archer-1", false, UnitPose::Walk, 0.6f))),
              20);
    EXPECT_GT(Differing(Silhouette(UnitFigures::Frame("swordsman-1", true, UnitPose::Attack, 0.3f)),
                        Silhouette(UnitFigures::Frame("swordsman-1", true, UnitPose::Attack, 0.55f))),
              20);
}

TEST_F(UnitFiguresTests, AnotherSkeletonOrSideShowsItsOwnFigureInTheSamePose)
{
    auto& body = Engine::GameObject::Create("Skin", *Scene);
    auto& renderer = body.AddComponent<Engine::SpriteRenderer>();
    auto& skeleton = body.AddComponent<Engine::SkeletonAnimator>();
    auto& view = body.AddComponent<Content::UnitPoseView>();
    view.Setup(skeleton, &renderer, nullptr, false);
    skeleton.SetSkeletonData(Content::FightContent::MakeSkeleton("archer-1-1", "Shoot"));
    // The view picks the sprite during a frame, so a step is needed after a change before the
    // renderer shows it.
    StepFrames(1);
    // The figure's id is the skeleton's name without its last part: archer-1-1 shows archer-1.
    EXPECT_EQ(renderer.GetSprite(), UnitFigures::Frame("archer-1", false, UnitPose::Idle, 0.0f));
    skeleton.SetSkeletonData(Content::FightContent::MakeSkeleton("swordsman-2-1", "Attack"));
    StepFrames(1);
    EXPECT_EQ(renderer.GetSprite(), UnitFigures::Frame("swordsman-2", false, UnitPose::Idle, 0.0f));
    // A second Setup on the same skeleton changes the side alone; the skeleton data stays as set
    // above.
    view.Setup(skeleton, &renderer, nullptr, true);
    StepFrames(1);
    EXPECT_EQ(renderer.GetSprite(), UnitFigures::Frame("swordsman-2", true, UnitPose::Idle, 0.0f));
}

TEST_F(UnitFiguresTests, TheSkeletonsAnimationPicksThePoseAndItsEventsStillFire)
{
    auto& body = Engine::GameObject::Create("Skin", *Scene);
    auto& renderer = body.AddComponent<Engine::SpriteRenderer>();
    auto& skeleton = body.AddComponent<Engine::SkeletonAnimator>();
    body.AddComponent<Content::UnitPoseView>().Setup(skeleton, &renderer, nullptr, false);
    skeleton.SetSkeletonData(Content::FightContent::MakeSkeleton("archer-1-1", "Shoot"));
    std::vector<std::string> events;
    // The handler holds a reference to the local list, so the token is kept to remove it before
    // the list goes out of scope.
    auto token = skeleton.EventFired.Add([&](const Engine::SkeletonEvent& e) { events.push_back(e.Name); });

    skeleton.SetAnimation(Engine::SkeletonAnimator::kTrack, "Walk", true);
    StepFrames(1);
    EXPECT_EQ(renderer.GetSprite(), UnitFigures::Frame("archer-1", false, UnitPose::Walk, 0.0f));
    std::set<Engine::SpritePtr> walking;
    // 36 steps must cover a whole walk. The set keeps one entry per distinct sprite, so its size
    // is the number of different frames shown.
    for (int i = 0; i < 36; ++i)
    {
        StepFrames(1);
        walking.insert(renderer.GetSprite());
    }
    EXPECT_EQ(walking.size(), static_cast<size_t>(UnitFigures::kFrames)) << "a walk cycles through its frames";

    skeleton.SetAnimation(Engine::SkeletonAnimator::kTrack, "Shoot", false);
    StepFrames(21);
    // The list has been filling since before the walk, so this also shows that walking fired no
    // event.
    EXPECT_EQ(events, std::vector<std::string>{"Attack"});
    EXPECT_EQ(renderer.GetSprite(), UnitFigures::Frame("archer-1", false, UnitPose::Attack, 0.7f));

    skeleton.SetAnimation(Engine::SkeletonAnimator::kTrack, "Death", false);
    StepFrames(60);
    const auto last = Engine::PainterRegistry::Paint(*renderer.GetSprite());
    float opaque = 0.0f;
    for (int y = 0; y < last.Height(); ++y)
    {
        for (int x = 0; x < last.Width(); ++x)
        {
            // Keeps the strongest alpha of the picture, so a single pixel at 0.5 or more fails the
            // check. The fade is measured in the painted frame itself, not in the renderer's
            // colour.
            opaque = std::max(opaque, last.GetPixel(x, y).a);
        }
    }
    EXPECT_LT(opaque, 0.5f) << "the fallen unit fades out";
    skeleton.EventFired.Remove(token);
}
} // namespace
