#pragma once

#include <memory>

#include "Progress/ILevelsProgress.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Ui/Text.h"

namespace Ui::Menu
{
// "Level N": the number of the level the play button starts, kept up to date while the menu is open.
class SelectedLevelNumberView : public Engine::DI::Injectable<SelectedLevelNumberView>
{
public:
    void SetLabel(Engine::Text* label) { _label = label; }
    void Construct(std::shared_ptr<Progress::ILevelsProgress> progress);
    void UpdateView();

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Text> _label;
    std::shared_ptr<Progress::ILevelsProgress> _progress;
};
} // namespace Ui::Menu
