/*
 * Checks that ArenaSkinChanger swaps the decoration under the arena root for the one whose id
 * matches the level's skin, and leaves it alone when none matches.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Core/ArenaSkin/ArenaSkinChanger.h"
#include "Meta/LevelConfig.h"
#include "Support/RuntimeFixture.h"

using namespace Core::ArenaSkin;

namespace
{
class ArenaSkinChangerTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        Root = &Engine::GameObject::Create("Arena").GetTransform();
        Engine::GameObject::Create("Scene decoration", *Root);
    }

    // The changer sits on the root object itself. Two entries share the id desert, so the test can
    // tell that the first one wins.
    ArenaSkinChanger& Make()
    {
        return Root->GetGameObject().AddComponentWith<ArenaSkinChanger>(
            [&](ArenaSkinChanger& changer)
            {
                changer.SetRoot(*Root);
                changer.SetSkinDatas({{"grass", Template("Grass decoration")},
                                      {"desert", Template("Desert decoration")},
                                      {"desert", Template("Second desert")}});
            });
    }

    // The build step does nothing, because the tests tell decorations apart by name.
    static std::shared_ptr<const Engine::ObjectTemplate> Template(const std::string& name)
    {
        return std::make_shared<Engine::ObjectTemplate>(name, [](Engine::GameObject&) {});
    }

    // Only the skin id is filled in; the other settings keep their defaults.
    static std::shared_ptr<Meta::LevelConfig> Level(std::string skin)
    {
        return std::make_shared<Meta::LevelConfig>(std::move(skin), Meta::LevelBaseSettings{},
                                                   Meta::LevelGridSettings{}, Meta::LevelGearSettings{},
                                                   Meta::WaveList{}, Meta::WinLoseRewards{});
    }

    Engine::Transform* Root = nullptr;
};
} // namespace

TEST_F(ArenaSkinChangerTests, FirstMatchingSkinReplacesTheDecorationAndNoMatchKeepsIt)
{
    auto& changer = Make();
    changer.Construct(Level("Desert"));
    // A frame is stepped before counting, so that objects removed by the change are gone from the
    // root.
    StepFrames(1, 0.02f);
    ASSERT_EQ(Root->ChildCount(), 1);
    EXPECT_EQ(Root->GetChild(0).GetGameObject().Name(), "Scene decoration") << "ids compare exactly";

    changer.Construct(Level("desert"));
    StepFrames(1, 0.02f);
    ASSERT_EQ(Root->ChildCount(), 1);
    EXPECT_EQ(Root->GetChild(0).GetGameObject().Name(), "Desert decoration");
}
