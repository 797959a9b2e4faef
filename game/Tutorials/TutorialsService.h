#pragma once

#include "Tutorials/ITutorialsService.h"

namespace Tutorials
{
// The tutorial service while the game has no tutorial table: nothing to register, nothing ever runs.
class TutorialsService : public ITutorialsService
{
public:
    void Init() override {}
    [[nodiscard]] bool IsTutorialRunning() const override { return false; }
};
} // namespace Tutorials
