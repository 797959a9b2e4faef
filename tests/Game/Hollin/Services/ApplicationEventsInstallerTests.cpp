/*
 * Drives the runtime's pause, focus and quit signals and checks which events the installer
 * component raises for them, and in which order. The handlers write into one journal, so a test
 * compares the whole sequence at once. Time away is simulated by moving the virtual clock between
 * a pause and a resume.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Services/ApplicationEventsInstaller.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"

namespace
{
using namespace std::chrono;
using Hollin::Services::ApplicationEventsInstaller;

class ApplicationEventsInstallerTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        events = &Engine::GameObject::Create("Project Context").AddComponent<ApplicationEventsInstaller>();
        events->Paused().Add([this](bool paused) { journal.push_back(paused ? "pause" : "resume"); });
        events->NewSessionStarted().Add([this] { journal.push_back("session"); });
        events->FocusLost().Add([this] { journal.push_back("focus lost"); });
        events->Quited().Add([this] { journal.push_back("quit"); });
    }

    // Moves the clock without stepping a frame, so the time away passes in one jump.
    void Wait(system_clock::duration away) { Runtime->Virtual()->SetNow(Runtime->Clock().Now() + away); }

    ApplicationEventsInstaller* events = nullptr;
    std::vector<std::string> journal;
};

TEST_F(ApplicationEventsInstallerTests, NewSessionOnlyAfterThirtyMinutesAndBeforeTheResume)
{
    struct Case
    {
        system_clock::duration Away;
        bool NewSession;
    };
    // The limit is inclusive: exactly 30 minutes starts a session, 29:59 does not.
    const Case cases[] = {
        {minutes(30), true}, {minutes(29) + seconds(59), false}, {hours(5), true}, {seconds(1), false}};
    for (const auto& c : cases)
    {
        // One installer serves all the cases, so the journal starts empty each time. The short
        // absences follow long ones, which shows that an earlier absence is not added to the next.
        journal.clear();
        Runtime->SetApplicationPaused(true);
        Wait(c.Away);
        Runtime->SetApplicationPaused(false);
        const std::vector<std::string> expected = c.NewSession ? std::vector<std::string>{"pause", "session", "resume"}
                                                               : std::vector<std::string>{"pause", "resume"};
        EXPECT_EQ(journal, expected) << duration_cast<seconds>(c.Away).count() << " s away";
    }
}

TEST_F(ApplicationEventsInstallerTests, ResumeWithoutAPauseStartsASession)
{
    // With no pause to measure from, the resume counts as a new session.
    Runtime->SetApplicationPaused(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"session", "resume"}));
}

TEST_F(ApplicationEventsInstallerTests, TheLaterOfTwoPausesCounts)
{
    Runtime->SetApplicationPaused(true);
    Wait(minutes(20));
    Runtime->SetApplicationPaused(true);
    Wait(minutes(20));
    // Forty minutes have passed since the first pause but 20 since the second, so no session
    // starts.
    Runtime->SetApplicationPaused(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"pause", "pause", "resume"}));
}

TEST_F(ApplicationEventsInstallerTests, FocusLossAndQuit)
{
    // Gaining focus leaves no line in the journal; the loss that follows does.
    Runtime->SetApplicationFocus(true);
    Runtime->SetApplicationFocus(false);
    Runtime->Quit();
    EXPECT_EQ(journal, (std::vector<std::string>{"focus lost", "quit"}));
}
} // namespace
