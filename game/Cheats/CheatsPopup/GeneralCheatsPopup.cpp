/*
 * Fills the version and device id texts in Awake and runs the copy button's feedback. A click
 * starts CopyDeviceId, which writes the id to the clipboard, switches the label and locks the
 * button for one second, then restores both. Setup has to come before Awake, which attaches the
 * click handler only to a button it already finds.
 */
#include "Cheats/CheatsPopup/GeneralCheatsPopup.h"

#include <string>

#include "Cheats/CheatsPopup/CheatButtonLook.h"
#include "Hollin/Analytics/SdkProviders/DeviceIdentifier.h"
#include "Ui/SettingsPopup/ApplicationVersion.h"
#include "engine/Routines/Wait.h"
#include "engine/System/SystemServices.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"

namespace Cheats::CheatsPopup
{
void GeneralCheatsPopup::Setup(Engine::Ref<Engine::Text> deviceId, Engine::Ref<Engine::Text> version,
                               Engine::Ref<Engine::Text> copy, Engine::Ref<Engine::Button> copyButton)
{
    _labelDeviceId = std::move(deviceId);
    _version = std::move(version);
    _labelCopy = std::move(copy);
    _buttonCopyDeviceId = std::move(copyButton);
}

void GeneralCheatsPopup::Awake()
{
    if (Engine::Text* version = _version.Get())
    {
        version->SetText("Version: " + std::string(Ui::SettingsPopup::ApplicationVersion::kText));
    }
    if (Engine::Text* deviceId = _labelDeviceId.Get())
    {
        deviceId->SetText("Device Id: " + Hollin::Analytics::DeviceIdentifier::Get());
    }
    SetCopyLabel(kCopyText);
    if (Engine::Button* copy = _buttonCopyDeviceId.Get())
    {
        copy->OnClick().Add(this, &GeneralCheatsPopup::OnCopyClicked);
    }
}

void GeneralCheatsPopup::OnCopyClicked()
{
    StartRoutine(CopyDeviceId());
}

Engine::Routine GeneralCheatsPopup::CopyDeviceId()
{
    Engine::SystemServices::SetClipboardText(Hollin::Analytics::DeviceIdentifier::Get());
    SetCopyLabel(kCopiedText);
    // A local reference, resolved again after the wait, because the button can be destroyed in
    // that second.
    Engine::Ref<Engine::Button> button = _buttonCopyDeviceId;
    if (Engine::Button* copy = button.Get())
    {
        // Locked while the label reads as copied, so that a second click does not start an
        // overlapping routine that restores the label early.
        CheatButtonLook::SetInteractable(*copy, false);
    }
    co_yield Engine::Wait::Seconds{1.0f};
    if (Engine::Button* copy = button.Get())
    {
        CheatButtonLook::SetInteractable(*copy, true);
    }
    SetCopyLabel(kCopyText);
}

void GeneralCheatsPopup::SetCopyLabel(const char* text)
{
    if (Engine::Text* label = _labelCopy.Get())
    {
        label->SetText(text);
    }
}
} // namespace Cheats::CheatsPopup
