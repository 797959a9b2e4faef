#pragma once

#include <vector>

#include "engine/Async/Task.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace Engine
{
class Button;
class GameObject;
class RectTransform;
} // namespace Engine

namespace Meta
{
class ITutorialStepMeta;
}

namespace CustomTools::TutorialUI
{
class MessagePopupVariant;

// A message box showing a step's text with a continue button; it always uses its first variant.
class MessagePopup : public Engine::Component
{
public:
    static constexpr Engine::Vector2 kDefaultLabelPosition{0.0f, 305.0f};

    Engine::Event<> Closed;

    void Setup(std::vector<MessagePopupVariant*> variants, Engine::GameObject& background, Engine::Button& buttonOk,
               Engine::RectTransform& labelContinue);

    void ShowMessage(const Meta::ITutorialStepMeta& stepMeta, bool showBg);
    // Deactivates the popup, puts the continue label back and raises Closed.
    void Hide();
    // Until the popup is next enabled.
    void DisableButton();
    void SetBackgroundActive(bool active);
    void SetContinueLabelPos(Engine::Vector2 position);
    [[nodiscard]] Engine::Vector3 LabelContinuePos() const;

    Engine::Task<> ShowMessageAsync(const Meta::ITutorialStepMeta& stepMeta, bool showBg);
    // Completes at the next Closed.
    Engine::Task<> WaitUntilClosed();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::vector<Engine::Ref<MessagePopupVariant>> _variants;
    Engine::Ref<Engine::GameObject> _background;
    Engine::Ref<Engine::Button> _buttonOk;
    Engine::Ref<Engine::RectTransform> _labelContinue;
    Engine::Vector2 _defaultLabelPosition = kDefaultLabelPosition;
};
} // namespace CustomTools::TutorialUI
