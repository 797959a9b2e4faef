/*
 * Applies one stored layout to the popup's rectangles and puts the step's message into the label.
 * ShowPopup picks the layout by the step's popup position id, then lets each component look up its
 * own id in it. Setup has to supply the layouts and components first.
 */
#include "CustomTools/TutorialUI/MessagePopupVariant.h"

#include <stdexcept>

#include "CustomTools/TutorialUI/PopupViewRectComponent.h"
#include "Meta/ITutorialStepMeta.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"

namespace CustomTools::TutorialUI
{
void MessagePopupVariant::Setup(Engine::RectTransform& popup, Engine::Text& messageLabel,
                                std::vector<PopupViewData> popupViews,
                                std::vector<PopupViewRectComponent*> viewComponents,
                                std::vector<EmotionIdToAnimationName> emotionAnimations)
{
    _popup = &popup;
    _messageLabel = &messageLabel;
    _popupViews = std::move(popupViews);
    _emotionAnimations = std::move(emotionAnimations);
    // Makes a repeated Setup replace the components instead of adding to them.
    _viewComponents.clear();
    for (auto* component : viewComponents)
    {
        _viewComponents.emplace_back(component);
    }
}

void MessagePopupVariant::ShowPopup(const Meta::ITutorialStepMeta& stepMeta)
{
    const PopupViewData* layout = nullptr;
    for (const auto& view : _popupViews)
    {
        if (view.Id() == stepMeta.PopupPositionId())
        {
            layout = &view;
            break;
        }
    }
    if (layout == nullptr)
    {
        // Thrown before a rectangle or the label changes, so the previous layout stays intact.
        throw std::out_of_range("The message popup has no layout for position " + stepMeta.PopupPositionId());
    }
    // A copy, so ViewData outlives a later Setup that replaces the layouts.
    _viewData = *layout;
    for (const auto& ref : _viewComponents)
    {
        auto* component = ref.Get();
        if (component == nullptr)
        {
            continue;
        }
        if (const auto* data = layout->Find(component->Id()))
        {
            component->Apply(*data);
        }
        else
        {
            // A component the layout does not list is switched off; a later layout that lists it
            // as enabled switches it on again through Apply.
            component->Disable();
        }
    }
    if (auto* label = _messageLabel.Get())
    {
        label->SetText(stepMeta.Message());
    }
    // The emotion's animation is looked up by the layout's authors only: no avatar animation plays.
}
} // namespace CustomTools::TutorialUI
