#pragma once

#include "Cheats/CheatsPopup/BaseCheatsPopup.h"

namespace Cheats::Currencies
{
// The frame of the saved-currency cells; the cells do the work.
class CurrenciesCheatsPopup : public CheatsPopup::BaseCheatsPopup
{
};
} // namespace Cheats::Currencies
