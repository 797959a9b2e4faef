#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Ui/RectTransform.h"

namespace Ui::CurrencyView
{
// Marks the background rectangle of a currency counter (its own rectangle unless another is set).
class CurrencyBg : public Engine::Component
{
public:
    void SetRectTransform(Engine::RectTransform* rect) { _rt = rect; }
    [[nodiscard]] Engine::RectTransform* RectTransform() const
    {
        if (auto* rect = _rt.Get())
        {
            return rect;
        }
        return dynamic_cast<Engine::RectTransform*>(&GetTransform());
    }

private:
    Engine::Ref<Engine::RectTransform> _rt;
};
} // namespace Ui::CurrencyView
