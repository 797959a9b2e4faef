/*
 * Checks the colour lookup of CellViewConfig, both in the shipped table, which must agree with
 * GridCell's own view for PreviewError, and in a table that lacks the requested state.
 */
#include <gtest/gtest.h>

#include "Core/GameGrid/View/CellViewConfig.h"
#include "Core/GameGrid/View/GridCell.h"
#include "Support/RuntimeFixture.h"
#include "scenes/BoardScene.h"

namespace
{
using namespace Core::GameGrid;

class CellViewConfigTests : public Testing::RuntimeFixture
{
};

TEST_F(CellViewConfigTests, AStateWithoutAColourLogsAndFallsBackToTheFirstEntry)
{
    const auto shipped = Content::MakeCellViewConfig();
    EXPECT_EQ(shipped->GetColor(GridPointState::PreviewError), GridCell::ViewOf(GridPointState::PreviewError).Color);

    // With Busy as the sole entry, its colour is what PreviewOk falls back to, and the miss is
    // logged as an error.
    const CellViewConfig partial({{GridPointState::Busy, Engine::Color(0.1f, 0.2f, 0.3f, 1.0f)}});
    EXPECT_EQ(partial.GetColor(GridPointState::PreviewOk), Engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_TRUE(Log->ContainsSubstring(Engine::LogLevel::Error, "Failed To Find Color For State: PreviewOk."));
}
} // namespace
