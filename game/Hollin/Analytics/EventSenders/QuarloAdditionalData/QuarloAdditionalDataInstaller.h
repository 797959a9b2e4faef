#pragma once

#include <memory>
#include <vector>

#include "Hollin/Analytics/EventSenders/QuarloAdditionalData/AdditionalDataBuilder.h"
#include "Hollin/Analytics/EventSenders/QuarloAdditionalData/IDataChecker.h"
#include "engine/DI/Container.h"

namespace Hollin::Analytics
{
// Sets up the publisher's extra data over the project container. No checker is in use yet, and nothing asks the
// builder for data, so no extra data reaches any event.
class QuarloAdditionalDataInstaller
{
public:
    virtual ~QuarloAdditionalDataInstaller() = default;

    void InstallBindings(Engine::DI::Container& container);

    [[nodiscard]] const std::shared_ptr<AdditionalDataBuilder>& Builder() const { return _builder; }

protected:
    [[nodiscard]] virtual std::vector<std::shared_ptr<IDataChecker>> CreateDataCheckers() { return {}; }
    template <class T> [[nodiscard]] std::shared_ptr<IDataChecker> CreateDataChecker()
    {
        return _container->Instantiate<T>();
    }

private:
    Engine::DI::Container* _container = nullptr;
    std::shared_ptr<AdditionalDataBuilder> _builder;
};
} // namespace Hollin::Analytics
