/*
 * Checks when a vibration request turns into a haptic pulse. Requests go through the service,
 * which consults the enabled setting, and the recording feedback keeps the accepted types in order
 * for comparison. The second test reaches the same service through a component that pulses when
 * its object is enabled.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Hollin/Vibrations/EmptyVibrationSettings.h"
#include "Hollin/Vibrations/OnEnableVibration.h"
#include "Hollin/Vibrations/RecordingHapticFeedback.h"
#include "Hollin/Vibrations/VibrationsService.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"

namespace
{
using namespace Hollin::Vibrations;

class VibrationsServiceTests : public Testing::RuntimeFixture
{
protected:
    std::shared_ptr<EmptyVibrationSettings> settings = std::make_shared<EmptyVibrationSettings>();
    std::shared_ptr<RecordingHapticFeedback> haptics = std::make_shared<RecordingHapticFeedback>();
    // Declared last because members initialise in declaration order and the service takes the two
    // objects above.
    std::shared_ptr<VibrationsService> service = std::make_shared<VibrationsService>(settings, haptics);
};

TEST_F(VibrationsServiceTests, PulsesOnlyWhileEnabledAndOnlyKnownTypes)
{
    service->Vibrate(VibrationType::Heavy);
    EXPECT_TRUE(haptics->Pulses().empty()) << "the setting starts off";
    service->SetEnabled(true);
    EXPECT_TRUE(settings->VibrationEnabled());
    // The cast value 3 must be dropped without a pulse, so four requests leave three records.
    for (auto type : {VibrationType::Light, VibrationType::Medium, VibrationType::Heavy, static_cast<VibrationType>(3)})
    {
        service->Vibrate(type);
    }
    EXPECT_EQ(haptics->Pulses(),
              (std::vector<VibrationType>{VibrationType::Light, VibrationType::Medium, VibrationType::Heavy}));
    service->SetEnabled(false);
    EXPECT_FALSE(service->IsEnabled());
    service->Vibrate(VibrationType::Light);
    EXPECT_EQ(haptics->Pulses().size(), 3u);
}

TEST_F(VibrationsServiceTests, OnEnableVibrationPulsesEachEnable)
{
    service->SetEnabled(true);
    // Created detached so that the service and the type are in place before the object joins the
    // scene and the component wakes.
    auto object = Engine::GameObject::CreateDetached("Pulse");
    auto& component = object->AddComponent<OnEnableVibration>();
    component.Construct(service);
    component.SetVibrationType(VibrationType::Medium);
    object->GetTransform().SetParent(nullptr); // attached to the scene: wakes and pulses once
    Engine::GameObject& live = Engine::GameObject::Create("Live");
    // This object is already live, so the callback supplies the service while the component is
    // being added. No type is set, and the expected pulses are Light: one on adding and one on
    // reactivation, none on deactivation.
    live.AddComponentWith<OnEnableVibration>([&](OnEnableVibration& c) { c.Construct(service); });
    live.SetActive(false);
    live.SetActive(true);
    EXPECT_EQ(haptics->Pulses(),
              (std::vector<VibrationType>{VibrationType::Medium, VibrationType::Light, VibrationType::Light}));
}
} // namespace
