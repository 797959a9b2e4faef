#pragma once

namespace Engine::DI
{
// Declares the constructor a container calls, by its parameter types, once per class:
// `using Inject = DI::Ctor<std::shared_ptr<IFoo>, IBar&, std::vector<std::shared_ptr<IBaz>>>;`
// A parameter is filled with an extra argument of the same type when one was given, otherwise from the container:
// `std::shared_ptr<I>` and `I&` resolve I, `std::vector<std::shared_ptr<I>>` every binding of I, `Container&` and
// `std::shared_ptr<Container>` the creating container, and a plain value type a copy of its bound instance.
template <class... Params> struct Ctor
{
};

// The contract types a class is bound as by BindInterfacesTo: `using Interfaces = DI::Interfaces<IFoo, IBar>;`
template <class... Contracts> struct Interfaces
{
};
} // namespace Engine::DI
