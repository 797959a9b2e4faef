/*
 * Declares a popup that is wired from outside: Construct gives the spawner, Setup the row template
 * and the widgets, and Awake then builds the rows. The bulk methods work on the rows that exist at
 * the time of the call, so before Awake they do nothing.
 */
#pragma once

#include <memory>
#include <vector>

#include "Cheats/CheatsPopup/BaseCheatsPopup.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Engine
{
class Button;
class ObjectTemplate;
class ScrollView;
} // namespace Engine

namespace Hollin::Services
{
class IObjectSpawner;
}

namespace Cheats::CheatsPopup
{
class TutorialCheatsCell;

// One row per tutorial of the registry, in its order, with buttons that reset or complete them all.
class TutorialCheatsPopup : public Engine::DI::Injectable<TutorialCheatsPopup, BaseCheatsPopup>
{
public:
    void Construct(std::shared_ptr<Hollin::Services::IObjectSpawner> spawner) { _spawner = std::move(spawner); }
    void Setup(std::shared_ptr<const Engine::ObjectTemplate> cellTemplate, Engine::Ref<Engine::ScrollView> scroll,
               Engine::Ref<Engine::Button> resetAll, Engine::Ref<Engine::Button> completeAll);

    // A fresh snapshot of raw pointers in spawn order; use it at once and do not store it, since
    // rows can be destroyed later.
    [[nodiscard]] std::vector<TutorialCheatsCell*> Cells() const;
    void ResetAll();
    void CompleteAll();

protected:
    void Awake() override;

private:
    std::shared_ptr<const Engine::ObjectTemplate> _cellTemplate;
    Engine::Ref<Engine::ScrollView> _scroll;
    Engine::Ref<Engine::Button> _buttonResetAll;
    Engine::Ref<Engine::Button> _buttonCompleteAll;
    std::vector<Engine::Ref<TutorialCheatsCell>> _spawnedCells;
    std::shared_ptr<Hollin::Services::IObjectSpawner> _spawner;
};
} // namespace Cheats::CheatsPopup
