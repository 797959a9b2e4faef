#pragma once

#include <memory>

#include "Hollin/Ui/PopupManager/CloseablePopup.h"
#include "Hollin/Ui/PopupManager/PopUpManager.h"
#include "engine/DI/Injectable.h"

namespace Ui::HintManager
{
// Closes every hint bubble whenever a popup opens in its scene.
class PopupOpenHintListener : public Engine::DI::Injectable<PopupOpenHintListener>
{
public:
    void Construct(std::shared_ptr<Hollin::Ui::PopUpManager> popUpManager);

private:
    void OnPopupOpened(Hollin::Ui::CloseablePopup& popup);
};
} // namespace Ui::HintManager
