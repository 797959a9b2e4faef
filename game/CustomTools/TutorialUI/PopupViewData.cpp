/*
 * Captures the rectangles of a set of components as one layout and finds them again by component
 * id.
 */
#include "CustomTools/TutorialUI/PopupViewData.h"

#include "CustomTools/TutorialUI/PopupViewRectComponent.h"

namespace CustomTools::TutorialUI
{
PopupViewData::PopupViewData(std::string id, const std::vector<PopupViewRectComponent*>& components)
    : _id(std::move(id))
{
    for (auto* component : components)
    {
        _componentDatas.push_back({component->Id(), component->GetData()});
    }
}

// The first of duplicate ids wins, and null means the layout lacks the component. The pointer
// refers into this object's own list.
const RectViewData* PopupViewData::Find(const std::string& componentId) const
{
    for (const auto& data : _componentDatas)
    {
        if (data.Id == componentId)
        {
            return &data.ViewData;
        }
    }
    return nullptr;
}
} // namespace CustomTools::TutorialUI
