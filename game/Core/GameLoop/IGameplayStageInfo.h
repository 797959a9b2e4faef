#pragma once

#include "Core/GameLoop/GameplayStage.h"

namespace Core::GameLoop
{
// The stage last published in the running level and how many stages have been published so far.
class IGameplayStageInfo
{
public:
    virtual ~IGameplayStageInfo() = default;
    [[nodiscard]] virtual GameplayStage CurrentStage() const = 0;
    [[nodiscard]] virtual int StageNumber() const = 0;
};
} // namespace Core::GameLoop
