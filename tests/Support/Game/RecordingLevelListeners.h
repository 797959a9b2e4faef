/*
 * Turns level start, stage start and level end calls into text lines in a log that several
 * listeners can share, which shows the order of calls across them. Each callback formats its line
 * and passes it to Record, which appends it and then runs OnCall. A default constructed listener,
 * such as the component variant, logs nothing until Setup has given it a log.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Core/GameLoop/ILevelEndListener.h"
#include "Core/GameLoop/ILevelStartListener.h"
#include "Core/GameLoop/IStageStartListener.h"
#include "Meta/ILevelConfig.h"
#include "Meta/ILevelWaveSettings.h"
#include "engine/Core/Component.h"

namespace Testing
{
// One line per call a level listener received: "<name> start 3", "<name> Prepare 1", "<name> end 1".
using ListenerLog = std::vector<std::string>;

// Records every level publication it receives into a shared log; OnCall lets a test act from inside one.
class RecordingLevelListener : public Core::GameLoop::ILevelStartListener,
                               public Core::GameLoop::IStageStartListener,
                               public Core::GameLoop::ILevelEndListener
{
public:
    RecordingLevelListener() = default;
    RecordingLevelListener(std::string name, int order, std::shared_ptr<ListenerLog> log)
    {
        Setup(std::move(name), order, std::move(log));
    }

    void Setup(std::string name, int order, std::shared_ptr<ListenerLog> log)
    {
        _name = std::move(name);
        _order = order;
        _log = std::move(log);
    }

    [[nodiscard]] int Order() const override { return _order; }
    void OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig) override
    {
        // A null level is logged as -1, so a listener named "A" writes "A start -1".
        Record(fmt::format("{} start {}", _name, levelConfig ? levelConfig->Base().Number() : -1));
    }
    void OnStageStart(Core::GameLoop::GameplayStage stage,
                      const std::shared_ptr<Meta::ILevelWaveSettings>& wave) override
    {
        // Any stage other than Prepare is written as "Action", and a null wave gets the number -1.
        Record(fmt::format("{} {} {}", _name, stage == Core::GameLoop::GameplayStage::Prepare ? "Prepare" : "Action",
                           wave ? wave->Number() : -1));
    }
    void OnGameOver(Core::GameLoop::LevelEndResult result) override
    {
        // The result is logged as the number behind the enum, so reordering its values changes the
        // expected lines.
        Record(fmt::format("{} end {}", _name, static_cast<int>(result)));
    }

    std::function<void(const std::string&)> OnCall;

private:
    // The line is appended before OnCall runs, so the callback finds it in the log, and calls it
    // sets off itself are logged after it. OnCall runs even when there is no log.
    void Record(const std::string& line)
    {
        if (_log)
        {
            _log->push_back(line);
        }
        if (OnCall)
        {
            OnCall(line);
        }
    }

    std::string _name;
    int _order = 0;
    std::shared_ptr<ListenerLog> _log;
};

// The same listener as a scene component.
class RecordingLevelListenerComponent : public Engine::Component, public RecordingLevelListener
{
};
} // namespace Testing
