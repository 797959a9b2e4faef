#pragma once

#include <vector>

#include "Core/GameGrid/View/BoardCamera.h"
#include "CustomTools/TutorialUI/ClickableArea.h"
#include "CustomTools/TutorialUI/Finger.h"
#include "CustomTools/TutorialUI/TutorialUI.h"
#include "CustomTools/TutorialUI/VisibilityLimiter.h"
#include "Support/UiDriver.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"

namespace Testing
{
// Reads the tutorial overlay the way a player sees it: the holes of its cover and where the finger is.
class TutorialPlayer
{
public:
    [[nodiscard]] static CustomTools::TutorialUI::TutorialUI* Overlay()
    {
        return CustomTools::TutorialUI::TutorialUI::Instance();
    }

    // The visible holes of the input-catching cover, in the order they were shown.
    [[nodiscard]] static std::vector<CustomTools::TutorialUI::ClickableArea*> Holes()
    {
        std::vector<CustomTools::TutorialUI::ClickableArea*> holes;
        auto* overlay = Overlay();
        if (overlay == nullptr || !overlay->GetVisibilityLimiter().GetGameObject().ActiveInHierarchy())
        {
            return holes;
        }
        for (const auto& area : overlay->GetVisibilityLimiter().Areas().Areas())
        {
            if (auto* hole = area.Get(); hole != nullptr && hole->GetGameObject().ActiveSelf())
            {
                holes.push_back(hole);
            }
        }
        return holes;
    }

    [[nodiscard]] static bool FingerShown()
    {
        auto* overlay = Overlay();
        return overlay != nullptr && overlay->GetFinger().GetGameObject().ActiveInHierarchy();
    }

    [[nodiscard]] static Engine::Vector2 HoleCenter(const CustomTools::TutorialUI::ClickableArea& hole)
    {
        Engine::Canvas::ForceUpdateCanvases();
        return UiDriver::ScreenCenter(hole.RectTransform());
    }

    // Screen point of a world point seen by the board's camera.
    [[nodiscard]] static Engine::Vector2 BoardScreenPoint(const Engine::Vector3& world)
    {
        auto cameras = Engine::Runtime::Instance().FindObjectsOfType<Core::GameGrid::BoardCamera>();
        Engine::Vector3 screen = cameras.front()->GetCamera().WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
};
} // namespace Testing
