/*
 * Fills two int fields from one vector and joins them into a vector again on each edit.
 */
#include "Hollin/Utils/UI/EditableFields/EditableVector2Int.h"

#include "Hollin/Utils/UI/EditableFields/EditableIntField.h"

namespace Hollin::Utils
{
void EditableVector2Int::Init(Engine::Vector2Int value, Callback onChanged)
{
    _onChanged = std::move(onChanged);
    auto handler = [this](int /*edited*/) { OnFieldChanged(); };
    if (EditableIntField* x = _x.Get())
    {
        x->Init(value.x, handler);
    }
    if (EditableIntField* y = _y.Get())
    {
        y->Init(value.y, handler);
    }
}

void EditableVector2Int::OnFieldChanged()
{
    EditableIntField* x = _x.Get();
    EditableIntField* y = _y.Get();
    if (!_onChanged || x == nullptr || y == nullptr)
    {
        return;
    }
    // Both texts must parse: with "5" in x and "abc" in y, an edit of x throws here, the x field's
    // OnEndEdit logs it and nothing is reported.
    int xValue = x->GetValue();
    _onChanged(Engine::Vector2Int(xValue, y->GetValue()));
}
} // namespace Hollin::Utils
