#pragma once

#include <memory>
#include <typeinfo>

#include "Hollin/Economy/IProductUnpacker.h"

namespace Hollin::Economy
{
// An unpacker of products whose concrete class is exactly T (a subclass does not count).
template <class T> class AbstractProductUnpacker : public IProductUnpacker
{
public:
    [[nodiscard]] bool CanUnpack(const ProductPtr& resource) override
    {
        if (resource == nullptr || typeid(*resource) != typeid(T))
        {
            return false;
        }
        return CanUnpackInternal(std::static_pointer_cast<T>(resource));
    }

    [[nodiscard]] Engine::Task<ProductList> UnpackAsync(ProductPtr resource) override
    {
        return UnpackInternal(std::dynamic_pointer_cast<T>(resource));
    }

protected:
    [[nodiscard]] virtual bool CanUnpackInternal(const std::shared_ptr<T>& /*resource*/) { return true; }
    [[nodiscard]] virtual Engine::Task<ProductList> UnpackInternal(std::shared_ptr<T> resource) = 0;
};
} // namespace Hollin::Economy
