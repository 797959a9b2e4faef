#pragma once

#include "Ui/SettingsPopup/OnOffSettings.h"
#include "engine/Core/GameObject.h"

namespace Ui::SettingsPopup
{
// Shows one of two objects: the active one when on, the inactive one when off.
class OnOffSettingsSwitchSprite : public OnOffSettings
{
public:
    void SetViews(Engine::GameObject* active, Engine::GameObject* inactive)
    {
        _active = active;
        _inactive = inactive;
    }
    void UpdateContent(bool force) override;

private:
    Engine::Ref<Engine::GameObject> _active;
    Engine::Ref<Engine::GameObject> _inactive;
};
} // namespace Ui::SettingsPopup
