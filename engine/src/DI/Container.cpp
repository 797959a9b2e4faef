/*
 * Resolves shared instances by type through a chain of containers that ends at a lazily built
 * project container. A contract ties a type to a binding, and the binding makes its instance on
 * first use and keeps it. Lookup starts at the container asked and walks up the parents, but the
 * instance is made and kept by the container that owns the contract. Non-lazy bindings added
 * between BeginInstall and EndInstall wait until the install ends. Disposal is final: lookups that
 * reach a disposed container throw ResolveError.
 */
#include "engine/DI/Container.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Core/GameObject.h"
#include "engine/DI/IInjectable.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Engine::DI
{
namespace
{
// A function-local static is built on first use, so other static initializers can ask for the
// project container without depending on initialization order. The reference lets ResetProject
// empty the slot.
std::shared_ptr<Container>& ProjectSlot()
{
    static std::shared_ptr<Container> project;
    return project;
}

std::function<void(Container&)>& ProjectSetup()
{
    static std::function<void(Container&)> setup;
    return setup;
}

// Clears a binding's in-progress flag however its creation ends.
struct ResolvingGuard
{
    explicit ResolvingGuard(Detail::Binding& binding) : Target(binding) { Target.Resolving = true; }
    ~ResolvingGuard() { Target.Resolving = false; }
    // Not copyable, because the destructor of a copy would clear the flag while the creation is
    // still going on.
    ResolvingGuard(const ResolvingGuard&) = delete;
    ResolvingGuard& operator=(const ResolvingGuard&) = delete;
    Detail::Binding& Target;
};
} // namespace

Container::Container(std::shared_ptr<Container> parent, std::string name)
    : _parent(std::move(parent)), _name(std::move(name))
{
}

Container::~Container() = default;

Container& Container::Project()
{
    return *ProjectShared();
}

std::shared_ptr<Container> Container::ProjectShared()
{
    auto& slot = ProjectSlot();
    if (!slot)
    {
        // The slot is filled before the setup runs, so a setup that calls Project() gets this same
        // container instead of starting a second creation.
        slot = std::make_shared<Container>(nullptr, "Project");
        if (ProjectSetup())
        {
            slot->BeginInstall();
            ProjectSetup()(*slot);
            slot->EndInstall();
        }
    }
    return slot;
}

// Takes effect when the project container is next created; one that already exists is left as it
// is. ResetProject keeps the stored setup, so a rebuilt container runs it again.
void Container::SetProjectSetup(std::function<void(Container&)> setup)
{
    ProjectSetup() = std::move(setup);
}

void Container::ResetProject()
{
    // Moving empties the slot, so the next ProjectShared call builds a fresh container. Children
    // still holding the old one get a ResolveError once a lookup walks up to it.
    auto project = std::move(ProjectSlot());
    if (project)
    {
        project->Dispose();
    }
}

// The child holds its parent strongly, while the parent keeps no record of the child. This
// container must itself be owned by a shared_ptr, or shared_from_this throws.
std::shared_ptr<Container> Container::CreateChild(std::string name)
{
    ThrowIfDisposed();
    return std::make_shared<Container>(shared_from_this(), std::move(name));
}

void Container::ThrowIfDisposed() const
{
    if (_disposed)
    {
        throw ResolveError(fmt::format("The container {} has been disposed.", _name.empty() ? "(unnamed)" : _name));
    }
}

// The nearest container with a matching contract wins, so a child's binding hides its parent's.
// The returned entry points into that container's contract list and goes stale when the list
// changes.
Container::Found Container::FindContract(std::type_index type, bool walkUp) const
{
    for (const Container* container = this; container; container = walkUp ? container->_parent.get() : nullptr)
    {
        container->ThrowIfDisposed();
        for (const auto& contract : container->_contracts)
        {
            if (contract.Type == type)
            {
                return {&contract, const_cast<Container*>(container)};
            }
        }
    }
    return {};
}

// Returns the cached instance or creates it once. The cache is tested before the Resolving flag,
// so a request made during creation succeeds if an instance has already been set. If Create
// returns null, nothing is cached and the next request calls it again.
std::shared_ptr<void> Container::InstanceOf(Detail::Binding& binding, Container& owner)
{
    if (binding.Instance)
    {
        return binding.Instance;
    }
    if (binding.Resolving)
    {
        throw ResolveError(fmt::format("Circular dependency while creating {}.", binding.ConcreteName));
    }
    // Clears the flag on an exception too, so a failed creation can be tried again instead of
    // being reported as a cycle.
    ResolvingGuard guard(binding);
    auto instance = binding.Create(owner);
    // A cycle through a lazy getter may have set it meanwhile; the first instance wins.
    if (!binding.Instance)
    {
        binding.Instance = std::move(instance);
    }
    return binding.Instance;
}

// With required false, only a missing contract gives null; duplicate bindings and cycles still
// throw.
std::shared_ptr<void> Container::ResolveErased(std::type_index type, const std::string& typeName, bool required)
{
    auto found = FindContract(type, true);
    if (!found.ContractEntry)
    {
        if (!required)
        {
            return nullptr;
        }
        throw ResolveError(fmt::format("No binding found for {}.", typeName));
    }
    const auto& contracts = found.Owner->_contracts;
    // Duplicates are counted only in the container where the search stopped: one contract in a
    // child resolves even if its parent has two for the same type.
    auto count = std::count_if(contracts.begin(), contracts.end(), [&](const auto& c) { return c.Type == type; });
    if (count > 1)
    {
        throw ResolveError(fmt::format("Found {} bindings for {} where one was expected.", count, typeName));
    }
    // Copies: creating the instance may add bindings and move the contract list.
    auto target = found.ContractEntry->Target;
    auto cast = found.ContractEntry->Cast;
    return cast(found.Owner->InstanceOf(*target, *found.Owner));
}

// Nothing is hidden here: matches come from this container first, then from each parent, in the
// order they were added. No match gives an empty list.
std::vector<std::shared_ptr<void>> Container::ResolveAllErased(std::type_index type)
{
    std::vector<std::shared_ptr<void>> result;
    for (Container* container = this; container; container = container->_parent.get())
    {
        container->ThrowIfDisposed();
        // Copied before any instance is made, because a creation may add contracts and invalidate
        // the iteration.
        std::vector<Detail::Contract> matches;
        for (const auto& contract : container->_contracts)
        {
            if (contract.Type == type)
            {
                matches.push_back(contract);
            }
        }
        for (auto& match : matches)
        {
            result.push_back(match.Cast(container->InstanceOf(*match.Target, *container)));
        }
    }
    return result;
}

// This list only settles ownership and release order; lookups go through the contracts.
void Container::AddBinding(const std::shared_ptr<Detail::Binding>& binding)
{
    _bindings.push_back(binding);
}

void Container::AddContract(Detail::Contract contract)
{
    ThrowIfDisposed();
    _contracts.push_back(std::move(contract));
}

void Container::MakeNonLazy(const std::shared_ptr<Detail::Binding>& binding)
{
    ThrowIfDisposed();
    if (_installing)
    {
        // Waiting lets the instance depend on bindings that are added later in the same install.
        _pendingNonLazy.push_back(binding);
        return;
    }
    InstanceOf(*binding, *this);
}

// Removes only this container's contracts. The binding stays in _bindings, so an instance already
// made lives on until Dispose.
void Container::UnbindType(std::type_index type)
{
    ThrowIfDisposed();
    std::erase_if(_contracts, [&](const auto& contract) { return contract.Type == type; });
}

void Container::BeginInstall()
{
    ThrowIfDisposed();
    _installing = true;
}

void Container::EndInstall()
{
    // Cleared before the loop, so a MakeNonLazy call made by one of these creations creates its
    // instance at once instead of queueing it.
    _installing = false;
    auto pending = std::move(_pendingNonLazy);
    _pendingNonLazy.clear();
    for (auto& binding : pending)
    {
        InstanceOf(*binding, *this);
    }
}

void Container::Dispose()
{
    if (_disposed)
    {
        return;
    }
    _disposed = true;
    // Moved out first so that destructors running now see a container that is already disposed.
    auto contracts = std::move(_contracts);
    auto bindings = std::move(_bindings);
    auto pending = std::move(_pendingNonLazy);
    _contracts.clear();
    _bindings.clear();
    _pendingNonLazy.clear();
    // Contracts refer to bindings, so they go first and leave the release order to the loop below.
    contracts.clear();
    // Later bindings may hold earlier ones: release newest first.
    while (!bindings.empty())
    {
        bindings.pop_back();
    }
}

void Container::InjectGameObject(GameObject& root)
{
    ThrowIfDisposed();
    // Collected first: an injection may add or destroy objects of the tree.
    std::vector<std::shared_ptr<Component>> targets;
    root.VisitSubtreeInPlace(true,
                             [&](const GameObject& object)
                             {
                                 for (const auto& component : object.Components())
                                 {
                                     if (dynamic_cast<IInjectable*>(component.get()))
                                     {
                                         targets.push_back(component);
                                     }
                                 }
                                 return true;
                             });
    for (auto& target : targets)
    {
        // An earlier injection may have destroyed this component; the shared pointer keeps its
        // memory valid for the test.
        if (target->IsAlive())
        {
            dynamic_cast<IInjectable&>(*target).InjectFrom(*this);
        }
    }
}

GameObject& Container::InstantiateTemplate(const ObjectTemplate& objectTemplate, Transform* parent)
{
    ThrowIfDisposed();
    TemplateOptions options;
    options.Parent = parent;
    return InstantiateTemplate(objectTemplate, options);
}

GameObject& Container::InstantiateTemplate(const ObjectTemplate& objectTemplate, const TemplateOptions& options)
{
    ThrowIfDisposed();
    return objectTemplate.Instantiate(options, this);
}
} // namespace Engine::DI
