#pragma once

#include <memory>

#include "Support/TempFolder.h"
#include "engine/DI/Container.h"

namespace Engine
{
class Runtime;
}
namespace Core::ActionStage
{
class FightView;
}
namespace Core::GameLoop
{
class GameplayStatePublisher;
}

namespace Bench
{
inline constexpr float kFrame = 1.0f / 60.0f;

// Throws with the text when the condition fails: a benchmark whose set-up went wrong measures nothing.
void Require(bool condition, const char* what);

// The game started headless on a fresh data folder, as a player who has finished the first-launch tutorial, and
// stepped until its main menu is in front. With the window's font, labels are measured as the window draws them.
class BootedGame
{
public:
    enum class Text
    {
        Headless,
        WindowFont,
    };

    explicit BootedGame(Text text = Text::Headless);
    BootedGame(const BootedGame&) = delete;
    BootedGame& operator=(const BootedGame&) = delete;
    ~BootedGame();

    [[nodiscard]] Engine::Runtime& Runtime() const { return *_runtime; }
    void Step() const;

    [[nodiscard]] static std::shared_ptr<Engine::DI::Container> Gameplay();
    [[nodiscard]] static std::shared_ptr<Core::GameLoop::GameplayStatePublisher> Publisher();

    // Starts the selected level (level 1 for a new player) and steps until its first Prepare is published.
    void StartLevel() const;
    // The level started on a full board with both armies in the field, stepped until the fight is under way.
    void StartBusyLevel() const;

private:
    Testing::TempFolder _data;
    Text _text;
    std::unique_ptr<Engine::Runtime> _runtime;
};

// Unlocks every cell and lays a one-cell gear on each free one.
void FillTheBoard();

// 30 units a side that outlive the benchmark, standing between the towers, and 100 slow arrows at the enemies.
void FillTheField(Core::ActionStage::FightView& fight);

// What stands in the field now.
struct FieldCount
{
    double Units = 0.0;
    double Projectiles = 0.0;
};
[[nodiscard]] FieldCount CountTheField(const Engine::Runtime& runtime);
} // namespace Bench
