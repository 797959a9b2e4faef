/*
 * Checks which container supplies the dependencies of a spawned object. The spawner starts with
 * its own container, an override takes precedence while it is usable, and afterwards the spawner
 * falls back by itself. Each step spawns a new Coin and looks at the wallet it received.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Hollin/Services/ObjectSpawner.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/DI/Container.h"
#include "engine/DI/Injectable.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace
{
using Hollin::Services::ObjectSpawner;

struct Wallet
{
    int Coins = 0;
};

class Coin : public Engine::DI::Injectable<Coin>
{
public:
    void Construct(std::shared_ptr<Wallet> wallet) { Injected = std::move(wallet); }
    std::shared_ptr<Wallet> Injected;
};

class ObjectSpawnerTests : public Testing::RuntimeFixture
{
protected:
    std::shared_ptr<Engine::DI::Container> project = std::make_shared<Engine::DI::Container>();
    Engine::ObjectTemplate coin{"Coin", [](Engine::GameObject& root) { root.AddComponent<Coin>(); }};
};

TEST_F(ObjectSpawnerTests, InjectsFromTheOverrideWhileItLivesThenFromItsOwn)
{
    // The checks compare shared pointers, so it is the wallet's identity that counts and not its
    // number of coins.
    auto own = std::make_shared<Wallet>(Wallet{1});
    project->Bind<Wallet>().FromInstance(own);
    ObjectSpawner spawner(project);
    EXPECT_EQ(spawner.Instantiate<Coin>(coin).Injected, own);

    auto scene = project->CreateChild("Gameplay");
    auto level = std::make_shared<Wallet>(Wallet{2});
    scene->Bind<Wallet>().FromInstance(level);
    spawner.OverrideContainer(scene);
    EXPECT_EQ(spawner.Instantiate<Coin>(coin).Injected, level);

    // The test still holds the container here, so the spawner has to notice the disposal itself;
    // checking whether the pointer has expired would not be enough.
    scene->Dispose();
    EXPECT_EQ(spawner.Instantiate<Coin>(coin).Injected, own) << "never from a disposed container";
    // Now the test's own reference is gone too, and the fallback must still work.
    scene.reset();
    EXPECT_EQ(spawner.Instantiate<Coin>(coin).Injected, own);
}
} // namespace
