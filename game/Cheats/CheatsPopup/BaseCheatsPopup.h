#pragma once

#include "engine/Core/Component.h"

namespace Cheats::CheatsPopup
{
// The base of the cheat popups opened from the panel's views.
class BaseCheatsPopup : public Engine::Component
{
public:
    // Destroys the popup's object.
    void Close();
};
} // namespace Cheats::CheatsPopup
