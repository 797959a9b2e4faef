/*
 * Checks the editable fields, which put a typed value and a callback on top of an engine input
 * field, slider or toggle. Init shows a start value and stores the callback; ending an edit parses
 * the text and reports the result through that callback. The slider shares its value with one such
 * field, and the vector types join two of them into one report. The tests collect the reports in
 * local vectors or counters, so a surplus report fails as well as a missing one.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Utils/UI/EditableFields/EditableFloatField.h"
#include "Hollin/Utils/UI/EditableFields/EditableFloatSlider.h"
#include "Hollin/Utils/UI/EditableFields/EditableIntField.h"
#include "Hollin/Utils/UI/EditableFields/EditableStringField.h"
#include "Hollin/Utils/UI/EditableFields/EditableToggle.h"
#include "Hollin/Utils/UI/EditableFields/EditableVector2.h"
#include "Hollin/Utils/UI/EditableFields/EditableVector2Int.h"
#include "Support/UiFixture.h"
#include "engine/Ui/InputField.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Toggle.h"

using namespace Hollin::Utils;

namespace
{
class EditableFieldsTests : public Testing::UiFixture
{
protected:
    // Puts the input field and the typed field on one object. The input field must exist first
    // because its address is handed over in the AddComponentWith callback.
    template <class TField> TField& MakeField(const std::string& name)
    {
        auto& object = MakeRect(name).GetGameObject();
        auto& input = object.AddComponent<Engine::InputField>();
        return object.AddComponentWith<TField>([&](TField& field) { field.SetInputField(&input); });
    }
    // Ends an edit of the field with the text, as a player typing and leaving the field would.
    static void Type(Engine::InputField& input, const std::string& text)
    {
        input.ActivateInputField();
        input.SetText(text);
        input.DeactivateInputField();
    }
};

TEST_F(EditableFieldsTests, TypedFieldsReportTheParsedText)
{
    // One typed text and what the numeric fields make of it. A comma works like a decimal point,
    // spaces around 42 are ignored, and 1e3 is 1000 as a float but no int. Unparsable or empty
    // text still reports 0 from the float field, while the int field reports nothing.
    struct Case
    {
        const char* Text;
        std::optional<float> Float;
        std::optional<int> Int;
    };
    // nullopt: the edit fails and nothing is reported.
    const std::vector<Case> cases = {
        {"1.5", 1.5f, std::nullopt},
        {"1,5", 1.5f, std::nullopt},
        {"-2", -2.0f, -2},
        {" 42 ", 42.0f, 42},
        {"abc", 0.0f, std::nullopt},
        {"", 0.0f, std::nullopt},
        {"1e3", 1000.0f, std::nullopt},
    };
    auto& floatField = MakeField<EditableFloatField>("Float");
    auto& intField = MakeField<EditableIntField>("Int");
    auto& stringField = MakeField<EditableStringField>("String");
    std::vector<float> floats;
    std::vector<int> ints;
    std::vector<std::string> strings;
    floatField.Init(0.0f, [&](float v) { floats.push_back(v); });
    intField.Init(0, [&](int v) { ints.push_back(v); });
    stringField.Init("", [&](std::string v) { strings.push_back(std::move(v)); });
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Text);
        floats.clear();
        ints.clear();
        strings.clear();
        Type(*floatField.InputField(), c.Text);
        Type(*intField.InputField(), c.Text);
        Type(*stringField.InputField(), c.Text);
        // Every row has a float value, so exactly one report is required and c.Float is read
        // without a check.
        ASSERT_EQ(floats.size(), 1u);
        EXPECT_FLOAT_EQ(floats[0], *c.Float);
        EXPECT_EQ(ints.empty(), !c.Int.has_value());
        if (c.Int)
        {
            EXPECT_EQ(ints, std::vector<int>{*c.Int});
        }
        EXPECT_EQ(strings, std::vector<std::string>{c.Text});
    }
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "Parsing failed: abc"));
}

TEST_F(EditableFieldsTests, InitAndSilentValuesShowTheTextWithoutReporting)
{
    auto& field = MakeField<EditableFloatField>("Float");
    int reports = 0;
    field.Init(0.25f, [&](float) { ++reports; });
    EXPECT_EQ(field.InputField()->GetText(), "0.25");
    field.SetValueSilent(3.0f);
    EXPECT_EQ(field.InputField()->GetText(), "3");
    EXPECT_FLOAT_EQ(field.GetValue(), 3.0f);
    EXPECT_EQ(reports, 0);

    // Init is never called on this field, so it has no callback. SetValueSilent still writes the
    // text, and the missing log line is the sign that the typed text was not parsed.
    auto& unbound = MakeField<EditableIntField>("Int");
    unbound.SetValueSilent(-7);
    EXPECT_EQ(unbound.InputField()->GetText(), "-7");
    Type(*unbound.InputField(), "oops");
    EXPECT_FALSE(Log->ContainsSubstring(Engine::LogLevel::Error, "format")) << "no callback, no parse";
}

TEST_F(EditableFieldsTests, SliderRoundsHalvesToEvenAndTypingIsClampedToItsRange)
{
    auto& object = MakeRect("Slider").GetGameObject();
    auto& slider = object.AddComponent<Engine::Slider>();
    auto& valueField = MakeField<EditableFloatField>("Value");
    auto& editable = object.AddComponentWith<EditableFloatSlider>(
        [&](EditableFloatSlider& s)
        {
            s.SetSlider(&slider);
            s.SetValueField(&valueField);
        });
    std::vector<float> reports;
    editable.Init(0.5f, {0.0f, 100.0f}, [&](float v) { reports.push_back(v); });
    EXPECT_FLOAT_EQ(slider.MinValue(), 0.0f);
    EXPECT_FLOAT_EQ(slider.MaxValue(), 100.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    EXPECT_EQ(valueField.InputField()->GetText(), "0.5");
    EXPECT_TRUE(reports.empty());

    struct Case
    {
        float Dragged;
        float Reported;
        const char* Shown;
    };
    // Dragged values are rounded to two decimals, ties to the even digit: 0.125 is 12.5 hundredths
    // and becomes 12, where rounding halves up would give 13; 0.135 is 13.5 and becomes 14.
    for (const Case& c : std::vector<Case>{{0.125f, 0.12f, "0.12"}, {0.135f, 0.14f, "0.14"}, {42.004f, 42.0f, "42"}})
    {
        SCOPED_TRACE(c.Shown);
        reports.clear();
        slider.SetValue(c.Dragged);
        // One report only, although the rounded value also shows up in the slider and the text.
        // The compare is exact, so the report must be the very float of the table.
        EXPECT_EQ(reports, std::vector<float>{c.Reported});
        EXPECT_FLOAT_EQ(slider.Value(), c.Reported);
        EXPECT_EQ(valueField.InputField()->GetText(), c.Shown);
    }

    reports.clear();
    Type(*valueField.InputField(), "150");
    EXPECT_EQ(reports, std::vector<float>{100.0f});
    EXPECT_FLOAT_EQ(slider.Value(), 100.0f);
    EXPECT_EQ(valueField.InputField()->GetText(), "100");
}

TEST_F(EditableFieldsTests, ToggleReportsOnlyTheUsersSwitches)
{
    auto& object = MakeImage("Toggle").GetGameObject();
    auto& toggle = object.AddComponent<Engine::Toggle>();
    auto& editable = object.AddComponentWith<EditableToggle>([&](EditableToggle& t) { t.SetToggle(&toggle); });
    std::vector<bool> reports;
    // Init switches the toggle on without a report, so the single false afterwards comes from the
    // click.
    editable.Init(true, [&](bool on) { reports.push_back(on); });
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(reports.empty());
    ASSERT_TRUE(Driver->Click("Toggle"));
    EXPECT_EQ(reports, std::vector<bool>{false});
}

TEST_F(EditableFieldsTests, VectorsReportBothFieldsWhicheverWasEdited)
{
    auto& x = MakeField<EditableFloatField>("X");
    auto& y = MakeField<EditableFloatField>("Y");
    auto& vector = MakeRect("Vector").GetGameObject().AddComponent<EditableVector2>();
    vector.SetFields(&x, &y);
    std::vector<Engine::Vector2> reports;
    vector.Init({1.0f, 2.0f}, [&](Engine::Vector2 v) { reports.push_back(v); });
    EXPECT_EQ(x.InputField()->GetText(), "1");
    EXPECT_EQ(y.InputField()->GetText(), "2");
    // Y is edited first: its report pairs the new 2.5 with the untouched x of 1. The edit of x
    // then has to carry the 2.5 along.
    Type(*y.InputField(), "2,5");
    Type(*x.InputField(), "-1");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], Engine::Vector2(1.0f, 2.5f));
    EXPECT_EQ(reports[1], Engine::Vector2(-1.0f, 2.5f));

    auto& xi = MakeField<EditableIntField>("XI");
    auto& yi = MakeField<EditableIntField>("YI");
    auto& vectorInt = MakeRect("VectorInt").GetGameObject().AddComponent<EditableVector2Int>();
    vectorInt.SetFields(&xi, &yi);
    std::vector<Engine::Vector2Int> intReports;
    vectorInt.Init({3, 4}, [&](Engine::Vector2Int v) { intReports.push_back(v); });
    Type(*xi.InputField(), "5");
    // Changes the text without ending an edit, so nothing is reported here. The next edit of XI
    // reads both texts again and fails on this one; a y remembered from before would have given a
    // report of (6, 4).
    yi.InputField()->SetTextWithoutNotify("bad");
    Type(*xi.InputField(), "6");
    EXPECT_EQ(intReports, std::vector<Engine::Vector2Int>{Engine::Vector2Int(5, 4)}) << "a bad text fails the edit";
}
} // namespace
