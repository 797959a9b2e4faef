#pragma once

#include <memory>

namespace Engine
{
class ObjectTemplate;
}

namespace Content
{
// The level-rewards bubble (a LevelRewardsHintView over a row of small reward views) for a RewardHintSpawner;
// it needs an injecting spawn (the reward views table and the spawner).
[[nodiscard]] std::shared_ptr<const Engine::ObjectTemplate> LevelRewardsHintTemplate();
// A plain text bubble (a ResizableHintView) that hides after 3 s of real time.
[[nodiscard]] std::shared_ptr<const Engine::ObjectTemplate> TextHintTemplate();
// A text bubble of the level screen (an InGameHintView, placed through the "GameplayUI" camera).
[[nodiscard]] std::shared_ptr<const Engine::ObjectTemplate> InGameTextHintTemplate();
// A text bubble with a duration under it (a HintViewWithTime, minutes and seconds).
[[nodiscard]] std::shared_ptr<const Engine::ObjectTemplate> TimedTextHintTemplate();
} // namespace Content
