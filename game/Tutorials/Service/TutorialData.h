/*
 * Holds one registry entry: an id, a number and a creator that builds the tutorial through a
 * container. The two static makers differ in whether the creator is usable, and readers of the
 * record find out by testing Type().
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Tutorials/Service/ITutorialData.h"
#include "Tutorials/Tutorial/Tutorials/Base/ITutorial.h"

namespace Tutorials::Service
{
class TutorialData final : public ITutorialData
{
public:
    TutorialData(std::string id, int number, Engine::DI::Creator type)
        : _id(std::move(id)), _type(std::move(type)), _number(number)
    {
    }

    // The record of a tutorial class.
    template <class TTutorial> [[nodiscard]] static std::shared_ptr<const ITutorialData> Of(std::string id, int number)
    {
        // Nothing is instantiated yet; the creator does that when called. It converts to
        // shared_ptr<ITutorial> before void, so a static cast back to ITutorial yields the right
        // address.
        return std::make_shared<TutorialData>(
            std::move(id), number,
            [](Engine::DI::Container& container) -> std::shared_ptr<void>
            { return std::shared_ptr<Tutorial::ITutorial>(container.Instantiate<TTutorial>()); });
    }
    // The record of a tutorial whose class the game does not have yet: it is never registered.
    [[nodiscard]] static std::shared_ptr<const ITutorialData> WithoutClass(std::string id, int number)
    {
        // The null creator tests as false: TutorialsService::Init skips such a record and
        // FindTypeById throws for it.
        return std::make_shared<TutorialData>(std::move(id), number, nullptr);
    }

    [[nodiscard]] const std::string& Id() const override { return _id; }
    [[nodiscard]] const Engine::DI::Creator& Type() const override { return _type; }
    [[nodiscard]] int Number() const override { return _number; }

private:
    std::string _id;
    Engine::DI::Creator _type;
    int _number;
};
} // namespace Tutorials::Service
