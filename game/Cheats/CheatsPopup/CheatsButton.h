#pragma once

#include <memory>

#include "Hollin/Utils/UI/ClickableButton.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/DI/Injectable.h"

namespace Engine
{
class ObjectTemplate;
class Runtime;
} // namespace Engine

namespace Cheats::CheatsPopup
{
// Opens one cheat popup under the popups root, injected by the container of the screen in front: the in-level
// interface's during a level, else the active scene's.
class CheatsButton : public Engine::DI::Injectable<CheatsButton, Hollin::Utils::ClickableButton>
{
public:
    void Construct(Engine::Runtime& runtime) { _runtime = &runtime; }
    void SetPopup(std::shared_ptr<const Engine::ObjectTemplate> popup) { _popup = std::move(popup); }
    void Init(Engine::Transform& popupRoot) { _popupRoot = &popupRoot; }
    // Init on every active button of the tree under root.
    static void InitAll(const Engine::GameObject& root, Engine::Transform& popupRoot);

protected:
    // Logs, and opens nothing, when no scene context serves the popup.
    void OnClicked() override;

private:
    std::shared_ptr<const Engine::ObjectTemplate> _popup;
    Engine::Ref<Engine::Transform> _popupRoot;
    Engine::Runtime* _runtime = nullptr;
};
} // namespace Cheats::CheatsPopup
