#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/Core/Runtime.h"
#include "engine/Log/CaptureLogSink.h"
#include "engine/Log/Log.h"

namespace Testing
{
// A headless runtime on a virtual clock with a seeded random source and a log capture.
class RuntimeFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Log::Reset();
        Engine::Log::SetConsoleEnabled(false);
        Log = std::make_shared<Engine::CaptureLogSink>();
        Engine::Log::AddSink(Log);
        Runtime = std::make_unique<Engine::Runtime>();
        Scene = &Runtime->CreateScene("Test");
        Runtime->SetActiveScene(Scene);
    }

    void TearDown() override
    {
        Runtime.reset();
        Engine::Log::Reset();
        Engine::Log::SetConsoleEnabled(true);
    }

    void StepFrames(int frames, float dt = 1.0f / 60.0f) { Runtime->StepFrames(frames, dt); }
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600, float dt = 1.0f / 60.0f)
    {
        return Runtime->StepUntil(condition, maxFrames, dt);
    }

    std::shared_ptr<Engine::CaptureLogSink> Log;
    std::unique_ptr<Engine::Runtime> Runtime;
    Engine::Scene* Scene = nullptr;
};
} // namespace Testing
