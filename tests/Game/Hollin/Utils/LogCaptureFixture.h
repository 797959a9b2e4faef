/*
 * Gives each test its own capture sink: gtest builds a new fixture per test, SetUp resets the
 * shared log before attaching the sink, and TearDown resets it again.
 */
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/Log/CaptureLogSink.h"
#include "engine/Log/Log.h"

// Captures the log of one test, with the console quiet.
class LogCaptureFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Log::Reset();
        Engine::Log::SetConsoleEnabled(false);
        Engine::Log::AddSink(_log);
    }
    void TearDown() override
    {
        Engine::Log::Reset();
        Engine::Log::SetConsoleEnabled(true);
    }

    std::shared_ptr<Engine::CaptureLogSink> _log = std::make_shared<Engine::CaptureLogSink>();
};
