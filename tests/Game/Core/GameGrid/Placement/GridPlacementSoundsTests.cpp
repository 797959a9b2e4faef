/*
 * Drives the placement sounds component through a stub board whose events are raised by hand, and
 * reads the requested clips back from a silent audio service. Setup hands the component its three
 * clips before Construct gives it the board and the audio. From then on each payload raised on the
 * stub should end as one entry in the audio service's list. The list is compared whole, so a wrong
 * clip, a wrong order or an extra sound fails the test.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Core/GameGrid/Placement/GridPlacementSounds.h"
#include "Core/GameGrid/Placement/IGridPlacement.h"
#include "Core/GameGrid/Placement/ItemPlacedPayload.h"
#include "Support/Game/SilentAudioService.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"

namespace
{
using namespace Core::GameGrid;

// Only the events are real: the sounds listen and nothing else is asked.
class EventsOnlyPlacement : public IGridPlacement
{
public:
    Engine::EventView<> PlacementCompleted() override { return _completed; }
    Engine::EventView<GridItem&> ItemTaken() override { return _taken; }
    Engine::EventView<const ItemPlacedPayload&> ItemPlaced() override { return _placed; }
    Engine::EventView<GridItem&> ItemClicked() override { return _clicked; }
    bool PlaceItemOnRandPosition(GridItem& /*gridItem*/) override { return false; }
    void SetInteractionEnabled(bool /*isEnabled*/) override {}
    bool FindRandPlacementForItem(const std::vector<Engine::Vector2Int>& /*localCoords*/,
                                  GridPointList& /*points*/) override
    {
        return false;
    }
    void PlaceItem(GridItem& /*gridItem*/, const GridPointList& /*points*/) override {}
    void OverrideClickHandler(std::shared_ptr<IGridItemClickHandler> /*handler*/) override {}
    void OverridePlacementHandler(std::shared_ptr<IGridItemPlacementHandler> /*handler*/) override {}
    void SetRaycastThroughUI(bool /*isRaycastThroughUI*/) override {}
    bool CanAdd() const override { return true; }
    void SetCanAdd(bool /*value*/) override {}
    bool CanUpgrade() const override { return true; }
    void SetCanUpgrade(bool /*value*/) override {}
    bool CanTake() const override { return true; }
    void SetCanTake(bool /*value*/) override {}
    bool CanReplace() const override { return true; }
    void SetCanReplace(bool /*value*/) override {}

    // Stands in for a real drop by raising ItemPlaced directly. The other three events exist so
    // that the component can subscribe to them, and are not raised here.
    void Place(const ItemPlacedPayload& payload) { _placed.Raise(payload); }

private:
    Engine::Event<> _completed;
    Engine::Event<GridItem&> _taken;
    Engine::Event<const ItemPlacedPayload&> _placed;
    Engine::Event<GridItem&> _clicked;
};

// Each call makes a new clip object, so comparing pointers is enough to tell the clips apart.
Engine::AudioClipPtr Clip(const char* name)
{
    return std::make_shared<const Engine::AudioClip>(Engine::AudioClip{name, 0.1f, ""});
}

class GridPlacementSoundsTests : public Testing::RuntimeFixture
{
};

TEST_F(GridPlacementSoundsTests, AMergeSoundsAsAnUpgradeAnyOtherDropAsAPlacementAndADestroyedBoardIsSilent)
{
    auto placement = std::make_shared<EventsOnlyPlacement>();
    auto audio = std::make_shared<Testing::SilentAudioService>();
    const auto taken = Clip("taken");
    const auto placed = Clip("placed");
    const auto upgraded = Clip("upgraded");
    auto& object = Engine::GameObject::Create("Board", *Scene);
    auto& sounds = object.AddComponent<GridPlacementSounds>();
    sounds.Setup(taken, placed, upgraded);
    sounds.Construct(placement, audio);

    // Both payloads hold null pointers, yet the first must sound as a placement and the second as
    // an upgrade. The choice therefore follows from which constructor built the payload, not from
    // the items in it.
    placement->Place(ItemPlacedPayload(nullptr));
    placement->Place(ItemPlacedPayload(nullptr, nullptr));
    EXPECT_EQ(audio->Clips, (std::vector<Engine::AudioClipPtr>{placed, upgraded}));

    // The frame lets the destruction be carried out before the next raise. The stub and its event
    // are still alive then, so a count that stays at 2 shows that the component has stopped
    // listening.
    Engine::Object::Destroy(&object);
    StepFrames(1);
    placement->Place(ItemPlacedPayload(nullptr));
    EXPECT_EQ(audio->Clips.size(), 2u);
}
} // namespace
