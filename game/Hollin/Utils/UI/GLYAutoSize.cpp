/*
 * Refits the label's width after each write through SetText and on enabling.
 */
#include "Hollin/Utils/UI/GLYAutoSize.h"

#include "Hollin/Utils/UI/TextAutoSize.h"

namespace Hollin::Utils
{
void GLYAutoSize::SetText(std::string text)
{
    Engine::Text::SetText(std::move(text));
    TextAutoSize::FitWidth(*this);
    // Raised after the fit, so subscribers see the new width.
    TextChanged.Raise();
}

void GLYAutoSize::OnEnable()
{
    Engine::Text::OnEnable();
    TextAutoSize::FitWidth(*this);
}
} // namespace Hollin::Utils
