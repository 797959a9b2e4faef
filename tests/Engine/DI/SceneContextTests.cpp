/*
 * Checks the order in which a scene context installs bindings, injects components and lets their
 * creation hooks run. Installers, callbacks and probes write to one shared journal, so a test
 * reads the whole sequence from a single list. RegisterScene stores a builder, Load steps the
 * runtime until the scene is ready, and an on-demand context then waits for the test to call Run.
 * The last test leaves scene contexts out and instantiates a template straight from a container.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "engine/DI/Container.h"
#include "engine/DI/Injectable.h"
#include "engine/DI/MonoInstaller.h"
#include "engine/DI/SceneContext.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Scenes/SceneRegistry.h"

namespace Engine::DI::Tests
{
namespace
{
using Journal = std::vector<std::string>;

struct Service
{
    std::string Label = "service";
};

// Records injection against its hooks.
class Probe : public Injectable<Probe>
{
public:
    void Construct(std::shared_ptr<Service> service, std::shared_ptr<Journal> journal)
    {
        _journal = journal;
        _journal->push_back(Name() + ":construct:" + service->Label);
    }
    // Stands in until Construct supplies the injected journal, so hooks that run before injection
    // are still recorded. With neither pointer set, a hook writes nothing.
    std::shared_ptr<Journal> ExternalJournal;

protected:
    void Awake() override { Write("awake"); }
    void OnEnable() override { Write("enable"); }

private:
    void Write(const std::string& what)
    {
        auto& journal = _journal ? _journal : ExternalJournal;
        if (journal)
        {
            journal->push_back(Name() + ":" + what);
        }
    }
    std::shared_ptr<Journal> _journal;
};

// Naming Probe as the injection base runs its Construct first, so the service line comes before
// the child line in the journal.
class ProbeChild : public Injectable<ProbeChild, Probe>
{
public:
    void Construct(Journal& journal) { journal.push_back("child:construct"); }
};

class ServiceInstaller : public MonoInstaller
{
public:
    // Must be set before the context installs, because InstallBindings uses it without a null
    // check.
    std::shared_ptr<Journal> Log;
    void InstallBindings(Container& container) override
    {
        Log->push_back("installer");
        container.Bind<Service>();
    }
};

// A plain object, not a component. It binds the fixture's own journal, so injected probes write to
// the list that the tests read. It adds no line itself, which is why the journal shows a single
// installer entry for two installers.
class JournalInstaller : public IInstaller
{
public:
    explicit JournalInstaller(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}
    void InstallBindings(Container& container) override { container.Bind<Journal>().FromInstance(_journal); }

private:
    std::shared_ptr<Journal> _journal;
};
} // namespace

class SceneContextTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // Built after the base SetUp because it needs the runtime.
        Manager = std::make_unique<SceneManager>(*Runtime, Registry);
    }

    void TearDown() override
    {
        // The manager was built on the registry and the runtime, so it goes first and the base
        // TearDown comes last.
        Manager.reset();
        Registry.Clear();
        Container::ResetProject();
        RuntimeFixture::TearDown();
    }

    // A scene with a context, its installers and a probe on an inactive child.
    void RegisterScene(const std::string& name, ContextRunMode mode, const std::string& parent = "")
    {
        // The builder runs later, during a load, so mode and parent are captured by value;
        // references to the parameters would dangle by then.
        Registry.Register(name,
                          [this, mode, parent](Engine::Scene& scene)
                          {
                              auto& root = GameObject::Create("Context", scene);
                              auto& context = root.AddComponent<SceneContext>();
                              context.SetRunMode(mode);
                              context.SetParentSceneName(parent);
                              auto& installer = root.AddComponent<ServiceInstaller>();
                              installer.Log = Events;
                              context.AddInstaller(std::make_shared<JournalInstaller>(Events));
                              context.AddInstaller(installer);
                              auto& holder = GameObject::Create("Holder", root.GetTransform());
                              // Done before the probe is added, so its Awake and OnEnable wait
                              // until a test activates the holder.
                              holder.SetActive(false);
                              auto& probe = GameObject::Create("probe", holder.GetTransform()).AddComponent<Probe>();
                              probe.ExternalJournal = Events;
                              context.PreInstall.Add([this] { Events->push_back("pre"); });
                              context.PostInstall.Add([this] { Events->push_back("post"); });
                          });
    }

    Engine::Scene* Load(const std::string& name)
    {
        auto task = Manager->LoadAsync(name);
        // Loading needs the runtime to advance, so the result is read only after the task has
        // completed.
        StepUntil([&] { return task.IsCompleted(); }, 10);
        return task.Result();
    }

    std::shared_ptr<Journal> Events = std::make_shared<Journal>();
    SceneRegistry Registry;
    std::unique_ptr<SceneManager> Manager;
};

TEST_F(SceneContextTests, AtLoadContextInjectsBeforeAnyCreationHook)
{
    RegisterScene("Menu", ContextRunMode::AtLoad);
    Engine::Scene* scene = Load("Menu");
    auto* context = SceneContext::FindInScene("Menu");
    ASSERT_NE(context, nullptr);
    EXPECT_TRUE(context->HasInstalled());
    // The probe is injected although its holder is inactive, and no awake or enable line appears
    // because nothing has activated it.
    EXPECT_EQ(*Events, (Journal{"pre", "installer", "post", "probe:construct:service"}));
    EXPECT_EQ(scene->GetAttachment<Container>(), context->GetContainer());
    // With no parent scene named, the container hangs directly under the project container.
    EXPECT_EQ(context->GetContainer()->Parent(), &Container::Project());
}

TEST_F(SceneContextTests, OnDemandContextWakesObjectsFirstThenInstallsInOrder)
{
    RegisterScene("Gameplay", ContextRunMode::OnDemand);
    Load("Gameplay");
    auto* context = SceneContext::FindInScene("Gameplay");
    ASSERT_NE(context, nullptr);
    EXPECT_FALSE(context->HasInstalled());
    // The first root object is Context and its first child is Holder.
    auto* holder = Runtime->FindScene("Gameplay")->RootObjects().front()->Children().front().get();
    holder->SetActive(true);
    // Both lines come through ExternalJournal, since nothing has been injected yet.
    EXPECT_EQ(*Events, (Journal{"probe:awake", "probe:enable"}));

    Events->clear();
    context->Run();
    EXPECT_TRUE(context->HasInstalled());
    EXPECT_EQ(*Events, (Journal{"pre", "installer", "post", "probe:construct:service"}));

    Events->clear();
    // A second Run installs and injects nothing; it only logs an error.
    context->Run();
    EXPECT_TRUE(Events->empty());
    EXPECT_TRUE(Log->Contains(LogLevel::Error, "The scene context of Context has already run."));
}

TEST_F(SceneContextTests, ChildContextResolvesThroughItsParentAndIsDisposedWithItsScene)
{
    RegisterScene("Gameplay", ContextRunMode::OnDemand);
    RegisterScene("GameplayUI", ContextRunMode::OnDemand, "Gameplay");
    Load("Gameplay");
    Load("GameplayUI");
    // The parent context runs first, so its container exists when the UI context needs it as a
    // parent.
    SceneContext::FindInScene("Gameplay")->Run();
    auto* ui = SceneContext::FindInScene("GameplayUI");
    ui->Run();
    // This shared pointer keeps the container object alive past the unload, so the test can see
    // that it was disposed and now refuses to resolve.
    auto container = ui->GetContainer();
    EXPECT_EQ(container->Parent(), SceneContext::FindInScene("Gameplay")->GetContainer().get());
    EXPECT_EQ(SceneContext::FindAll(), (std::vector<SceneContext*>{SceneContext::FindInScene("Gameplay"), ui}));

    auto unload = Manager->UnloadAsync("GameplayUI");
    StepUntil([&] { return unload.IsCompleted(); }, 10);
    EXPECT_TRUE(container->IsDisposed());
    EXPECT_THROW((void)container->Resolve<Service>(), ResolveError);

    // Only contexts on active objects are found.
    SceneContext::FindInScene("Gameplay")->GetGameObject().SetActive(false);
    EXPECT_EQ(SceneContext::FindInScene("Gameplay"), nullptr);
    EXPECT_TRUE(SceneContext::FindAll().empty());
}

TEST_F(SceneContextTests, TemplateIsInjectedBeforeItsCreationHooks)
{
    auto container = Container::ProjectShared()->CreateChild("Level");
    container->Bind<Service>();
    container->Bind<Journal>().FromInstance(Events);
    ObjectTemplate unit("Unit",
                        [](GameObject& root)
                        {
                            root.AddComponent<ProbeChild>();
                            GameObject::Create("Part", root.GetTransform()).AddComponent<Probe>();
                        });

    GameObject& copy = container->InstantiateTemplate(unit);
    // Injection covers the whole copy, root before part, before any hook runs. The hooks then go
    // object by object, with awake and enable of the root ahead of those of the part.
    EXPECT_EQ(*Events, (Journal{"Unit:construct:service", "child:construct", "Part:construct:service", "Unit:awake",
                                "Unit:enable", "Part:awake", "Part:enable"}));
    EXPECT_EQ(copy.GetScene(), Scene);

    Events->clear();
    GameObject& plain = unit.Instantiate();
    // Instantiating from the template directly injects nothing, so these probes have no journal
    // and their hooks leave no trace.
    EXPECT_TRUE(Events->empty());
    EXPECT_NE(&plain, &copy);

    TemplateOptions options;
    options.Parent = &copy.GetTransform();
    // The position is in world space even when a parent is given. The parent sits at x = 10, so
    // world x = 1 becomes local 1 - 10 = -9.
    options.Position = Vector3{1.0f, 2.0f, 3.0f};
    copy.GetTransform().SetPosition(Vector3{10.0f, 0.0f, 0.0f});
    GameObject& placed = container->InstantiateTemplate(unit, options);
    EXPECT_EQ(placed.Parent(), &copy);
    EXPECT_EQ(placed.GetTransform().Position(), (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(placed.GetTransform().LocalPosition(), (Vector3{-9.0f, 2.0f, 3.0f}));
    container->Dispose();
}
} // namespace Engine::DI::Tests
