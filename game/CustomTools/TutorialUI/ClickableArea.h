#pragma once

#include <vector>

#include "CustomTools/TutorialUI/OneShotEvent.h"
#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"
#include "engine/Math/Vector2.h"
#include "engine/Routines/RoutineHandle.h"
#include "engine/Ui/IPointerClickHandler.h"
#include "engine/Ui/IPointerDownHandler.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

namespace CustomTools::TutorialUI
{
// One rectangle of an overlay hole. It reports a press and a click once each: the callbacks are cleared after
// they ran, and whenever the hole is hidden, so a pooled hole never carries them into a later show.
class ClickableArea : public Engine::Component, public Engine::IPointerClickHandler, public Engine::IPointerDownHandler
{
public:
    OneShotEvent OneShotClicked;
    OneShotEvent OneShotPointerDown;

    // The image that is the hole; the one on this object when none was set.
    void SetImage(Engine::Image* image) { _image = image; }
    void SetChangeSizeTime(float seconds) { _changeSizeTime = seconds; }
    [[nodiscard]] float ChangeSizeTime() const { return _changeSizeTime; }
    void AddAdditionalView(Engine::GameObject& view) { _additionalView.emplace_back(view); }
    [[nodiscard]] const std::vector<Engine::Ref<Engine::GameObject>>& AdditionalView() const { return _additionalView; }

    [[nodiscard]] Engine::RectTransform& RectTransform() const;
    // Hides the decorations for this show only.
    void HideAdditional();
    // Animates the size from the current one to `size` over ChangeSizeTime; hiding the hole stops it.
    void SmoothChangeSize(Engine::Vector2 size);

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    static void RaiseOnce(OneShotEvent& callbacks);

    Engine::Ref<Engine::Image> _image;
    float _changeSizeTime = 0.2f;
    std::vector<Engine::Ref<Engine::GameObject>> _additionalView;
    Engine::RoutineHandle _resize;
};
} // namespace CustomTools::TutorialUI
