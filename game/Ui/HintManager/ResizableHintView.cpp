/*
 * Watches the label's size and resizes the bubble to match.
 */
#include "Ui/HintManager/ResizableHintView.h"

#include "engine/Core/GameObject.h"

namespace Ui::HintManager
{
void ResizableHintView::Awake()
{
    HintView::Awake();
    // The label must be set through Setup before Awake, otherwise no watcher is attached and the
    // width stays fixed.
    auto* label = Description();
    if (label == nullptr)
    {
        return;
    }
    auto& watcher = label->GetGameObject().GetOrAddComponent<Hollin::Utils::RectTransformSizeChangedHandler>();
    watcher.Changed.Add(this, &ResizableHintView::OnLabelSizeChanged);
}

void ResizableHintView::OnLabelSizeChanged(Hollin::Utils::RectTransformSizeChangedHandler& handler)
{
    auto* bubble = Bubble();
    auto* labelRect = dynamic_cast<Engine::RectTransform*>(&handler.GetTransform());
    if (bubble == nullptr || labelRect == nullptr)
    {
        return;
    }
    // A label 240 wide with an offset of 40 gives a width of 280; the height is kept. The position
    // is then updated because a wider bubble may cross the screen edge.
    bubble->SetSizeDelta({labelRect->Width() + _offset, bubble->SizeDelta().y});
    UpdateBubblePosition();
}
} // namespace Ui::HintManager
