#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "Support/TempFolder.h"
#include "engine/Core/Runtime.h"
#include "engine/Log/CaptureLogSink.h"
#include "engine/Log/Log.h"
#include "engine/Prefs/PlayerPrefs.h"
#include "engine/Storage/DataFolder.h"

namespace Testing
{
// A headless runtime on a virtual clock with a seeded random source, a log capture and a temporary data folder.
class RuntimeFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Log::Reset();
        Engine::Log::SetConsoleEnabled(false);
        Log = std::make_shared<Engine::CaptureLogSink>();
        Engine::Log::AddSink(Log);
        // Saves and preferences go to a fresh folder, never the player's.
        Data = std::make_unique<TempFolder>();
        Engine::DataFolder::SetRoot(Data->Path());
        Engine::PlayerPrefs::ResetShared();
        Runtime = std::make_unique<Engine::Runtime>();
        Scene = &Runtime->CreateScene("Test");
        Runtime->SetActiveScene(Scene);
    }

    void TearDown() override
    {
        // The runtime finishes the saves queued through it before it goes.
        Runtime.reset();
        Engine::PlayerPrefs::ResetShared();
        Engine::DataFolder::SetRoot({});
        Data.reset();
        Engine::Log::Reset();
        Engine::Log::SetConsoleEnabled(true);
    }

    void StepFrames(int frames, float dt = 1.0f / 60.0f) { Runtime->StepFrames(frames, dt); }
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600, float dt = 1.0f / 60.0f)
    {
        return Runtime->StepUntil(condition, maxFrames, dt);
    }

    std::unique_ptr<TempFolder> Data;
    std::shared_ptr<Engine::CaptureLogSink> Log;
    std::unique_ptr<Engine::Runtime> Runtime;
    Engine::Scene* Scene = nullptr;
};
} // namespace Testing
