/*
 * Sets a text's horizontal size (axis 0) to its preferred width, or does nothing without a
 * RectTransform.
 */
#include "Hollin/Utils/UI/TextAutoSize.h"

#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"

namespace Hollin::Utils
{
void TextAutoSize::FitWidth(Engine::Text& text)
{
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&text.GetTransform()))
    {
        rect->SetSizeWithCurrentAnchors(0, text.PreferredWidth());
    }
}
} // namespace Hollin::Utils
