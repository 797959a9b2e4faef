#pragma once

#include <string>

#include "CustomTools/TutorialUI/RectViewData.h"
#include "engine/Core/Component.h"

namespace CustomTools::TutorialUI
{
// One rectangle of the message popup that its layouts place, named by its id.
class PopupViewRectComponent : public Engine::Component
{
public:
    // The id defaults to the object's name.
    [[nodiscard]] const std::string& Id() const;
    void SetId(std::string id) { _id = std::move(id); }

    [[nodiscard]] RectViewData GetData() const;
    void Apply(const RectViewData& data);
    void Disable();

private:
    std::string _id;
};
} // namespace CustomTools::TutorialUI
