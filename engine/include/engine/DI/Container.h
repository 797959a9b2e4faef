#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/DI/Ctor.h"
#include "engine/DI/IInjectable.h"
#include "engine/DI/ResolveError.h"
#include "engine/DI/TypeNames.h"

namespace Engine
{
class GameObject;
class ObjectTemplate;
class Transform;
struct TemplateOptions;
} // namespace Engine

namespace Engine::DI
{
class Container;
template <class T> class BindingBuilder;

// Makes an object through a container, type-erased: the core of a template front end such as Create<TState>().
using Creator = std::function<std::shared_ptr<void>(Container&)>;

namespace Detail
{
// One object and how to make it; shared by the contracts it is bound as.
struct Binding
{
    std::string ConcreteName;
    std::function<std::shared_ptr<void>(Container&)> Create;
    std::shared_ptr<void> Instance;
    std::shared_ptr<void> KeepAlive;
    bool Resolving = false;
};

// A type the binding answers for, with the pointer adjustment from the concrete object to that type.
struct Contract
{
    std::type_index Type;
    std::shared_ptr<Binding> Target;
    std::shared_ptr<void> (*Cast)(const std::shared_ptr<void>&);
};

template <class TConcrete, class TContract> std::shared_ptr<void> CastTo(const std::shared_ptr<void>& concrete)
{
    auto typed = std::static_pointer_cast<TConcrete>(concrete);
    return std::shared_ptr<void>(typed, static_cast<TContract*>(typed.get()));
}

template <class T> struct IsSharedPtr : std::false_type
{
};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type
{
    using Element = T;
};
template <class T> struct IsSharedList : std::false_type
{
};
template <class T> struct IsSharedList<std::vector<std::shared_ptr<T>>> : std::true_type
{
    using Element = T;
};

template <class T> struct MemberClass;
template <class C, class R, class... P> struct MemberClass<R (C::*)(P...)>
{
    using Type = C;
};

template <class T>
concept HasInject = requires
{
    typename T::Inject;
};
template <class T>
concept HasInterfaces = requires
{
    typename T::Interfaces;
};
template <class T>
concept HasConstruct = requires
{
    &T::Construct;
};
template <class T>
concept HasInjectBase = requires
{
    typename T::InjectBase;
};

// Index of the first extra argument whose type is the parameter's, or the count when none is.
template <class P, class... E> constexpr size_t FindExtra()
{
    constexpr bool matches[] = {std::is_same_v<std::decay_t<E>, std::decay_t<P>>..., false};
    for (size_t i = 0; i < sizeof...(E); ++i)
    {
        if (matches[i])
        {
            return i;
        }
    }
    return sizeof...(E);
}
template <class E, class... P> constexpr bool ExtraIsUsed()
{
    return (std::is_same_v<std::decay_t<E>, std::decay_t<P>> || ...);
}
} // namespace Detail

// A dependency-injection container. Lookups go to the local bindings first, then up the parent chain. Every
// binding holds one instance, made on first request (lazy) or at once (NonLazy; during a scene context's install,
// when the install ends). A container is disposed with its scene, and nothing resolves from it afterwards.
class Container : public std::enable_shared_from_this<Container>
{
public:
    explicit Container(std::shared_ptr<Container> parent = nullptr, std::string name = "");
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    // The project container: made on first use (running the project setup), lives for the run.
    [[nodiscard]] static Container& Project();
    [[nodiscard]] static std::shared_ptr<Container> ProjectShared();
    // What runs once on the project container when it is made (the project-wide installers).
    static void SetProjectSetup(std::function<void(Container&)> setup);
    // Drops the project container (tests, and the end of the run).
    static void ResetProject();

    // A child whose lookups fall back to this container.
    [[nodiscard]] std::shared_ptr<Container> CreateChild(std::string name = "");
    [[nodiscard]] Container* Parent() const { return _parent.get(); }
    [[nodiscard]] const std::string& Name() const { return _name; }

    // Binds T as itself; add contracts with As<I...>(), the source with FromInstance/WithArguments/FromMethod.
    template <class T> BindingBuilder<T> Bind();
    // Binds T as every contract its `Interfaces` list names, not as itself.
    template <class T> BindingBuilder<T> BindInterfacesTo();
    // Binds T as every contract its `Interfaces` list names and as itself.
    template <class T> BindingBuilder<T> BindInterfacesAndSelfTo();
    // Removes the local bindings of a contract (so that it can be bound anew).
    template <class T> void Unbind() { UnbindType(typeid(T)); }

    // The single binding of T, looked up locally and then in the parents; throws ResolveError when there is none
    // or when the nearest container holding one holds several.
    template <class T> [[nodiscard]] std::shared_ptr<T> Resolve();
    // As Resolve, but nullptr when nothing is bound.
    template <class T> [[nodiscard]] std::shared_ptr<T> TryResolve();
    // Every binding of T: local ones in binding order, then the parent's; an empty list is fine.
    template <class T> [[nodiscard]] std::vector<std::shared_ptr<T>> ResolveAll();
    template <class T> [[nodiscard]] bool HasBinding() const
    {
        return FindContract(typeid(T), true).ContractEntry != nullptr;
    }
    template <class T> [[nodiscard]] bool HasLocalBinding() const
    {
        return FindContract(typeid(T), false).ContractEntry != nullptr;
    }

    // A new T per call, its constructor filled from the extras (matched by type) and the container, then its
    // Construct(...) chain called.
    template <class T, class... Extra> [[nodiscard]] std::shared_ptr<T> Instantiate(Extra&&... extra);
    // Calls the Construct(...) chain of an existing object, bases first.
    template <class T> void Inject(T& object);
    // Injects every injectable component of an object and its descendants, inactive ones included.
    void InjectGameObject(GameObject& root);
    // Adds a component injected before its creation hooks run.
    template <class T, class... Args> T& AddComponent(GameObject& object, Args&&... args);
    // A copy of a template injected from this container before its creation hooks run.
    GameObject& InstantiateTemplate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr);
    // As above, with a parent, a scene or a world pose.
    GameObject& InstantiateTemplate(const ObjectTemplate& objectTemplate, const TemplateOptions& options);

    // Scene contexts bracket their installers with these: NonLazy bindings made in between are created at End.
    void BeginInstall();
    void EndInstall();
    [[nodiscard]] bool IsInstalling() const { return _installing; }

    // Drops every binding; later lookups through this container fail.
    void Dispose();
    [[nodiscard]] bool IsDisposed() const { return _disposed; }

    // Type-erased core (the template operations above use it).
    struct Found
    {
        const Detail::Contract* ContractEntry = nullptr;
        Container* Owner = nullptr;
    };
    [[nodiscard]] std::shared_ptr<void> ResolveErased(std::type_index type, const std::string& typeName, bool required);
    [[nodiscard]] std::vector<std::shared_ptr<void>> ResolveAllErased(std::type_index type);
    void AddBinding(const std::shared_ptr<Detail::Binding>& binding);
    void AddContract(Detail::Contract contract);
    void MakeNonLazy(const std::shared_ptr<Detail::Binding>& binding);

private:
    template <class P, class Tuple> decltype(auto) Produce(Tuple& extras);
    template <class T> void InjectMethods(T& object);
    template <class C, class T, class... P> void CallConstruct(T& object, void (C::*method)(P...));
    template <class T, class... P, class... Extra> std::shared_ptr<T> Make(Ctor<P...>*, std::tuple<Extra...>& extras);

    void ThrowIfDisposed() const;
    [[nodiscard]] Found FindContract(std::type_index type, bool walkUp) const;
    std::shared_ptr<void> InstanceOf(Detail::Binding& binding, Container& owner);
    void UnbindType(std::type_index type);

    std::shared_ptr<Container> _parent;
    std::string _name;
    std::vector<std::shared_ptr<Detail::Binding>> _bindings;
    std::vector<Detail::Contract> _contracts;
    std::vector<std::shared_ptr<Detail::Binding>> _pendingNonLazy;
    bool _installing = false;
    bool _disposed = false;
};

// The creator of a new T through whichever container runs it.
template <class T> [[nodiscard]] Creator MakeCreator()
{
    return [](Container& container) -> std::shared_ptr<void> { return container.Instantiate<T>(); };
}

// Configures one binding; every call takes effect at once. Call NonLazy() last.
template <class T> class BindingBuilder
{
public:
    BindingBuilder(Container& container, std::shared_ptr<Detail::Binding> binding)
        : _container(container), _binding(std::move(binding))
    {
    }

    // Also answers for each of these contracts (T or its bases).
    template <class... TContracts> BindingBuilder& As()
    {
        (AddContractOf<TContracts>(), ...);
        return *this;
    }
    BindingBuilder& AsSelf() { return As<T>(); }
    // Hands out an existing object.
    BindingBuilder& FromInstance(std::shared_ptr<T> instance)
    {
        if (!instance)
        {
            throw ResolveError("A binding of " + TypeName<T>() + " was given no instance.");
        }
        _binding->Instance = std::move(instance);
        return *this;
    }
    // Hands out an object owned elsewhere (an engine object is held through its own block).
    BindingBuilder& FromInstance(T& instance)
    {
        if constexpr (requires { instance.weak_from_this().lock(); })
        {
            if (auto block = instance.weak_from_this().lock())
            {
                return FromInstance(std::shared_ptr<T>(block, &instance));
            }
        }
        return FromInstance(std::shared_ptr<T>(std::shared_ptr<T>(), &instance));
    }
    // Makes the instance with these constructor arguments, the rest coming from the container.
    template <class... Extra> BindingBuilder& WithArguments(Extra&&... extra)
    {
        auto extras = std::make_shared<std::tuple<std::decay_t<Extra>...>>(std::forward<Extra>(extra)...);
        _binding->Create = [extras](Container& owner) -> std::shared_ptr<void>
        { return std::apply([&](auto&... values) { return owner.template Instantiate<T>(values...); }, *extras); };
        return *this;
    }
    // Makes the instance by a function of the container that holds the binding.
    BindingBuilder& FromMethod(std::function<std::shared_ptr<T>(Container&)> make)
    {
        _binding->Create = [make = std::move(make)](Container& owner) -> std::shared_ptr<void> { return make(owner); };
        return *this;
    }
    // Resolves the instance from a child container that the installer fills; the child lives with the binding.
    BindingBuilder& FromSubContainerResolve(std::function<void(Container&)> install)
    {
        auto binding = _binding.get();
        _binding->Create = [install = std::move(install), binding](Container& owner) -> std::shared_ptr<void>
        {
            auto child = owner.CreateChild(owner.Name() + "/" + TypeName<T>());
            install(*child);
            binding->KeepAlive = child;
            return child->template Resolve<T>();
        };
        return *this;
    }
    // Creates the instance now (or at the end of the running install).
    BindingBuilder& NonLazy()
    {
        _container.MakeNonLazy(_binding);
        return *this;
    }

private:
    template <class TContract> void AddContractOf()
    {
        static_assert(std::is_base_of_v<TContract, T> || std::is_same_v<TContract, T>,
                      "a binding answers only for its type or one of its bases");
        _container.AddContract(Detail::Contract{typeid(TContract), _binding, &Detail::CastTo<T, TContract>});
    }

    Container& _container;
    std::shared_ptr<Detail::Binding> _binding;
};
} // namespace Engine::DI

#include "engine/DI/ContainerImpl.h"
