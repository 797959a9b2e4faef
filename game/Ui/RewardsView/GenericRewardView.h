#pragma once

#include <memory>
#include <typeinfo>

#include "Ui/RewardsView/RewardView.h"

namespace Ui::RewardsView
{
// A reward view of exactly one product class: a subclass of T is not accepted.
template <class T> class GenericRewardView : public RewardView
{
public:
    [[nodiscard]] static bool Accepts(const Hollin::Economy::IEconomyProduct& product)
    {
        return typeid(product) == typeid(T);
    }

    [[nodiscard]] bool CanShow(const Hollin::Economy::IEconomyProduct& product) const override
    {
        return Accepts(product);
    }
    // Another class reaches the typed Show as null.
    void Show(const std::shared_ptr<const Hollin::Economy::IEconomyProduct>& product) override
    {
        Show(std::dynamic_pointer_cast<const T>(product));
    }
    virtual void Show(const std::shared_ptr<const T>& product) = 0;
};
} // namespace Ui::RewardsView
