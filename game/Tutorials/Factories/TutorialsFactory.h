/*
 * Turns a tutorial id into a tutorial object by finding the id's creator in the records and
 * running it on the stored container.
 */
#pragma once

#include "Tutorials/Factories/ITutorialsFactory.h"
#include "engine/DI/Container.h"
#include "engine/DI/Ctor.h"

namespace Tutorials::Factories
{
class TutorialsFactory final : public ITutorialsFactory
{
public:
    using Inject = Engine::DI::Ctor<Engine::DI::Container&, Service::TutorialRecords>;

    // The container is the tutorials' own scope, whose components factory the tutorials receive.
    TutorialsFactory(Engine::DI::Container& container, Service::TutorialRecords datas)
        : _container(container), _datas(std::move(datas))
    {
    }

    [[nodiscard]] const Service::TutorialRecords& Datas() const override { return _datas; }
    [[nodiscard]] std::shared_ptr<Tutorial::ITutorial> CreateTutorial(std::string_view id) override
    {
        // FindTypeById throws for an unknown id or an empty creator, so the result can be called
        // unchecked.
        const auto& type = Service::TutorialDataExtensions::FindTypeById(_datas, id);
        // The cast is valid because the creator made the pointer a shared_ptr<ITutorial> before
        // erasing its type.
        return std::static_pointer_cast<Tutorial::ITutorial>(type(_container));
    }

private:
    Engine::DI::Container& _container;
    Service::TutorialRecords _datas;
};
} // namespace Tutorials::Factories
