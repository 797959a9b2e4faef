/*
 * Connects a popup object to layout data, reading its rectangle into a snapshot, writing one back
 * or deactivating it.
 */
#include "CustomTools/TutorialUI/PopupViewRectComponent.h"

#include "engine/Core/GameObject.h"
#include "engine/Ui/RectTransform.h"

namespace CustomTools::TutorialUI
{
const std::string& PopupViewRectComponent::Id() const
{
    return _id.empty() ? GetGameObject().Name() : _id;
}

RectViewData PopupViewRectComponent::GetData() const
{
    // A reference cast, so a transform that is no RectTransform throws std::bad_cast.
    return RectViewData::Of(dynamic_cast<const Engine::RectTransform&>(GetGameObject().GetTransform()));
}

void PopupViewRectComponent::Apply(const RectViewData& data)
{
    data.ApplyTo(dynamic_cast<Engine::RectTransform&>(GetGameObject().GetTransform()));
}

void PopupViewRectComponent::Disable()
{
    GetGameObject().SetActive(false);
}
} // namespace CustomTools::TutorialUI
