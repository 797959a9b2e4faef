/*
 * Narrows a general product pointer to a T by dynamic cast and hands it to the typed hooks of the
 * derived class. The Can queries answer false for a null product or one of another kind, while the
 * two async calls turn the same case into a failed task. Neither async call runs its query first,
 * so whether a product can be spent or received must be asked beforehand or checked in the hook.
 */
#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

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
        // The null test comes first, so a failed cast does not reach CanSpendInternal.
        return typed != nullptr && CanSpendInternal(typed);
    }

    [[nodiscard]] Engine::Task<ResponsePtr> SpendAsync(ProductPtr product) override
    {
        auto typed = std::dynamic_pointer_cast<T>(product);
        if (typed == nullptr)
        {
            return NotMine();
        }
        return SpendInternal(std::move(typed));
    }

    [[nodiscard]] bool CanAdd(const ProductPtr& product) override
    {
        return std::dynamic_pointer_cast<T>(product) != nullptr;
    }

    [[nodiscard]] Engine::Task<ResponsePtr> AddAsync(ProductPtr product, ResourceAddMode addMode) override
    {
        auto typed = std::dynamic_pointer_cast<T>(product);
        if (typed == nullptr)
        {
            return NotMine();
        }
        return AddInternal(std::move(typed), addMode);
    }

    [[nodiscard]] bool CanReceive(const ProductPtr& product, ResourceAddMode addMode) override
    {
        auto typed = std::dynamic_pointer_cast<T>(product);
        // CanAdd is virtual, so a derived class that narrows it narrows receiving as well.
        return typed != nullptr && CanAdd(product) && CanReceiveInternal(typed, addMode);
    }

protected:
    // A product of another kind (only reachable by calling a manager directly) fails its task.
    [[nodiscard]] static Engine::Task<ResponsePtr> NotMine()
    {
        // The exception is stored in the returned task instead of being thrown here, so SpendAsync
        // and AddAsync report it through their result.
        return Engine::Task<ResponsePtr>::FromException(
            std::make_exception_ptr(std::invalid_argument("The product is not handled by this manager")));
    }

    [[nodiscard]] virtual Engine::Task<ResponsePtr> AddInternal(std::shared_ptr<T> product,
                                                                ResourceAddMode addMode) = 0;
    [[nodiscard]] virtual bool CanSpendInternal(const std::shared_ptr<T>& product) = 0;
    [[nodiscard]] virtual Engine::Task<ResponsePtr> SpendInternal(std::shared_ptr<T> product) = 0;
    // Accepts by default; override it where a product or an add mode can be refused.
    [[nodiscard]] virtual bool CanReceiveInternal(const std::shared_ptr<T>& /*product*/, ResourceAddMode /*addMode*/)
    {
        return true;
    }
};
} // namespace Hollin::Economy
