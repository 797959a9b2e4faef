/*
 * Finds the label on demand, turns off wrapping at the start and fits the width on each enable or
 * call to Resize.
 */
#include "Hollin/Utils/UI/LabelAutoWidthScaller.h"

#include "Hollin/Utils/UI/TextAutoSize.h"
#include "engine/Core/GameObject.h"

namespace Hollin::Utils
{
Engine::Text* LabelAutoWidthScaller::Label()
{
    // Looked up on first use, so it does not matter which method needs the label first.
    if (!_label)
    {
        _label = GetComponent<Engine::Text>();
    }
    return _label.Get();
}

void LabelAutoWidthScaller::Start()
{
    if (Engine::Text* label = Label())
    {
        label->SetOverflow(Engine::HorizontalOverflow::Overflow);
    }
}

void LabelAutoWidthScaller::OnEnable()
{
    Resize();
}

void LabelAutoWidthScaller::Resize()
{
    if (Engine::Text* label = Label())
    {
        // Nothing here watches the text, so a text changed while enabled needs another Resize.
        TextAutoSize::FitWidth(*label);
    }
}
} // namespace Hollin::Utils
