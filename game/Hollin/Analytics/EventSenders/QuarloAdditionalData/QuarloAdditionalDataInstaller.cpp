/*
 * Builds the extra data builder from the checkers that a derived installer supplies; Builder() is
 * null until InstallBindings has run.
 */
#include "Hollin/Analytics/EventSenders/QuarloAdditionalData/QuarloAdditionalDataInstaller.h"

namespace Hollin::Analytics
{
void QuarloAdditionalDataInstaller::InstallBindings(Engine::DI::Container& container)
{
    // Must come first: an override of CreateDataCheckers may call CreateDataChecker, which
    // dereferences _container.
    _container = &container;
    _builder = std::make_shared<AdditionalDataBuilder>(CreateDataCheckers());
}
} // namespace Hollin::Analytics
