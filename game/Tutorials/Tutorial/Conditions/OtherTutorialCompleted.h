/*
 * Lets one tutorial depend on another by asking the stored progress whether the other id is
 * completed. The service stores completion however a run ended, so a skipped tutorial counts too.
 */
#pragma once

#include <memory>
#include <string>

#include "Progress/ITutorialsProgress.h"
#include "Tutorials/Tutorial/Conditions/ITutorialCondition.h"
#include "engine/DI/Ctor.h"

namespace Tutorials::Tutorial
{
class OtherTutorialCompleted final : public ITutorialCondition
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Progress::ITutorialsProgress>, std::string>;

    OtherTutorialCompleted(std::shared_ptr<Progress::ITutorialsProgress> progress, std::string otherTutorialId)
        : _progress(std::move(progress)), _otherTutorialId(std::move(otherTutorialId))
    {
    }
    [[nodiscard]] bool IsPassed() const override { return _progress->IsCompleted(_otherTutorialId); }

private:
    std::shared_ptr<Progress::ITutorialsProgress> _progress;
    // Held by value, so the condition does not depend on the string it was built from.
    std::string _otherTutorialId;
};
} // namespace Tutorials::Tutorial
