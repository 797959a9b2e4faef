#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "Core/ActionStage/FightSoundPick.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Random/Random.h"

namespace
{
using Core::ActionStage::FightSoundPick;

// Every blow picks a sound; the spawn points and enemy choices that follow must come out as without sounds.
TEST(FightSoundPickTests, PicksEveryVariantWithoutMovingTheSharedRandomStream)
{
    std::vector<Engine::AudioClipPtr> clips;
    for (const char* name : {"a", "b", "c"})
    {
        clips.push_back(std::make_shared<const Engine::AudioClip>(Engine::AudioClip{name, 0.3f, ""}));
    }
    Engine::Random::InitState(7);
    const float expected = Engine::Random::Value();

    Engine::Random::InitState(7);
    std::set<Engine::AudioClipPtr> picked;
    for (int i = 0; i < 60; ++i)
    {
        picked.insert(FightSoundPick::From(clips));
    }
    EXPECT_FLOAT_EQ(Engine::Random::Value(), expected);
    EXPECT_EQ(picked.size(), clips.size());
    EXPECT_EQ(FightSoundPick::From({}), nullptr);
}
} // namespace
