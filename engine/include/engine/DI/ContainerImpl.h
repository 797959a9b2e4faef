/*
 * Turns C++ types into container calls at compile time. The binding functions register a shared
 * binding with a default way to create its instance, and the builder they return changes that same
 * binding. Instantiate passes its extras to Make, where Produce finds a value for each constructor
 * parameter, often by resolving another binding, which may lead back into Instantiate. Once the
 * object exists, InjectMethods runs its Construct chain, a step Inject and AddComponent share.
 */
#pragma once

// Template bodies of Container; included by Container.h only.

#include "engine/Core/GameObject.h"

namespace Engine::DI
{
namespace Detail
{
template <class T, class... P> constexpr bool ConstructibleFrom(Ctor<P...>*)
{
    return std::is_constructible_v<T, P...>;
}

// Whether the container can make a T with nothing but its bindings.
template <class T> constexpr bool SelfMade()
{
    // Looks only at constructor signatures: a dependency that nobody bound still passes here and
    // throws when the instance is made.
    if constexpr (std::is_abstract_v<T>)
    {
        return false;
    }
    else if constexpr (HasInject<T>)
    {
        // The null pointer only carries the list's types into template deduction; it is never
        // read.
        return ConstructibleFrom<T>(static_cast<typename T::Inject*>(nullptr));
    }
    else
    {
        return std::is_default_constructible_v<T>;
    }
}

// How a binding makes its instance unless told otherwise.
template <class T> std::function<std::shared_ptr<void>(Container&)> DefaultCreate()
{
    if constexpr (SelfMade<T>())
    {
        return [](Container& owner) -> std::shared_ptr<void> { return owner.Instantiate<T>(); };
    }
    else
    {
        // Throws when run, not when bound, so an abstract T can be bound first and given its
        // source by a later builder call.
        return [](Container&) -> std::shared_ptr<void>
        { throw ResolveError("A binding of " + TypeName<T>() + " has no instance and no way to make one."); };
    }
}
} // namespace Detail

template <class T> BindingBuilder<T> Container::Bind()
{
    ThrowIfDisposed();
    auto binding = std::make_shared<Detail::Binding>();
    binding->ConcreteName = TypeName<T>();
    binding->Create = Detail::DefaultCreate<T>();
    AddBinding(binding);
    BindingBuilder<T> builder(*this, binding);
    builder.AsSelf();
    return builder;
}

namespace Detail
{
template <class T, class... C> void AddInterfaceContracts(BindingBuilder<T>& builder, Interfaces<C...>*)
{
    builder.template As<C...>();
}
} // namespace Detail

template <class T> BindingBuilder<T> Container::BindInterfacesTo()
{
    static_assert(Detail::HasInterfaces<T>, "BindInterfacesTo needs `using Interfaces = DI::Interfaces<...>` on T");
    ThrowIfDisposed();
    auto binding = std::make_shared<Detail::Binding>();
    binding->ConcreteName = TypeName<T>();
    binding->Create = Detail::DefaultCreate<T>();
    AddBinding(binding);
    BindingBuilder<T> builder(*this, binding);
    Detail::AddInterfaceContracts(builder, static_cast<typename T::Interfaces*>(nullptr));
    return builder;
}

template <class T> BindingBuilder<T> Container::BindInterfacesAndSelfTo()
{
    // Both kinds of contract point at one binding, so resolving T or an interface gives the same
    // instance.
    auto builder = BindInterfacesTo<T>();
    builder.AsSelf();
    return builder;
}

template <class T> std::shared_ptr<T> Container::Resolve()
{
    // A cast from void adjusts no addresses, so the erased pointer must already point at the T
    // part of the object, which CastTo sees to.
    return std::static_pointer_cast<T>(ResolveErased(typeid(T), TypeName<T>(), true));
}

template <class T> std::shared_ptr<T> Container::TryResolve()
{
    return std::static_pointer_cast<T>(ResolveErased(typeid(T), TypeName<T>(), false));
}

template <class T> std::vector<std::shared_ptr<T>> Container::ResolveAll()
{
    std::vector<std::shared_ptr<T>> result;
    for (auto& entry : ResolveAllErased(typeid(T)))
    {
        result.push_back(std::static_pointer_cast<T>(entry));
    }
    return result;
}

template <class P, class Tuple> decltype(auto) Container::Produce(Tuple& extras)
{
    constexpr size_t index = []<class... E>(std::tuple<E...>*)
    { return Detail::FindExtra<P, E...>(); }(static_cast<Tuple*>(nullptr));
    using D = std::decay_t<P>;
    // Extras win over bindings. With one int extra, an int parameter gets index 0 and takes it; a
    // shared_ptr parameter gets index 1, the tuple's size, and falls through to the container.
    if constexpr (index < std::tuple_size_v<Tuple>)
    {
        return std::get<index>(extras);
    }
    else if constexpr (std::is_same_v<D, Container>)
    {
        return static_cast<Container&>(*this);
    }
    else if constexpr (std::is_same_v<D, std::shared_ptr<Container>>)
    {
        // Throws std::bad_weak_ptr unless a shared_ptr owns this container.
        return shared_from_this();
    }
    else if constexpr (Detail::IsSharedPtr<D>::value)
    {
        return Resolve<typename Detail::IsSharedPtr<D>::Element>();
    }
    else if constexpr (Detail::IsSharedList<D>::value)
    {
        return ResolveAll<typename Detail::IsSharedList<D>::Element>();
    }
    else if constexpr (std::is_lvalue_reference_v<P>)
    {
        // The temporary shared_ptr is gone after this line; the reference stays valid because the
        // binding holds the instance.
        return static_cast<std::remove_reference_t<P>&>(*Resolve<D>());
    }
    else
    {
        // A by-value parameter gets its own copy, so changes to it do not reach the bound
        // instance.
        return D(*Resolve<D>());
    }
}

template <class T, class... P, class... Extra>
std::shared_ptr<T> Container::Make(Ctor<P...>*, std::tuple<Extra...>& extras)
{
    static_assert(std::is_constructible_v<T, P...>, "the class's `Inject` list does not match a constructor");
    // Types must be equal after decay, without conversions: an int extra does not serve a float
    // parameter, nor a string literal a std::string.
    static_assert((Detail::ExtraIsUsed<Extra, P...>() && ...),
                  "an extra argument matches no constructor parameter of the class's `Inject` list");
    // Braced initialisation resolves the parameters left to right.
    std::tuple<P...> arguments{Produce<P>(extras)...};
    // Moving the tuple moves by-value arguments into the constructor, while lvalue references stay
    // references to the same objects.
    return std::apply([](auto&&... values) { return std::make_shared<T>(std::forward<decltype(values)>(values)...); },
                      std::move(arguments));
}

template <class T, class... Extra> std::shared_ptr<T> Container::Instantiate(Extra&&... extra)
{
    ThrowIfDisposed();
    // Holds references to the extras as lvalues, so by-value parameters copy them and the values
    // stored by WithArguments keep their contents.
    std::tuple<Extra&...> extras(extra...);
    std::shared_ptr<T> object;
    if constexpr (Detail::HasInject<T>)
    {
        object = Make<T>(static_cast<typename T::Inject*>(nullptr), extras);
    }
    else
    {
        // Without an Inject list the extras are the constructor's arguments.
        object = Make<T>(static_cast<Ctor<std::decay_t<Extra>...>*>(nullptr), extras);
    }
    InjectMethods(*object);
    return object;
}

// Nothing records that an object was injected, so a second call runs its Construct chain again.
template <class T> void Container::Inject(T& object)
{
    ThrowIfDisposed();
    InjectMethods(object);
}

template <class C, class T, class... P> void Container::CallConstruct(T& object, void (C::*method)(P...))
{
    std::tuple<> noExtras;
    // Every argument is resolved before the call, so a missing binding throws without Construct
    // having started.
    std::tuple<P...> arguments{Produce<P>(noExtras)...};
    std::apply([&](auto&&... values) { (static_cast<C&>(object).*method)(std::forward<decltype(values)>(values)...); },
               std::move(arguments));
}

template <class T> void Container::InjectMethods(T& object)
{
    // The base's Construct runs before the class's own.
    constexpr bool hasBase = []
    {
        if constexpr (Detail::HasInjectBase<T>)
        {
            // A class inherits its base's InjectBase alias. If B names itself, a derived D sees B
            // and recurses into it, and there the is_same test ends the recursion, since
            // is_base_of is true for a class and itself.
            return !std::is_same_v<typename T::InjectBase, T> && std::is_base_of_v<typename T::InjectBase, T>;
        }
        else
        {
            return false;
        }
    }();
    if constexpr (hasBase)
    {
        InjectMethods<typename T::InjectBase>(object);
    }
    if constexpr (Detail::HasConstruct<T>)
    {
        using Declaring = typename Detail::MemberClass<decltype(&T::Construct)>::Type;
        if constexpr (hasBase)
        {
            // An inherited Construct has its declaring class in its pointer type. If D only
            // inherits B::Construct and InjectBase is B, the recursion has already called it, and
            // calling it here would run it twice.
            if constexpr (!std::is_base_of_v<Declaring, typename T::InjectBase>)
            {
                CallConstruct(object, &T::Construct);
            }
        }
        else
        {
            CallConstruct(object, &T::Construct);
        }
    }
}

template <class T, class... Args> T& Container::AddComponent(GameObject& object, Args&&... args)
{
    ThrowIfDisposed();
    // The arguments are passed on as given, not filled from bindings; the container's own values
    // reach the component through Construct.
    return object.AddComponentWith<T>([this](T& component) { InjectMethods(component); }, std::forward<Args>(args)...);
}
} // namespace Engine::DI
