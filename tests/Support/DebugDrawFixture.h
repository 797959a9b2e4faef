#pragma once

#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "engine/Rendering/DebugDraw.h"

namespace Testing
{
// A headless runtime with developer lines switched on and none left over; skipped where they are compiled out.
class DebugDrawFixture : public RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        if (!Engine::DebugDraw::CompiledIn())
        {
            GTEST_SKIP() << "debug drawing is left out of this build";
        }
        Engine::DebugDraw::Clear();
        Engine::DebugDraw::SetEnabled(true);
    }
    void TearDown() override
    {
        Engine::DebugDraw::SetEnabled(false);
        RuntimeFixture::TearDown();
    }
};
} // namespace Testing
