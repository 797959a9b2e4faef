/*
 * Tests the loading bar in two ways: the percent text as a plain function, and the whole view on a
 * small hand-built UI. For the second, a Publisher is entered as the current state of a
 * SubStateMachine, and the view receives that machine. Tests raise progress on the publisher, step
 * frames and read the fill, the marker position and the text.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Glyphic/AddressablesGlyLoader/GlyphicInitializer.h"
#include "Hollin/SceneLoading/ILoadingProgressPublisher.h"
#include "Hollin/SceneLoading/LoadingProgressView.h"
#include "Hollin/StateMachine/IRootState.h"
#include "Hollin/StateMachine/StateFactory.h"
#include "Hollin/StateMachine/SubStateMachine.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/DI/Container.h"

namespace
{
using Hollin::SceneLoading::LoadingProgressView;

TEST(LoadingProgressViewPercentTests, RoundsTheSinglePrecisionProductUp)
{
    const std::pair<float, const char*> cases[] = {{0.1f, "10 %"}, {0.15f, "16 %"}, {0.3f, "31 %"}, {0.4f, "40 %"},
                                                   {0.5f, "50 %"}, {0.0f, "0 %"},   {1.0f, "100 %"}};
    for (const auto& [progress, text] : cases)
    {
        EXPECT_EQ(LoadingProgressView::PercentText(progress), text) << progress;
    }
}

// State and publisher in one class, because the view is given only the state machine and has to
// find its publisher through the current state.
struct Publisher : Hollin::StateMachine::IRootState<>, Hollin::SceneLoading::ILoadingProgressPublisher
{
    Engine::Task<> EnterAsync() override { return Engine::CompletedTask(); }
    Engine::EventView<float> ProgressChanged() override { return progress; }
    Engine::EventView<const std::string&> MessageChanged() override { return message; }
    Engine::EventView<> LoadingCompleted() override { return completed; }
    const std::string& Title() const override { return title; }
    Engine::Event<float> progress;
    Engine::Event<const std::string&> message;
    Engine::Event<> completed;
    std::string title = "Loading";
};

class LoadingProgressViewTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // The text system's readiness is static state, so it is reset here and again in TearDown
        // to keep tests independent of each other.
        Glyphic::AddressablesGlyLoader::GlyphicInitializer::Reset();
        machine = std::make_shared<Hollin::StateMachine::SubStateMachine>(
            std::make_shared<Hollin::StateMachine::StateFactory>(container));
        auto entering = machine->Enter<Publisher>();
        // The machine owns the state; this is a borrowed pointer for raising events and holds as
        // long as the state stays current.
        publisher = dynamic_cast<Publisher*>(machine->CurrentState().get());

        auto screen = Engine::GameObject::CreateDetachedWith<Engine::RectTransform>("Screen");
        auto& root = static_cast<Engine::RectTransform&>(screen->GetTransform());
        // The width of 500 is the scale for the marker: a fill of 0.5 puts it at x = 250.
        root.SetSizeDelta({500.0f, 40.0f});
        auto& end = static_cast<Engine::RectTransform&>(
            Engine::GameObject::CreateWith<Engine::RectTransform>("End", &root).GetTransform());
        bar = &screen->AddComponent<Engine::Image>();
        bar->SetFillAmount(0.0f);
        auto& valueObject = Engine::GameObject::Create("Value", root);
        auto& label = valueObject.AddComponent<Engine::Text>();
        value = &valueObject.AddComponent<Glyphic::AddressablesGlyLoader::SafeGLYText>();
        value->SetLabel(label);
        auto& view =
            screen->AddComponentWith<LoadingProgressView>([this](LoadingProgressView& v) { v.Construct(machine); });
        LoadingProgressView::Parts parts;
        parts.ProgressBar = bar;
        parts.ProgressValue = value;
        parts.FakeRoot = &root;
        parts.FakeEnd = &end;
        view.SetParts(parts);
        marker = &end;
        // Comes after Construct and SetParts, so the view has its machine and parts before the
        // first frame is stepped.
        screen->GetTransform().SetParent(nullptr);
        StepFrames(1);
    }

    void TearDown() override
    {
        Glyphic::AddressablesGlyLoader::GlyphicInitializer::Reset();
        RuntimeFixture::TearDown();
    }

    std::shared_ptr<Engine::DI::Container> container = std::make_shared<Engine::DI::Container>();
    std::shared_ptr<Hollin::StateMachine::SubStateMachine> machine;
    Publisher* publisher = nullptr;
    Engine::Image* bar = nullptr;
    Glyphic::AddressablesGlyLoader::SafeGLYText* value = nullptr;
    Engine::RectTransform* marker = nullptr;
};

TEST_F(LoadingProgressViewTests, FollowsTheCurrentPublisherUpSlowlyAndDownAtOnce)
{
    publisher->progress.Raise(0.5f);
    // Six frames make 0.1 s, too short for the bar to reach 0.5. The twelve below bring the total
    // to 0.3 s, by which time it has arrived.
    StepFrames(6);
    EXPECT_LT(bar->FillAmount(), 0.5f) << "still on its way after 0.1 s";
    StepFrames(12);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(marker->AnchoredPosition().x, 250.0f);
    EXPECT_EQ(value->Text(), "50 %") << "pending until the text resources are ready";

    // No frame is stepped after this raise, so the drop has to happen inside the event itself. A
    // tenth of 500 is 50, but the marker is expected at the view's minimum position, the bound it
    // does not go below.
    publisher->progress.Raise(0.1f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.1f);
    EXPECT_FLOAT_EQ(marker->AnchoredPosition().x, LoadingProgressView::kDefaultFakeEndMinPosX);
}
} // namespace
