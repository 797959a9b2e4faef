#pragma once

#include <memory>
#include <string_view>

#include "Tutorials/Service/TutorialDatas.h"
#include "Tutorials/Tutorial/Tutorials/Base/ITutorial.h"

namespace Tutorials::Factories
{
// Makes tutorial objects by id, with their services injected and their triggers and conditions built.
class ITutorialsFactory
{
public:
    virtual ~ITutorialsFactory() = default;
    // The records the factory makes tutorials from.
    [[nodiscard]] virtual const Service::TutorialRecords& Datas() const = 0;
    // Throws for an id without a record, or whose class the game does not have.
    [[nodiscard]] virtual std::shared_ptr<Tutorial::ITutorial> CreateTutorial(std::string_view id) = 0;
};
} // namespace Tutorials::Factories
