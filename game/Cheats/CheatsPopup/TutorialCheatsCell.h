/*
 * Declares a tutorial row that is wired in two steps: Construct brings the services and Setup the
 * widgets. Both have to be done before use, since Awake hooks just the buttons it finds and the
 * handlers need the services to be non-null. Show then picks the tutorial, and can be called again
 * to point the row at another one.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Engine
{
class Text;
}

namespace Progress
{
class ITutorialsProgress;
}

namespace Tutorials::Service
{
class ITutorialsService;
}

namespace Cheats::CheatsPopup
{
class ButtonWithInfo;

// One tutorial's row: runs it again, marks it completed, or clears its completion and arms it again, all through
// the tutorial service and the tutorials progress.
class TutorialCheatsCell : public Engine::DI::Injectable<TutorialCheatsCell>
{
public:
    void Construct(std::shared_ptr<Tutorials::Service::ITutorialsService> tutorialsService,
                   std::shared_ptr<Progress::ITutorialsProgress> tutorialsProgress)
    {
        _tutorialsService = std::move(tutorialsService);
        _tutorialsProgress = std::move(tutorialsProgress);
    }
    void Setup(Engine::Ref<Engine::Text> labelId, Engine::Ref<ButtonWithInfo> restart,
               Engine::Ref<ButtonWithInfo> complete, Engine::Ref<ButtonWithInfo> reset);

    void Show(const std::string& tutorialId);
    [[nodiscard]] const std::string& TutorialId() const { return _tutorialId; }

    void Restart();
    void Complete();
    void Reset();

protected:
    void Awake() override;

private:
    void UpdateButtons();

    // Any widget may be unset or gone, so each use checks the result of Get() first.
    Engine::Ref<Engine::Text> _labelId;
    Engine::Ref<ButtonWithInfo> _buttonRestart;
    Engine::Ref<ButtonWithInfo> _buttonComplete;
    Engine::Ref<ButtonWithInfo> _buttonReset;
    std::shared_ptr<Tutorials::Service::ITutorialsService> _tutorialsService;
    std::shared_ptr<Progress::ITutorialsProgress> _tutorialsProgress;
    // Empty until Show; every handler acts on this id, so Show has to come before any click.
    std::string _tutorialId;
};
} // namespace Cheats::CheatsPopup
