/*
 * Replaces the active scene's camera with that of a fixed scene when the base measures the
 * bubble's overflow.
 */
#include "Ui/HintManager/InGameHintView.h"

#include "Hollin/SceneLoading/SceneNames.h"
#include "Ui/HintManager/CameraUtility.h"

namespace Ui::HintManager
{
Engine::Camera* InGameHintView::GetCamera() const
{
    return CameraUtility::FindCameraInScene(std::string(Hollin::SceneLoading::SceneNames::GameplayUI));
}
} // namespace Ui::HintManager
