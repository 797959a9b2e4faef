#pragma once

#include <memory>

#include "Tutorials/Tutorial/Conditions/ITutorialCondition.h"
#include "Tutorials/Tutorial/Triggers/ITutorialTrigger.h"
#include "engine/DI/Container.h"

namespace Tutorials::Factories
{
// Makes the triggers and conditions of the tutorials through the tutorials' container, so that they get every
// service injected; the extra arguments (a level number, a tutorial id) go to their constructors.
class ITutorialComponentsFactory
{
public:
    virtual ~ITutorialComponentsFactory() = default;

    template <class T, class... Args>
    [[nodiscard]] std::shared_ptr<Tutorial::ITutorialTrigger> CreateTrigger(Args... args)
    {
        return std::static_pointer_cast<Tutorial::ITutorialTrigger>(
            Create([args...](Engine::DI::Container& container) -> std::shared_ptr<void>
                   { return std::shared_ptr<Tutorial::ITutorialTrigger>(container.Instantiate<T>(args...)); }));
    }

    template <class T, class... Args>
    [[nodiscard]] std::shared_ptr<Tutorial::ITutorialCondition> CreateCondition(Args... args)
    {
        return std::static_pointer_cast<Tutorial::ITutorialCondition>(
            Create([args...](Engine::DI::Container& container) -> std::shared_ptr<void>
                   { return std::shared_ptr<Tutorial::ITutorialCondition>(container.Instantiate<T>(args...)); }));
    }

protected:
    [[nodiscard]] virtual std::shared_ptr<void> Create(const Engine::DI::Creator& creator) = 0;
};
} // namespace Tutorials::Factories
