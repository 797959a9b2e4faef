/*
 * Writes the text first, so TextChanged subscribers can already read the new one.
 */
#include "Hollin/Utils/UI/LabelWithChangedEvent.h"

namespace Hollin::Utils
{
void LabelWithChangedEvent::SetText(std::string text)
{
    Engine::Text::SetText(std::move(text));
    TextChanged.Raise();
}
} // namespace Hollin::Utils
