/*
 * Puts a toggle, a slider and an input field on canvas images and works them through simulated
 * clicks, drags and keys. Listeners collect what each widget reports, so the tests check both the
 * state and which changes were announced. Typed text is only queued by the feed calls; a frame has
 * to be stepped before the field shows it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/UiFixture.h"
#include "engine/Input/Input.h"
#include "engine/Ui/InputField.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"

namespace
{
using Engine::Vector2;

class WidgetTests : public Testing::UiFixture
{
};

TEST_F(WidgetTests, ToggleFlipsOnClickWhileInteractable)
{
    auto& image = MakeImage("Sound", nullptr, {}, {100, 100});
    auto& toggle = image.GetGameObject().AddComponent<Engine::Toggle>();
    auto& check = MakeImage("Check", &image.GetTransform(), {}, {50, 50});
    // The check mark lies over the middle of the toggle, where the click lands, so it must not
    // take the pointer itself.
    check.SetRaycastTarget(false);
    toggle.SetCheckGraphic(&check);
    std::vector<bool> changes;
    toggle.OnValueChanged.Add([&](bool on) { changes.push_back(on); });
    EXPECT_FALSE(check.Enabled());

    Driver->Click("Sound");
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.Enabled());
    toggle.SetInteractable(false);
    Driver->Click("Sound");
    EXPECT_TRUE(toggle.IsOn());
    // The silent setter has already turned the toggle off, so the next call changes nothing and
    // reports nothing; the list keeps its single entry.
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetIsOn(false);
    EXPECT_FALSE(check.Enabled());
    EXPECT_EQ(changes, std::vector<bool>{true});
}

TEST_F(WidgetTests, SliderTakesItsValueFromThePointer)
{
    auto& image = MakeImage("Volume", nullptr, {}, {400, 40});
    auto& slider = image.GetGameObject().AddComponent<Engine::Slider>();
    auto& fill = MakeRect("Fill", &image.GetTransform());
    slider.SetFillRect(&fill);
    std::vector<float> values;
    slider.OnValueChanged.Add([&](float v) { values.push_back(v); });

    // The 400 wide slider is centred on 540 and starts at 340, so a click 100 further in gives 100
    // / 400 = 0.25.
    Driver->ClickAt({340 + 100, 960});
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.25f);
    Driver->Drag({440, 960}, {640, 960}, 2);
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);

    slider.SetMaxValue(10.0f);
    slider.SetWholeNumbers(true);
    // Ties go to the even neighbour: 3.5 becomes 4, but 2.5 becomes 2.
    slider.SetValue(3.5f);
    EXPECT_FLOAT_EQ(slider.Value(), 4.0f) << "half to even";
    slider.SetValue(2.5f);
    EXPECT_FLOAT_EQ(slider.Value(), 2.0f);
    slider.SetValue(20.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1.0f);

    slider.SetDirection(Engine::SliderDirection::RightToLeft);
    slider.SetInteractable(false);
    Driver->ClickAt({440, 960});
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    slider.SetInteractable(true);
    // The right edge is at 740, so x = 440 is 300 along from the right: 300 / 400 x 10 = 7.5,
    // which rounds to 8.
    Driver->ClickAt({440, 960});
    EXPECT_FLOAT_EQ(slider.Value(), 8.0f) << "7.5 from the right, rounded half to even";
    slider.SetValueWithoutNotify(1.0f);
    // The last reported value is still 8, as the silent change to 1 was not announced.
    EXPECT_EQ(values.back(), 8.0f);
}

TEST_F(WidgetTests, InputFieldTakesTypedCharactersWhileFocused)
{
    auto& image = MakeImage("Amount", nullptr, {}, {300, 80});
    auto& field = image.GetGameObject().AddComponent<Engine::InputField>();
    auto& label = MakeRect("Label", &image.GetTransform()).GetGameObject().AddComponent<Engine::Text>();
    label.SetRaycastTarget(false);
    auto& placeholder = MakeRect("Hint", &image.GetTransform()).GetGameObject().AddComponent<Engine::Text>();
    placeholder.SetRaycastTarget(false);
    field.SetTextComponent(&label);
    field.SetPlaceholder(&placeholder);
    field.SetContentType(Engine::InputContentType::IntegerNumber);
    field.SetCharacterLimit(4);
    std::vector<std::string> ended;
    field.OnEndEdit.Add([&](const std::string& text) { ended.push_back(text); });

    Engine::Input::FeedText("12");
    StepFrames(1);
    EXPECT_EQ(field.GetText(), "") << "not focused yet";

    Driver->Click("Amount");
    ASSERT_TRUE(field.IsFocused());
    // The integer type takes the leading minus and the digits and drops the letter and the dot,
    // leaving "-123".
    Engine::Input::FeedText("-1a2.3");
    StepFrames(1);
    EXPECT_EQ(field.GetText(), "-123");
    EXPECT_EQ(label.GetText(), "-123");
    EXPECT_FALSE(placeholder.Enabled());
    // The minus counts towards the limit of four, so there is no room for another digit.
    Engine::Input::FeedText("45");
    StepFrames(1);
    EXPECT_EQ(field.GetText(), "-123") << "limit of four";
    Engine::Input::FeedKey(Engine::KeyCode::Backspace, true);
    StepFrames(1);
    // The key is released before Return goes down, so the next frame doesn't see Backspace held as
    // well.
    Engine::Input::FeedKey(Engine::KeyCode::Backspace, false);
    Engine::Input::FeedKey(Engine::KeyCode::Return, true);
    StepFrames(1);
    EXPECT_EQ(field.GetText(), "-12");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"-12"});

    Driver->Click("Amount");
    ASSERT_TRUE(field.IsFocused());
    Driver->ClickAt({10, 10});
    EXPECT_FALSE(field.IsFocused()) << "a press elsewhere ends the edit";
    // Ending an edit is reported even though the text did not change this time.
    EXPECT_EQ(ended.size(), 2u);

    field.SetText("");
    EXPECT_TRUE(placeholder.Enabled());
}
} // namespace
