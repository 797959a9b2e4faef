/*
 * Runs the creators built by the base class's templates against one stored container, which
 * supplies the services of the triggers and conditions.
 */
#pragma once

#include "Tutorials/Factories/ITutorialComponentsFactory.h"
#include "engine/DI/Ctor.h"

namespace Tutorials::Factories
{
class TutorialComponentsFactory final : public ITutorialComponentsFactory
{
public:
    using Inject = Engine::DI::Ctor<Engine::DI::Container&>;

    explicit TutorialComponentsFactory(Engine::DI::Container& container) : _container(container) {}

protected:
    [[nodiscard]] std::shared_ptr<void> Create(const Engine::DI::Creator& creator) override
    {
        return creator(_container);
    }

private:
    // Held by reference, so the container must outlive this factory.
    Engine::DI::Container& _container;
};
} // namespace Tutorials::Factories
