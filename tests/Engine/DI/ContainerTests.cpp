/*
 * Exercises the dependency injection container with small fake types: when instances are made,
 * which binding a lookup finds, how constructor and hook parameters are filled, and which failures
 * throw. The fakes leave traces such as a creation count, a greeting or a list of calls, and the
 * tests read those traces to tell which object was used. The fixture binds the shared counter on a
 * root container and disposes that root afterwards, while the project container test manages
 * static state of its own. Type names and the type registry are tested at the end.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/DI/Container.h"
#include "engine/DI/TypeNames.h"
#include "engine/DI/TypeRegistry.h"

namespace Engine::DI::Tests
{
namespace
{
class IGreeter
{
public:
    virtual ~IGreeter() = default;
    [[nodiscard]] virtual std::string Greet() const = 0;
};

class ICounter
{
public:
    virtual ~ICounter() = default;
    virtual int Next() = 0;
};

// Bound by the fixture, so each Greeter made under the same root adds to one count.
struct Stats
{
    int Created = 0;
};

// Reachable through two interfaces, which lets a test check that one binding shares one object
// between them. Inject lists the constructor's parameters, and Interfaces lists what
// BindInterfacesTo exposes.
class Greeter : public IGreeter, public ICounter
{
public:
    using Inject = Ctor<std::shared_ptr<Stats>>;
    using Interfaces = DI::Interfaces<IGreeter, ICounter>;

    // The count goes up through the member because the parameter is empty once it has been moved
    // from.
    explicit Greeter(std::shared_ptr<Stats> stats) : _stats(std::move(stats)) { ++_stats->Created; }
    [[nodiscard]] std::string Greet() const override { return "hello"; }
    int Next() override { return ++_count; }

private:
    std::shared_ptr<Stats> _stats;
    int _count = 0;
};

// Has no Inject list; its text is passed in by the caller or by WithArguments, so several bindings
// of the same type can be told apart by their greeting.
class Named : public IGreeter
{
public:
    explicit Named(std::string name) : _name(std::move(name)) {}
    [[nodiscard]] std::string Greet() const override { return _name; }

private:
    std::string _name;
};

// Mixes every kind of parameter: an extra by type, a reference, a list and the container itself.
class Consumer
{
public:
    using Inject = Ctor<int, IGreeter&, std::vector<std::shared_ptr<IGreeter>>, Container&>;
    Consumer(int value, IGreeter& greeter, std::vector<std::shared_ptr<IGreeter>> all, Container& container)
        : Value(value), First(greeter.Greet()), All(std::move(all)), Owner(&container)
    {
    }
    int Value;
    // Copies the greeting during construction, which records whose binding filled the reference
    // parameter.
    std::string First;
    std::vector<std::shared_ptr<IGreeter>> All;
    Container* Owner;
};

class Base
{
public:
    void Construct(std::shared_ptr<Stats> stats) { Calls.push_back("base:" + std::to_string(stats->Created)); }
    std::vector<std::string> Calls;
};

// InjectBase makes injection run the hook in Base before this one. The two Construct methods are
// not virtual and this one hides the other, so a plain call on a Derived would reach only this
// one.
class Derived : public Base
{
public:
    using InjectBase = Base;
    void Construct(IGreeter& greeter) { Calls.push_back("derived:" + greeter.Greet()); }
};

// Depends on an interface that the fixture leaves unbound, so building it fails unless a test
// binds ICounter.
class NeedsMissing
{
public:
    using Inject = Ctor<std::shared_ptr<ICounter>>;
    explicit NeedsMissing(std::shared_ptr<ICounter> counter) : Counter(std::move(counter)) {}
    std::shared_ptr<ICounter> Counter;
};

// Declared ahead so that LoopPartner can name it. Each of the two constructors needs the other
// type, so neither object can be completed first.
class Loop;
class LoopPartner
{
public:
    using Inject = Ctor<std::shared_ptr<Loop>>;
    explicit LoopPartner(std::shared_ptr<Loop> /*loop*/) {}
};
class Loop
{
public:
    using Inject = Ctor<std::shared_ptr<LoopPartner>>;
    explicit Loop(std::shared_ptr<LoopPartner> /*partner*/) {}
};
} // namespace

class ContainerTests : public ::testing::Test
{
protected:
    void SetUp() override { Root->Bind<Stats>(); }
    // Sub containers live until their parent is disposed.
    void TearDown() override { Root->Dispose(); }
    std::shared_ptr<Container> Root = std::make_shared<Container>(nullptr, "Root");
};

TEST_F(ContainerTests, LazyBindingIsCreatedOnFirstRequestAndNonLazyAtOnce)
{
    auto stats = Root->Resolve<Stats>();
    Root->Bind<Greeter>();
    EXPECT_EQ(stats->Created, 0);
    // Both requests give the same object, so the count goes from 0 to 1 and not to 2.
    EXPECT_EQ(Root->Resolve<Greeter>(), Root->Resolve<Greeter>());
    EXPECT_EQ(stats->Created, 1);

    auto child = Root->CreateChild("Child");
    // No request follows, yet the count reaches 2. The child has no Stats binding, so the new
    // Greeter adds to the one in the root.
    child->BindInterfacesTo<Greeter>().NonLazy();
    EXPECT_EQ(stats->Created, 2);
}

TEST_F(ContainerTests, NonLazyInsideAnInstallWaitsForItsEnd)
{
    auto stats = Root->Resolve<Stats>();
    Root->BeginInstall();
    Root->Bind<Greeter>().NonLazy();
    // Outside an install NonLazy creates at once; here the binding exists but its object is held
    // back until EndInstall.
    EXPECT_EQ(stats->Created, 0);
    Root->EndInstall();
    EXPECT_EQ(stats->Created, 1);
}

TEST_F(ContainerTests, InterfacesOfOneBindingShareTheInstanceAndSelfIsOptional)
{
    Root->BindInterfacesTo<Greeter>();
    auto greeter = Root->Resolve<IGreeter>();
    auto counter = Root->Resolve<ICounter>();
    // The two interfaces are separate base subobjects with different addresses, so both pointers
    // are cast to the concrete type before they are compared.
    EXPECT_EQ(dynamic_cast<Greeter*>(greeter.get()), dynamic_cast<Greeter*>(counter.get()));
    EXPECT_FALSE(Root->HasBinding<Greeter>());

    auto child = Root->CreateChild();
    child->BindInterfacesAndSelfTo<Greeter>();
    EXPECT_EQ(child->Resolve<Greeter>().get(), dynamic_cast<Greeter*>(child->Resolve<ICounter>().get()));
    // One Greeter for the root's binding and one for the child's, however many times and through
    // whichever interface they were requested.
    EXPECT_EQ(Root->Resolve<Stats>()->Created, 2);
}

TEST_F(ContainerTests, LookupGoesUpAndResolveAllListsLocalBindingsFirst)
{
    Root->Bind<Named>().As<IGreeter>().WithArguments(std::string("root-a"));
    Root->Bind<Named>().As<IGreeter>().WithArguments(std::string("root-b"));
    auto child = Root->CreateChild();
    child->Bind<Named>().As<IGreeter>().WithArguments(std::string("child"));

    std::vector<std::string> names;
    for (const auto& greeter : child->ResolveAll<IGreeter>())
    {
        names.push_back(greeter->Greet());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"child", "root-a", "root-b"}));
    // A single lookup stops at the nearest container that has a match, so the child's one binding
    // hides the two above it. Asked directly, the root has two candidates and throws instead of
    // picking one, while ResolveAll with no match gives an empty list.
    EXPECT_EQ(child->Resolve<IGreeter>()->Greet(), "child");
    EXPECT_TRUE(child->ResolveAll<ICounter>().empty());
    EXPECT_THROW((void)Root->Resolve<IGreeter>(), ResolveError);
}

TEST_F(ContainerTests, DependenciesResolveInTheContainerHoldingTheBinding)
{
    Root->Bind<Named>().As<IGreeter>().WithArguments(std::string("root"));
    Root->Bind<Consumer>().WithArguments(7);
    auto child = Root->CreateChild();
    child->Bind<Named>().As<IGreeter>().WithArguments(std::string("child"));

    auto consumer = child->Resolve<Consumer>();
    // The request starts in the child, but the Consumer binding lives in the root, so its
    // parameters come from there and the child's greeter is not used.
    EXPECT_EQ(consumer->First, "root");
    EXPECT_EQ(consumer->Owner, Root.get());
    EXPECT_EQ(consumer->Value, 7);
}

TEST_F(ContainerTests, InstantiateMakesANewObjectPerCallWithExtrasByType)
{
    Root->Bind<Named>().As<IGreeter>().WithArguments(std::string("only"));
    // Consumer is not bound here. The int is matched to the constructor parameter of that type,
    // and the others come from the container.
    auto first = Root->Instantiate<Consumer>(1);
    auto second = Root->Instantiate<Consumer>(2);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Value, 1);
    EXPECT_EQ(second->Value, 2);
    ASSERT_EQ(second->All.size(), 1u);
    EXPECT_EQ(second->All[0]->Greet(), "only");
}

TEST_F(ContainerTests, FromInstanceHandsOutThatObject)
{
    auto named = std::make_shared<Named>("given");
    Root->Bind<Named>().As<IGreeter>().FromInstance(named);
    EXPECT_EQ(Root->Resolve<IGreeter>().get(), named.get());
    // The concrete type resolves as well, although As names only the interface.
    EXPECT_EQ(Root->Resolve<Named>(), named);
}

TEST_F(ContainerTests, ConstructRunsTheBaseHookFirst)
{
    Root->Bind<Named>().As<IGreeter>().WithArguments(std::string("hi"));
    Derived target;
    // Injects into an object that the caller owns, here on the stack. The base line ends in 0
    // because Stats exists but no Greeter has been made.
    Root->Inject(target);
    EXPECT_EQ(target.Calls, (std::vector<std::string>{"base:0", "derived:hi"}));

    auto made = Root->Instantiate<Derived>();
    EXPECT_EQ(made->Calls.size(), 2u);
}

TEST_F(ContainerTests, FailuresNameTheType)
{
    try
    {
        (void)Root->Instantiate<NeedsMissing>();
        FAIL() << "expected a resolve error";
    }
    catch (const ResolveError& error)
    {
        // The message names the missing dependency, not the type that asked for it.
        EXPECT_STREQ(error.what(), "No binding found for Engine::DI::Tests::(anonymous namespace)::ICounter.");
    }
    Root->Bind<Loop>();
    Root->Bind<LoopPartner>();
    // A cycle ends in an error instead of endless recursion, and TryResolve reports a missing
    // binding as null instead of throwing.
    EXPECT_THROW((void)Root->Resolve<Loop>(), ResolveError);
    EXPECT_EQ(Root->TryResolve<ICounter>(), nullptr);
}

TEST_F(ContainerTests, UnbindAllowsARebind)
{
    Root->Bind<Named>().As<IGreeter>().WithArguments(std::string("empty"));
    // Without this the second binding would stand beside the first, and the single lookup below
    // would throw for having two candidates.
    Root->Unbind<IGreeter>();
    Root->Bind<Named>().As<IGreeter>().WithArguments(std::string("saved"));
    EXPECT_EQ(Root->Resolve<IGreeter>()->Greet(), "saved");
}

TEST_F(ContainerTests, NothingResolvesFromADisposedContainerOrItsChildren)
{
    auto child = Root->CreateChild("Scene");
    auto stats = Root->Resolve<Stats>();
    // The fixture disposes the root again in TearDown, so a second Dispose has to be harmless.
    Root->Dispose();
    EXPECT_THROW((void)Root->Resolve<Stats>(), ResolveError);
    EXPECT_THROW((void)child->Resolve<Stats>(), ResolveError);
    EXPECT_THROW(Root->Bind<Stats>(), ResolveError);
    // The container has let go of its own reference, so only the local pointer still keeps the
    // object alive.
    EXPECT_EQ(stats.use_count(), 1);
}

TEST_F(ContainerTests, SubContainerBindingResolvesFromItsOwnChild)
{
    // The callback fills a separate container from which the greeter is resolved. The inner Named
    // binding stays there and does not show up in the root.
    Root->Bind<IGreeter>().FromSubContainerResolve(
        [](Container& sub) { sub.Bind<Named>().As<IGreeter>().WithArguments(std::string("inner")); });
    EXPECT_EQ(Root->Resolve<IGreeter>()->Greet(), "inner");
    EXPECT_FALSE(Root->HasBinding<Named>());
}

TEST_F(ContainerTests, CreatorMakesThroughTheContainerThatRunsIt)
{
    Creator creator = MakeCreator<Greeter>();
    // The cast is unchecked, so its type must be the one given to MakeCreator.
    auto made = std::static_pointer_cast<Greeter>(creator(*Root));
    EXPECT_EQ(made->Greet(), "hello");
    EXPECT_EQ(Root->Resolve<Stats>()->Created, 1);
}

TEST_F(ContainerTests, ProjectContainerIsMadeOnceWithItsSetup)
{
    int setups = 0;
    Container::SetProjectSetup([&](Container& project) { ++setups, project.Bind<Stats>().NonLazy(); });
    // The project container is static, so one left over from earlier use is dropped first;
    // otherwise the new setup might not run.
    Container::ResetProject();
    Container& first = Container::Project();
    Container& second = Container::Project();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(setups, 1);
    EXPECT_TRUE(first.HasBinding<Stats>());
    // The setup captures a local by reference, so it is removed before the test returns and cannot
    // run later on a dead variable.
    Container::SetProjectSetup(nullptr);
    Container::ResetProject();
}

namespace
{
struct Plain
{
};
} // namespace

TEST(TypeNamesTests, ReadableQualifiedShortAndComposedNames)
{
    struct Case
    {
        std::string Actual;
        std::string Expected;
    };
    // Const and reference are dropped from a name. Unqualified cuts only the outer qualifier, so
    // A::B<C::D> becomes B<C::D> with its argument intact.
    const Case cases[] = {
        {TypeName<ResolveError>(), "Engine::DI::ResolveError"},
        {ShortTypeName<ResolveError>(), "ResolveError"},
        {TypeName<std::vector<ResolveError>>(), "std::vector<Engine::DI::ResolveError>"},
        {TypeName<std::string>(), "std::string"},
        {TypeName<const int&>(), "int"},
        {TypeNames::Unqualified("A::B<C::D>"), "B<C::D>"},
        {TypeNames::Composed("List", "Foo"), "List<Foo>"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.Actual, c.Expected);
    }
    Named named("x");
    const IGreeter& asInterface = named;
    // Seen through the interface, the object still reports its dynamic type.
    EXPECT_EQ(TypeNames::Unqualified(RuntimeTypeName(asInterface)), "Named");
}

TEST(TypeRegistryTests, OnlyRegisteredNamesReachAType)
{
    TypeRegistry registry;
    registry.RegisterWithCreator<Plain>([](Container&) { return std::make_shared<Plain>(); }, "Plain");
    ASSERT_NE(registry.Find("Plain"), nullptr);
    EXPECT_EQ(registry.Find("Plain")->Type, std::type_index(typeid(Plain)));
    Container container;
    EXPECT_NE(registry.Find("Plain")->Create(container), nullptr);
    // A real type with a readable name is still not found, because lookup covers registered types
    // alone.
    EXPECT_EQ(registry.Find("Engine::DI::ResolveError"), nullptr);
    EXPECT_EQ(registry.Find(typeid(int)), nullptr);
}
} // namespace Engine::DI::Tests
