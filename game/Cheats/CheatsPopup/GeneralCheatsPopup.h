#pragma once

#include "Cheats/CheatsPopup/BaseCheatsPopup.h"
#include "engine/Core/Ref.h"
#include "engine/Routines/Routine.h"

namespace Engine
{
class Button;
class Text;
} // namespace Engine

namespace Cheats::CheatsPopup
{
// The build's version and the device's id, which the copy button puts on the clipboard for a bug report.
class GeneralCheatsPopup : public BaseCheatsPopup
{
public:
    static constexpr const char* kCopyText = "Copy";
    static constexpr const char* kCopiedText = "Copied!";

    void Setup(Engine::Ref<Engine::Text> deviceId, Engine::Ref<Engine::Text> version, Engine::Ref<Engine::Text> copy,
               Engine::Ref<Engine::Button> copyButton);

protected:
    void Awake() override;

private:
    void OnCopyClicked();
    Engine::Routine CopyDeviceId();
    void SetCopyLabel(const char* text);

    Engine::Ref<Engine::Text> _labelDeviceId;
    Engine::Ref<Engine::Text> _version;
    Engine::Ref<Engine::Text> _labelCopy;
    Engine::Ref<Engine::Button> _buttonCopyDeviceId;
};
} // namespace Cheats::CheatsPopup
