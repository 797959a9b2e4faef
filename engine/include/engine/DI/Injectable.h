#pragma once

#include <type_traits>

#include "engine/Core/Component.h"
#include "engine/DI/Container.h"
#include "engine/DI/IInjectable.h"

namespace Engine::DI
{
namespace Detail
{
struct NoInjectableBase
{
};
} // namespace Detail

// Base for a component (or a class derived from one) that receives services through a public
// `void Construct(...)`. Derive as `class Foo : public DI::Injectable<Foo>` or, below an injectable base,
// `class Bar : public DI::Injectable<Bar, Foo>`: the base's Construct then runs before Bar's own.
template <class TSelf, class TBase = Component>
class Injectable
    : public TBase,
      public std::conditional_t<std::is_base_of_v<IInjectable, TBase>, Detail::NoInjectableBase, IInjectable>
{
public:
    using InjectBase = TBase;
    using TBase::TBase;

    void InjectFrom(Container& container) override { container.Inject(static_cast<TSelf&>(*this)); }
};
} // namespace Engine::DI
