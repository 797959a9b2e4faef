#pragma once

#include <string>
#include <vector>

#include "CustomTools/TutorialUI/RectViewData.h"

namespace CustomTools::TutorialUI
{
class PopupViewRectComponent;

// One layout of the message popup, for one popup position id ("Bot", ...): the rectangle of each component id.
class PopupViewData
{
public:
    struct ComponentRectData
    {
        std::string Id;
        RectViewData ViewData;
    };

    PopupViewData() = default;
    PopupViewData(std::string id, std::vector<ComponentRectData> componentDatas)
        : _id(std::move(id)), _componentDatas(std::move(componentDatas))
    {
    }
    // Records each component's id and current rectangle.
    PopupViewData(std::string id, const std::vector<PopupViewRectComponent*>& components);

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] const std::vector<ComponentRectData>& ComponentDatas() const { return _componentDatas; }
    [[nodiscard]] const RectViewData* Find(const std::string& componentId) const;

private:
    std::string _id;
    std::vector<ComponentRectData> _componentDatas;
};
} // namespace CustomTools::TutorialUI
