#pragma once

namespace Content
{
// The built-in "PopUpManager" template: a canvas over the scene's interface with a screen block and the popups'
// root.
void RegisterPopupManagerTemplate();
} // namespace Content
