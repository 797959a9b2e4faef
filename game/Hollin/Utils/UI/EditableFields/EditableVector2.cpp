/*
 * Fills two float fields from one vector and joins them into a vector again on each edit.
 */
#include "Hollin/Utils/UI/EditableFields/EditableVector2.h"

#include "Hollin/Utils/UI/EditableFields/EditableFloatField.h"

namespace Hollin::Utils
{
void EditableVector2::Init(Engine::Vector2 value, Callback onChanged)
{
    _onChanged = std::move(onChanged);
    // The edited number is ignored because OnFieldChanged reads both fields again.
    auto handler = [this](float /*edited*/) { OnFieldChanged(); };
    if (EditableFloatField* x = _x.Get())
    {
        x->Init(value.x, handler);
    }
    if (EditableFloatField* y = _y.Get())
    {
        y->Init(value.y, handler);
    }
}

void EditableVector2::OnFieldChanged()
{
    EditableFloatField* x = _x.Get();
    EditableFloatField* y = _y.Get();
    if (!_onChanged || x == nullptr || y == nullptr)
    {
        return;
    }
    // If either GetValue throws, the callback is not reached, so no half-updated vector is
    // reported.
    float xValue = x->GetValue();
    _onChanged(Engine::Vector2(xValue, y->GetValue()));
}
} // namespace Hollin::Utils
