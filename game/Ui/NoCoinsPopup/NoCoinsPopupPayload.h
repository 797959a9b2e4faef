#pragma once

namespace Ui::NoCoinsPopup
{
// How the no-coins popup came up: by itself, or from the player's tap.
struct NoCoinsPopupPayload
{
    NoCoinsPopupPayload() = default;
    explicit NoCoinsPopupPayload(bool isAutoOpen) : IsAutoOpen(isAutoOpen) {}

    bool IsAutoOpen = false;
};
} // namespace Ui::NoCoinsPopup
