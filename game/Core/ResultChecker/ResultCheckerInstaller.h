#pragma once

#include "Core/ResultChecker/GameplayResultChecker.h"
#include "engine/Core/Ref.h"
#include "engine/DI/MonoInstaller.h"

namespace Core::ResultChecker
{
// Scene installer of the result checker; the checker is found by the listener bus on its own, so nothing is bound.
class ResultCheckerInstaller : public Engine::DI::MonoInstaller
{
public:
    void SetChecker(GameplayResultChecker* checker) { _checker = Engine::Ref<GameplayResultChecker>(checker); }
    void InstallBindings(Engine::DI::Container& /*container*/) override {}

private:
    Engine::Ref<GameplayResultChecker> _checker;
};
} // namespace Core::ResultChecker
