#pragma once

#include <string>

#include "Tutorials/Service/ITutorialsService.h"

namespace Testing
{
// A tutorial service with no tutorials: nothing runs unless a test says so.
class IdleTutorialsService : public Tutorials::Service::ITutorialsService
{
public:
    [[nodiscard]] bool IsTutorialRunning() const override { return Running; }
    void Init() override {}
    Engine::Task<> TryRestart(std::string /*tutorialId*/) override { return Engine::CompletedTask(); }
    void TryRegister(std::string /*tutorialId*/) override {}

    bool Running = false;
};
} // namespace Testing
