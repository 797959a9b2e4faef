/*
 * Builds the list of tutorial rows and passes the two bulk actions on to them. Awake hooks the
 * buttons, empties the scroll content and spawns a row for each registry record, keeping a
 * reference to it. ResetAll and CompleteAll go through Cells, which filters out destroyed rows,
 * and call the same methods as the rows' own buttons. Construct and Setup have to come before
 * Awake.
 */
#include "Cheats/CheatsPopup/TutorialCheatsPopup.h"

#include "Cheats/CheatsPopup/TutorialCheatsCell.h"
#include "Hollin/Services/IObjectSpawner.h"
#include "Hollin/Utils/TransformExtensions.h"
#include "Tutorials/Service/TutorialDatas.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollView.h"

namespace Cheats::CheatsPopup
{
void TutorialCheatsPopup::Setup(std::shared_ptr<const Engine::ObjectTemplate> cellTemplate,
                                Engine::Ref<Engine::ScrollView> scroll, Engine::Ref<Engine::Button> resetAll,
                                Engine::Ref<Engine::Button> completeAll)
{
    _cellTemplate = std::move(cellTemplate);
    _scroll = std::move(scroll);
    _buttonResetAll = std::move(resetAll);
    _buttonCompleteAll = std::move(completeAll);
}

void TutorialCheatsPopup::Awake()
{
    if (Engine::Button* resetAll = _buttonResetAll.Get())
    {
        resetAll->OnClick().Add(this, &TutorialCheatsPopup::ResetAll);
    }
    if (Engine::Button* completeAll = _buttonCompleteAll.Get())
    {
        completeAll->OnClick().Add(this, &TutorialCheatsPopup::CompleteAll);
    }
    Engine::ScrollView* scroll = _scroll.Get();
    Engine::RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    // The bulk buttons are already hooked at this point; without rows they loop over an empty
    // list.
    if (content == nullptr || !_cellTemplate)
    {
        return;
    }
    // Cleared before spawning, since the new rows go under the same content.
    Hollin::Utils::TransformExtensions::DestroyAllChildren(*content);
    for (const auto& record : Tutorials::Service::TutorialDatas::Datas())
    {
        auto& cell = _spawner->Instantiate<TutorialCheatsCell>(*_cellTemplate, *content);
        cell.Show(record->Id());
        _spawnedCells.emplace_back(&cell);
    }
}

std::vector<TutorialCheatsCell*> TutorialCheatsPopup::Cells() const
{
    std::vector<TutorialCheatsCell*> cells;
    for (const auto& cell : _spawnedCells)
    {
        // A destroyed row resolves to null and is left out, so callers need not check the
        // pointers.
        if (TutorialCheatsCell* alive = cell.Get())
        {
            cells.push_back(alive);
        }
    }
    return cells;
}

void TutorialCheatsPopup::ResetAll()
{
    for (TutorialCheatsCell* cell : Cells())
    {
        cell->Reset();
    }
}

void TutorialCheatsPopup::CompleteAll()
{
    for (TutorialCheatsCell* cell : Cells())
    {
        cell->Complete();
    }
}
} // namespace Cheats::CheatsPopup
