#pragma once

#include <optional>
#include <string>
#include <vector>

#include "CustomTools/TutorialUI/PopupViewData.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine
{
class RectTransform;
class Text;
} // namespace Engine

namespace Meta
{
class ITutorialStepMeta;
}

namespace CustomTools::TutorialUI
{
class PopupViewRectComponent;

enum class PopupVariantId
{
    FullSize = 0,
    Head = 1,
};

// An emotion of a step and the avatar animation meant for it.
struct EmotionIdToAnimationName
{
    std::string EmotionId;
    std::string AnimationName;
};

// One look of the message popup: its layouts by popup position and the label of the step's text.
class MessagePopupVariant : public Engine::Component
{
public:
    void Setup(Engine::RectTransform& popup, Engine::Text& messageLabel, std::vector<PopupViewData> popupViews,
               std::vector<PopupViewRectComponent*> viewComponents,
               std::vector<EmotionIdToAnimationName> emotionAnimations = {});

    // Applies the layout of the step's popup position (one must exist) and shows its text.
    void ShowPopup(const Meta::ITutorialStepMeta& stepMeta);
    [[nodiscard]] const std::optional<PopupViewData>& ViewData() const { return _viewData; }

private:
    Engine::Ref<Engine::RectTransform> _popup;
    Engine::Ref<Engine::Text> _messageLabel;
    std::vector<PopupViewData> _popupViews;
    std::vector<EmotionIdToAnimationName> _emotionAnimations;
    std::vector<Engine::Ref<PopupViewRectComponent>> _viewComponents;
    std::optional<PopupViewData> _viewData;
};
} // namespace CustomTools::TutorialUI
