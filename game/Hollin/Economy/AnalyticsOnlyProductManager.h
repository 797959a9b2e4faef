/*
 * Plugs the analytics-only kind into the typed manager base, which does the casting and turns
 * other kinds away.
 */
#pragma once

#include "Hollin/Economy/AbstractProductManager.h"
#include "Hollin/Economy/AnalyticsOnlyProduct.h"
#include "engine/DI/Ctor.h"

namespace Hollin::Economy
{
// Lets analytics-only items pass through a transaction without changing any state.
class AnalyticsOnlyProductManager final : public AbstractProductManager<AnalyticsOnlyProduct>
{
public:
    using Inject = Engine::DI::Ctor<>;

    // The manager holds no balance or other state that would need writing.
    void Save() override {}

protected:
    [[nodiscard]] Engine::Task<ResponsePtr> AddInternal(std::shared_ptr<AnalyticsOnlyProduct> product,
                                                        ResourceAddMode addMode) override;
    [[nodiscard]] bool CanSpendInternal(const std::shared_ptr<AnalyticsOnlyProduct>& /*product*/) override
    {
        // Nothing is deducted, so there is no balance to compare with and an amount of any size
        // passes.
        return true;
    }
    [[nodiscard]] Engine::Task<ResponsePtr> SpendInternal(std::shared_ptr<AnalyticsOnlyProduct> product) override;
};
} // namespace Hollin::Economy
