/*
 * Pins a rect's top edge, bottom edge or both to fixed fractions of its parent's height.
 */
#include "Hollin/Utils/UI/SafeAreaHelper.h"

#include "engine/Ui/RectTransform.h"

namespace Hollin::Utils
{
void SafeAreaHelper::ApplySafeArea(Engine::RectTransform& rectTransform, bool top, bool bottom)
{
    if (bottom)
    {
        rectTransform.SetAnchorMin({rectTransform.AnchorMin().x, kBottomAnchor});
        // The zero offset puts the edge exactly on its anchor: 14 units up in a parent 1000 high.
        rectTransform.SetOffsetMin({rectTransform.OffsetMin().x, 0.0f});
    }
    if (top)
    {
        rectTransform.SetAnchorMax({rectTransform.AnchorMax().x, kTopAnchor});
        rectTransform.SetOffsetMax({rectTransform.OffsetMax().x, 0.0f});
    }
}
} // namespace Hollin::Utils
