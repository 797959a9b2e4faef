#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Ui/Text.h"

namespace Hollin::Utils
{
// Fits its label's width to the text (no wrapping) each time it is enabled.
class LabelAutoWidthScaller : public Engine::Component
{
public:
    void SetLabel(Engine::Ref<Engine::Text> label) { _label = std::move(label); }
    // The label's rect width becomes its preferred width; the height stays.
    void Resize();

protected:
    void Start() override;
    void OnEnable() override;

private:
    // The text of the same object when none was set.
    Engine::Text* Label();

    Engine::Ref<Engine::Text> _label;
};
} // namespace Hollin::Utils
