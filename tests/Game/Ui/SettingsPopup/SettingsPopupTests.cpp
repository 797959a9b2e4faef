/*
 * Drives the settings popup as a player would, from the settings button to the stored values. The
 * fixture wires a container with fake settings, a silent audio service and a system backend that
 * records opened pages, then lets the real installer supply the popup manager. Tests set the
 * fake's fields before Open, click through the widgets' button events, and compare the fake with
 * what the widgets show. Frames are stepped by hand, so a test can look at a sliding handle at a
 * chosen moment.
 */
#include "Ui/SettingsPopup/SettingsPopup.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/AssetLoading/AssetProvider.h"
#include "Hollin/AudioService/IAudioSettings.h"
#include "Hollin/Services/ObjectSpawner.h"
#include "Hollin/Ui/PopupManager/PopUpManager.h"
#include "Hollin/Ui/PopupManager/PopupManagerInstaller.h"
#include "Hollin/Ui/PopupManager/Registry/PopupMangerRegistry.h"
#include "Hollin/Vibrations/IVibrationSettings.h"
#include "Support/Game/SilentAudioService.h"
#include "Support/UiFixture.h"
#include "Ui/SettingsPopup/OnOffSettingsSwitchSprite.h"
#include "Ui/SettingsPopup/OnOffSettingsToggle.h"
#include "Ui/SettingsPopup/PrivacyButton.h"
#include "Ui/SettingsPopup/SettingsButton.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Assets/Resources.h"
#include "engine/Core/Runtime.h"
#include "engine/DI/Container.h"
#include "engine/System/NullSystemBackend.h"
#include "engine/System/SystemServices.h"
#include "engine/Ui/Text.h"
#include "scenes/PopupManagerTemplate.h"
#include "scenes/UiSettingsTemplates.h"

namespace
{
using Ui::SettingsPopup::OnOffSettingsToggle;

// One object stands in for both settings interfaces, so a test can seed and inspect all three
// values in one place. The setters only store the value and don't raise the change events.
class FakeSettings final : public Hollin::AudioService::IAudioSettings, public Hollin::Vibrations::IVibrationSettings
{
public:
    [[nodiscard]] Engine::EventView<> SoundStateChanged() override { return _sound; }
    [[nodiscard]] Engine::EventView<> MusicStateChanged() override { return _music; }
    [[nodiscard]] bool SoundMuted() const override { return Sound; }
    void SetSoundMuted(bool muted) override { Sound = muted; }
    [[nodiscard]] bool MusicMuted() const override { return Music; }
    void SetMusicMuted(bool muted) override { Music = muted; }
    [[nodiscard]] bool VibrationEnabled() const override { return Vibration; }
    void SetVibrationEnabled(bool enabled) override { Vibration = enabled; }

    // Mind the opposite senses: true in Music or Sound means muted, while true in Vibration means
    // on. The defaults therefore have all three switched on.
    bool Music = false;
    bool Sound = false;
    bool Vibration = true;

private:
    Engine::Event<> _sound;
    Engine::Event<> _music;
};

class SettingsPopupTests : public Testing::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Content::RegisterPopupManagerTemplate();
        // The backend is global state, so TearDown has to set it back to null; otherwise it would
        // outlive this test and reach the next one.
        Engine::SystemServices::SetBackend(Browser);
        Container = std::make_shared<Engine::DI::Container>(nullptr, Scene->Name());
        Container->Bind<Engine::Runtime>().FromInstance(*Runtime);
        Container->Bind<Hollin::Ui::PopupMangerRegistry>().FromInstance(
            std::make_shared<Hollin::Ui::PopupMangerRegistry>());
        Container->Bind<Hollin::AssetLoading::IAssetProvider>().FromInstance(
            std::make_shared<Hollin::AssetLoading::AssetProvider>(Catalog));
        Container->Bind<Hollin::Services::IObjectSpawner>().FromInstance(
            std::make_shared<Hollin::Services::ObjectSpawner>(Container));
        Container->Bind<Hollin::AudioService::IAudioService>().FromInstance(Audio);
        // Binds one instance under both interfaces, so a click on any row ends up in the same
        // Settings object that the tests read.
        Container->Bind<FakeSettings>()
            .As<Hollin::AudioService::IAudioSettings, Hollin::Vibrations::IVibrationSettings>()
            .FromInstance(Settings);
        Engine::GameObject::Create("Installer", *Scene)
            .AddComponent<Hollin::Ui::PopupManagerInstaller>()
            .InstallBindings(*Container);
        // Resolved only after the installer has run, since the installer is what adds the popup
        // manager's bindings.
        Manager = Container->Resolve<Hollin::Ui::PopUpManager>();
    }
    void TearDown() override
    {
        // Undoes the global state first, then releases the manager and its container while the
        // scene and runtime of the base fixture still exist. The base TearDown therefore comes
        // last.
        Engine::SystemServices::SetBackend(nullptr);
        Engine::Resources::Clear();
        Manager.reset();
        Container.reset();
        UiFixture::TearDown();
    }

    // What a player does: press the settings button.
    Ui::SettingsPopup::SettingsPopup* Open()
    {
        // A new button is spawned for each opening. The popup is looked up right after the click
        // with no frame in between, so opening has to finish within the click. Callers check the
        // result for null.
        auto& button =
            Container->Resolve<Hollin::Services::IObjectSpawner>()->Instantiate<Ui::SettingsPopup::SettingsButton>(
                *Content::SettingsButtonTemplate(), *CanvasRect);
        button.TriggerClick();
        return Manager->FindOpenedPopup<Ui::SettingsPopup::SettingsPopup>();
    }
    // The widgets are told apart by their parent's name, because the row carries the name
    // ("Music", "Sound") and not the toggle itself. A missing row throws with its name, which
    // fails the test with a hint of what was sought.
    static OnOffSettingsToggle& Toggle(Ui::SettingsPopup::SettingsPopup& popup, const std::string& row)
    {
        for (auto* toggle : popup.GetGameObject().GetComponentsInChildren<OnOffSettingsToggle>(true))
        {
            if (toggle->GetTransform().Parent()->GetGameObject().Name() == row)
            {
                return *toggle;
            }
        }
        throw std::out_of_range(row);
    }
    static Ui::SettingsPopup::OnOffSettingsSwitchSprite& SpriteSwitch(Ui::SettingsPopup::SettingsPopup& popup,
                                                                      const std::string& row)
    {
        for (auto* widget :
             popup.GetGameObject().GetComponentsInChildren<Ui::SettingsPopup::OnOffSettingsSwitchSprite>(true))
        {
            if (widget->GetTransform().Parent()->GetGameObject().Name() == row)
            {
                return *widget;
            }
        }
        throw std::out_of_range(row);
    }
    // Searches direct children only, so an object of the same name deeper in the widget is not
    // picked up. Like the row lookups, it throws the missing name.
    static Engine::GameObject& Plate(Ui::SettingsPopup::OnOffSettingsSwitchSprite& widget, const std::string& name)
    {
        for (size_t i = 0; i < widget.GetTransform().ChildCount(); ++i)
        {
            auto& child = widget.GetTransform().GetChild(i).GetGameObject();
            if (child.Name() == name)
            {
                return child;
            }
        }
        throw std::out_of_range(name);
    }
    // Relies on the handle being the toggle's first child; if that child has no RectTransform, the
    // reference cast throws. The tests expect 30 for on and -30 for off.
    static float HandleX(OnOffSettingsToggle& toggle)
    {
        auto& handle = dynamic_cast<Engine::RectTransform&>(toggle.GetTransform().GetChild(0));
        return handle.AnchoredPosition().x;
    }

    Engine::AssetCatalog Catalog;
    std::shared_ptr<Engine::NullSystemBackend> Browser = std::make_shared<Engine::NullSystemBackend>();
    std::shared_ptr<FakeSettings> Settings = std::make_shared<FakeSettings>();
    std::shared_ptr<Testing::SilentAudioService> Audio = std::make_shared<Testing::SilentAudioService>();
    std::shared_ptr<Engine::DI::Container> Container;
    std::shared_ptr<Hollin::Ui::PopUpManager> Manager;
};

// The stored values in the senses that the settings interfaces use: two muted flags and one
// enabled flag.
struct StoredCase
{
    bool MusicMuted;
    bool SoundMuted;
    bool VibrationOn;
};

TEST_F(SettingsPopupTests, EachOpeningShowsTheStoredSettingsWithoutASlide)
{
    // Music and sound go through all four combinations, and vibration takes both values, so each
    // widget is seen in both states. Running them in one test also shows that a later opening
    // doesn't keep the state of the one before.
    for (const auto& stored : {StoredCase{false, false, true}, StoredCase{true, false, false},
                               StoredCase{false, true, true}, StoredCase{true, true, false}})
    {
        Settings->Music = stored.MusicMuted;
        Settings->Sound = stored.SoundMuted;
        Settings->Vibration = stored.VibrationOn;
        auto* popup = Open();
        ASSERT_NE(popup, nullptr);

        // Turns muted into on. For StoredCase{true, false, false} the Music row should be off at
        // -30 and the Sound row on at 30.
        const std::vector<std::pair<std::string, bool>> expected{{"Music", !stored.MusicMuted},
                                                                 {"Sound", !stored.SoundMuted}};
        for (const auto& [row, on] : expected)
        {
            auto& toggle = Toggle(*popup, row);
            EXPECT_EQ(toggle.IsEnabled, on) << row;
            // No frame has been stepped since Open, so a handle that slid into place would still
            // be away from its end and fail here.
            EXPECT_FLOAT_EQ(HandleX(toggle), on ? 30.0f : -30.0f) << row;
        }
        // The vibration switch shows its "ON" or its "OFF" plate.
        auto& vibration = SpriteSwitch(*popup, "Vibration");
        EXPECT_EQ(vibration.IsEnabled, stored.VibrationOn);
        EXPECT_EQ(Plate(vibration, "On").ActiveSelf(), stored.VibrationOn);
        EXPECT_EQ(Plate(vibration, "Off").ActiveSelf(), !stored.VibrationOn);
        // Close and one frame let the old popup go before the next round looks for an opened one.
        popup->Close();
        StepFrames(1);
    }
}

TEST_F(SettingsPopupTests, TheVersionLabelReadsVAndTheVersion)
{
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    const auto texts = popup->GetGameObject().GetComponentsInChildren<Engine::Text>(true);
    const bool found = std::any_of(texts.begin(), texts.end(),
                                   [](const Engine::Text* text) {
                                       return text->GetGameObject().Name() == "Version" && text->GetText() == "v 0.1.0";
                                   });
    EXPECT_TRUE(found);
}

TEST_F(SettingsPopupTests, AClickWritesTheSettingAtOnceAndSlidesWithinATenthOfASecond)
{
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    auto& music = Toggle(*popup, "Music");
    // Raises the button's event directly, which runs the click handlers without pointer input or a
    // hit test.
    music.GetGameObject().GetComponent<Engine::Button>()->OnClick().Raise();
    // Checked before any frame is stepped: the setting must be written by the click itself and not
    // at the end of the slide.
    EXPECT_TRUE(Settings->Music);
    EXPECT_FALSE(music.IsEnabled);
    // The handle has six frames to travel the 60 units from 30 to -30.
    StepFrames(6);
    EXPECT_FLOAT_EQ(HandleX(music), -30.0f);

    auto& vibration = SpriteSwitch(*popup, "Vibration");
    vibration.GetGameObject().GetComponent<Engine::Button>()->OnClick().Raise();
    EXPECT_FALSE(Settings->Vibration);
    EXPECT_TRUE(Plate(vibration, "Off").ActiveSelf()) << "a plate switch changes at once";
    Toggle(*popup, "Sound").GetGameObject().GetComponent<Engine::Button>()->OnClick().Raise();
    EXPECT_TRUE(Settings->Sound);
}

// Two clicks in a row must bring the setting back to unmuted and turn the handle around in
// mid-slide, without a jump to either end.
TEST_F(SettingsPopupTests, ASecondQuickClickSlidesBackFromWhereTheHandleIs)
{
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    auto& sound = Toggle(*popup, "Sound");
    auto* button = sound.GetGameObject().GetComponent<Engine::Button>();
    StepFrames(1);
    button->OnClick().Raise();
    StepFrames(2);
    const float midway = HandleX(sound);
    // Guards the point of the test: if the handle had already arrived, or had not moved, the
    // second click would not catch it on its way.
    ASSERT_GT(midway, -30.0f);
    ASSERT_LT(midway, 30.0f);

    button->OnClick().Raise();
    EXPECT_FALSE(Settings->Sound);
    // The way back is shorter than a full slide: it ends within the part of 0.1 s that remains.
    int frames = 0;
    // The limit of 10 frames keeps the loop from running forever if the handle never gets back;
    // the check after it then fails.
    while (HandleX(sound) < 30.0f && frames < 10)
    {
        StepFrames(1);
        ++frames;
    }
    EXPECT_FLOAT_EQ(HandleX(sound), 30.0f);
    // Four frames is less than the six allowed for a full slide elsewhere in these tests, so a
    // return that took the whole time again would not pass.
    EXPECT_LE(frames, 4);
}

TEST_F(SettingsPopupTests, PrivacyOpensThePrivacyPage)
{
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    StepFrames(1);
    auto* privacy = popup->GetGameObject().GetComponentInChildren<Ui::SettingsPopup::PrivacyButton>();
    privacy->GetGameObject().GetComponent<Engine::Button>()->OnClick().Raise();
    // Comparing the whole list also proves that the click opened one page and no more.
    EXPECT_EQ(Browser->OpenedUrls(), (std::vector<std::string>{Ui::SettingsPopup::PrivacyButton::PRIVACY_URL}));
}
} // namespace
