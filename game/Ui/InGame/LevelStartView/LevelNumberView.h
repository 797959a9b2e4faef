/*
 * Keeps a label in step with the current level by listening for level starts. The text is written
 * only on that event, so a label set later keeps its own text until the next start.
 */
#pragma once

#include <memory>

#include "Core/GameLoop/ILevelStartListener.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Ui/Text.h"

namespace Ui::InGame
{
// Writes "Level {number}" into its label at every level start.
class LevelNumberView : public Engine::Component, public Core::GameLoop::ILevelStartListener
{
public:
    void SetLabel(Engine::Text* label) { _label = label; }
    [[nodiscard]] Engine::Text* Label() const { return _label.Get(); }

    [[nodiscard]] int Order() const override { return 0; }
    void OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig) override;

private:
    Engine::Ref<Engine::Text> _label;
};
} // namespace Ui::InGame
