#pragma once

#include <memory>

#include "Hollin/Economy/IProductManager.h"

namespace Hollin::Economy
{
// A manager of the products that are a T (a subclass counts).
template <class T> class AbstractProductManager : public IProductManager
{
public:
    [[nodiscard]] bool CanSpend(const ProductPtr& product) override
    {
        auto typed = std::dynamic_pointer_cast<T>(product);
        return typed != nullptr && CanSpendInternal(typed);
    }

    [[nodiscard]] Engine::Task<ResponsePtr> SpendAsync(ProductPtr product) override
    {
        return SpendInternal(std::dynamic_pointer_cast<T>(product));
    }

    [[nodiscard]] bool CanAdd(const ProductPtr& product) override
    {
        return std::dynamic_pointer_cast<T>(product) != nullptr;
    }

    [[nodiscard]] Engine::Task<ResponsePtr> AddAsync(ProductPtr product, ResourceAddMode addMode) override
    {
        return AddInternal(std::dynamic_pointer_cast<T>(product), addMode);
    }

    [[nodiscard]] bool CanReceive(const ProductPtr& product, ResourceAddMode addMode) override
    {
        auto typed = std::dynamic_pointer_cast<T>(product);
        return typed != nullptr && CanAdd(product) && CanReceiveInternal(typed, addMode);
    }

protected:
    [[nodiscard]] virtual Engine::Task<ResponsePtr> AddInternal(std::shared_ptr<T> product,
                                                                ResourceAddMode addMode) = 0;
    [[nodiscard]] virtual bool CanSpendInternal(const std::shared_ptr<T>& product) = 0;
    [[nodiscard]] virtual Engine::Task<ResponsePtr> SpendInternal(std::shared_ptr<T> product) = 0;
    [[nodiscard]] virtual bool CanReceiveInternal(const std::shared_ptr<T>& /*product*/, ResourceAddMode /*addMode*/)
    {
        return true;
    }
};
} // namespace Hollin::Economy
