#pragma once

#include "Hollin/Utils/UI/RectTransformSizeChangedHandler.h"
#include "Ui/HintManager/HintView.h"

namespace Ui::HintManager
{
// A bubble whose width follows its text's width plus an offset.
class ResizableHintView : public HintView
{
public:
    void SetOffset(float offset) { _offset = offset; }

protected:
    void Awake() override;

private:
    void OnLabelSizeChanged(Hollin::Utils::RectTransformSizeChangedHandler& handler);

    float _offset = 0.0f;
};
} // namespace Ui::HintManager
