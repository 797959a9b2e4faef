/*
 * Checks how the currency counters format, show and animate amounts, using a fake wallet and
 * currencies whose changes the test triggers. The fixture binds the wallet in a container, and
 * MakeView builds a view with its label, injects it and moves it into the scene. FakeCurrency.Set
 * then raises Changed, and stepping frames lets the label count towards the new amount. Label
 * refers to the text of the view made last.
 */
#include "Ui/CurrencyView/CurrencyView.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Meta/RuntimeCurrencyConfig.h"
#include "Progress/LocalWallet.h"
#include "Support/RuntimeFixture.h"
#include "Ui/CurrencyView/CapCurrencyView.h"
#include "Ui/CurrencyView/GameplayEnergyCurrencyView.h"
#include "Ui/CurrencyView/LocalCurrencyView.h"
#include "engine/Core/GameObject.h"
#include "engine/DI/Container.h"
#include "engine/Log/Log.h"
#include "engine/Ui/Text.h"

namespace
{
using Ui::CurrencyView::AbstractCurrencyView;

class FakeCurrency final : public Progress::IGameCurrency
{
public:
    FakeCurrency(std::string id, int amount, int capacity = 0)
        : _id(std::move(id)), _amount(amount), _capacity(capacity)
    {
    }
    [[nodiscard]] Engine::EventView<int> Changed() override { return _changed; }
    [[nodiscard]] const std::string& Id() const override { return _id; }
    [[nodiscard]] int Amount() const override { return _amount; }
    [[nodiscard]] int Capacity() const override { return _capacity; }
    // Raises the event alone and leaves the amount as it is; Set is the method that changes both.
    void NotifyChanged(int delta) override { _changed.Raise(delta); }
    // Raises the signed difference, even when it is zero: going from 30 to 20 sends -10, and
    // setting 20 again sends 0.
    void Set(int amount)
    {
        const int delta = amount - _amount;
        // Stored before the raise, so a listener that reads Amount gets the new value.
        _amount = amount;
        _changed.Raise(delta);
    }

private:
    Engine::Event<int> _changed;
    std::string _id;
    int _amount;
    int _capacity;
};

class FakeWallet final : public Progress::IWallet
{
public:
    [[nodiscard]] const std::vector<Progress::GameCurrencyPtr>& GetAll() const override { return All; }
    // Logs and throws for an unknown id instead of returning null. The unknown-currency test
    // relies on both, as the view has to survive the exception and the message has to be in the
    // log.
    [[nodiscard]] Progress::GameCurrencyPtr GetCurrency(std::string_view id) const override
    {
        for (const auto& currency : All)
        {
            if (currency->Id() == id)
            {
                return currency;
            }
        }
        Engine::Log::Error("Failed To Find Currency With Id: " + std::string(id));
        throw std::out_of_range(std::string(id));
    }
    void UpdateCurrency(std::string_view id, int delta) override { GetCurrency(id)->NotifyChanged(delta); }

    std::vector<Progress::GameCurrencyPtr> All;
};

// The number a grouped label shows.
int Number(std::string text)
{
    // std::stoi stops at the first space, so "1 100" would otherwise be read as 1. A label that
    // does not begin with a number makes it throw.
    std::erase(text, ' ');
    return std::stoi(text);
}

// Text forms of the counters, one table for every rule.
struct TextCase
{
    int64_t Amount;
    std::string Grouped;
    std::string Short;
};

// GoogleTest finds this printer through the argument's namespace, so it must stay in the same one
// as TextCase.
void PrintTo(const TextCase& textCase, std::ostream* os)
{
    *os << textCase.Amount;
}

class CurrencyTextTests : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(CurrencyTextTests, GroupedAndShortForms)
{
    EXPECT_EQ(AbstractCurrencyView::FormatGrouped(GetParam().Amount), GetParam().Grouped);
    EXPECT_EQ(AbstractCurrencyView::FormatShort(GetParam().Amount), GetParam().Short);
}

// The short form keeps up to three digits and drops trailing zeros: 12345 gives 12.3k and 1500
// gives 1.5k. Rounding does not move an amount to the next unit, so 999999 reads 1000k, and a
// negative amount keeps the grouped form.
INSTANTIATE_TEST_SUITE_P(
    Amounts, CurrencyTextTests,
    ::testing::Values(TextCase{0, "0", "0"}, TextCase{999, "999", "999"}, TextCase{1000, "1 000", "1k"},
                      TextCase{1234, "1 234", "1.23k"}, TextCase{1500, "1 500", "1.5k"}, TextCase{2000, "2 000", "2k"},
                      TextCase{1125, "1 125", "1.13k"}, TextCase{10500, "10 500", "10.5k"},
                      TextCase{12345, "12 345", "12.3k"}, TextCase{99999, "99 999", "100k"},
                      TextCase{999999, "999 999", "1000k"}, TextCase{1234567, "1 234 567", "1.23M"},
                      TextCase{2147483647, "2 147 483 647", "2.15B"}, TextCase{-1500, "-1 500", "-1 500"}));

class CurrencyViewTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        Soft = std::make_shared<FakeCurrency>("soft", 0, 2000);
        Wallet = std::make_shared<FakeWallet>();
        Wallet->All = {Soft};
        Container = std::make_shared<Engine::DI::Container>(nullptr, "Test");
        Container->Bind<FakeWallet>().As<Progress::IWallet>().FromInstance(Wallet);
    }

    // A counter on a new object, wired before it wakes; injected unless told otherwise.
    template <class TView> TView& MakeView(const std::string& id, bool inject = true)
    {
        // Created outside the scene so that Setup and injection can finish before the view is
        // enabled.
        auto object = Engine::GameObject::CreateDetached(id + "View");
        Label = &object->AddComponent<Engine::Text>();
        // A marker text: a label that still reads "untouched" shows that the view has not written
        // to it.
        Label->SetText("untouched");
        auto& view = object->AddComponent<TView>();
        view.Setup(id, Label);
        if (inject)
        {
            Container->Inject(view);
        }
        // Entering the scene enables the view, so an injected one already shows its amount when
        // this method returns.
        object->MoveToScene(*Scene);
        return view;
    }

    // Steps frame by frame and returns the label text after each one, so a test can inspect the
    // whole count.
    std::vector<std::string> LabelsUntil(float seconds)
    {
        std::vector<std::string> shown;
        // Assumes 60 frames a second and rounds to the nearest one: 0.4 s gives 24 + 0.5, cut to
        // 24 frames.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i)
        {
            StepFrames(1);
            shown.push_back(Label->GetText());
        }
        return shown;
    }

    std::shared_ptr<FakeCurrency> Soft;
    std::shared_ptr<FakeWallet> Wallet;
    std::shared_ptr<Engine::DI::Container> Container;
    Engine::Text* Label = nullptr;
};

TEST_F(CurrencyViewTests, ShowsTheAmountOnEnableAndCountsUpToEveryChange)
{
    Soft->Set(40);
    MakeView<Ui::CurrencyView::CurrencyView>("soft");
    EXPECT_EQ(Label->GetText(), "40");

    StepFrames(1);
    Soft->Set(140);
    // Read before any frame is stepped: the label has already left 40 inside the change itself,
    // without jumping to 140.
    const std::string first = Label->GetText();
    const auto shown = LabelsUntil(0.4f);

    EXPECT_NE(first, "40");
    EXPECT_NE(first, "140");
    // Rising values in between, then exactly the new amount once 0.3 s have passed.
    std::vector<int> values;
    for (const auto& text : shown)
    {
        values.push_back(Number(text));
    }
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    // A count of 0.3 s spans about 18 of the 24 sampled frames, so more than ten intermediate
    // values rule out a jump.
    EXPECT_GT(std::count_if(values.begin(), values.end(), [](int v) { return v > 40 && v < 140; }), 10);
    EXPECT_EQ(shown.back(), "140");
}

TEST_F(CurrencyViewTests, ASecondChangeCountsFromTheAmountBeforeItNotFromTheScreen)
{
    MakeView<Ui::CurrencyView::CurrencyView>("soft");
    StepFrames(1);
    Soft->Set(1000);
    StepFrames(3);
    ASSERT_LT(Number(Label->GetText()), 500);

    Soft->Set(1100);
    // The new count starts at the amount before the change, 1100 - 100 = 1000, although the screen
    // was still below 500.
    EXPECT_GE(Number(Label->GetText()), 1000);
    // Twenty frames are a third of a second, just longer than the 0.3 s count.
    StepFrames(20);
    EXPECT_EQ(Label->GetText(), "1 100");
}

TEST_F(CurrencyViewTests, AViewEnabledBeforeItsWalletBindsWhenInjected)
{
    Soft->Set(75);
    auto& view = MakeView<Ui::CurrencyView::CurrencyView>("soft", false);
    // Without a wallet the view is enabled but writes nothing; the later Inject has to bind it and
    // show the amount by itself.
    EXPECT_EQ(Label->GetText(), "untouched");

    Container->Inject(view);
    EXPECT_EQ(Label->GetText(), "75");
    Soft->Set(80);
    StepFrames(30);
    EXPECT_EQ(Label->GetText(), "80");
}

TEST_F(CurrencyViewTests, AnUnknownCurrencyLeavesTheLabelAndTriesAgainOnTheNextEnable)
{
    auto& view = MakeView<Ui::CurrencyView::CurrencyView>("gems");
    EXPECT_EQ(Label->GetText(), "untouched");
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "Failed To Find Currency With Id: gems"));
    EXPECT_EQ(view.Currency(), nullptr);

    Wallet->All.push_back(std::make_shared<FakeCurrency>("gems", 3));
    // Enabling is what repeats the lookup, so the view is switched off and on after the currency
    // has been added.
    view.GetGameObject().SetActive(false);
    view.GetGameObject().SetActive(true);
    EXPECT_EQ(Label->GetText(), "3");
}

TEST_F(CurrencyViewTests, ADisabledViewIgnoresChanges)
{
    auto& view = MakeView<Ui::CurrencyView::CurrencyView>("soft");
    view.GetGameObject().SetActive(false);
    Soft->Set(500);
    StepFrames(30);
    EXPECT_EQ(Label->GetText(), "0");
    view.GetGameObject().SetActive(true);
    // Shown at once with no frames stepped: enabling writes the current amount instead of counting
    // up from 0.
    EXPECT_EQ(Label->GetText(), "500");
}

TEST_F(CurrencyViewTests, CapacityFormShortensOnlyTheAmount)
{
    auto& view = MakeView<Ui::CurrencyView::CapCurrencyView>("soft");
    Soft->Set(1500);
    StepFrames(30);
    EXPECT_EQ(Label->GetText(), "1500/2000");

    // The first flag shortens the amount but not the capacity. This form keeps one decimal, so
    // 1550 reads 1.6k, and amounts below 1000 stay whole.
    view.SetTextForm(true, false, false);
    Soft->Set(1550);
    StepFrames(30);
    EXPECT_EQ(Label->GetText(), "1.6k/2000");
    Soft->Set(999);
    StepFrames(30);
    EXPECT_EQ(Label->GetText(), "999/2000");
}

TEST_F(CurrencyViewTests, SpriteTagFormPutsTheTagOnTheChosenSide)
{
    auto& view = MakeView<Ui::CurrencyView::CurrencyView>("soft");
    // The second flag adds the sprite tag, and the third chooses its side: true puts it after the
    // number, false before it.
    view.SetTextForm(false, true, true);
    Soft->Set(5);
    StepFrames(30);
    EXPECT_EQ(Label->GetText(), "5<sprite name=soft>");
    view.SetTextForm(false, true, false);
    Soft->Set(6);
    StepFrames(30);
    EXPECT_EQ(Label->GetText(), "<sprite name=soft>6");
}

TEST_F(CurrencyViewTests, EnergyViewShowsTheChangeAndCountsOnlyOnTheClipEvent)
{
    auto& view = MakeView<Ui::CurrencyView::GameplayEnergyCurrencyView>("soft");
    auto& changeLabel = Engine::GameObject::Create("Change").AddComponent<Engine::Text>();
    view.SetAnimation(nullptr, nullptr, nullptr, {&changeLabel});

    // The last pair sets 20 on top of 20, which still raises a change of 0 and must be shown
    // without a sign.
    for (const auto& [amount, text] : std::vector<std::pair<int, std::string>>{{30, "+30"}, {20, "-10"}, {20, "0"}})
    {
        Soft->Set(amount);
        EXPECT_EQ(changeLabel.GetText(), text);
    }
    StepFrames(30);
    // Thirty frames would be enough for a normal count, so the unchanged 0 shows that this view
    // waits for the clip event before it follows the amount.
    EXPECT_EQ(Label->GetText(), "0/2000");

    view.OnChangeTriggeredInAnimation();
    StepFrames(30);
    EXPECT_EQ(Label->GetText(), "20/2000");
}

TEST_F(CurrencyViewTests, LocalCounterFollowsTheLevelWallet)
{
    auto metas = std::make_shared<std::vector<Meta::CurrencyMeta>>(
        std::vector<Meta::CurrencyMeta>{Meta::CurrencyMeta("money", 50, {}, {}, 0)});
    auto local = std::make_shared<Progress::LocalWallet>(std::make_shared<Meta::RuntimeCurrencyConfig>(metas));
    // Bound before MakeView, because the view receives its level wallet when it is injected there.
    Container->Bind<Progress::LocalWallet>().As<Progress::ILocalWallet>().FromInstance(local);

    MakeView<Ui::CurrencyView::LocalCurrencyView>("money");
    EXPECT_EQ(Label->GetText(), "50");
    local->SetAmount("money", 1250);
    StepFrames(30);
    EXPECT_EQ(Label->GetText(), "1 250");
}
} // namespace
