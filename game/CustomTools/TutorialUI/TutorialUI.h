#pragma once

#include <memory>

#include "CustomTools/TutorialUI/ClickableAreaHelper.h"
#include "CustomTools/TutorialUI/Finger.h"
#include "CustomTools/TutorialUI/LinePointer.h"
#include "CustomTools/TutorialUI/MessagePopup.h"
#include "CustomTools/TutorialUI/ObjectCopier.h"
#include "CustomTools/TutorialUI/UiSortingHelper.h"
#include "CustomTools/TutorialUI/VisibilityLimiter.h"
#include "Hollin/SceneLoading/ISceneLoader.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Events/Event.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

namespace Engine
{
class Camera;
class Scene;
} // namespace Engine

namespace Hollin::Ui
{
class UiCamera;
}

namespace CustomTools::TutorialUI
{
// The root of the tutorial overlay scene, reached by every tutorial through Instance. All positions handed to
// its tools are anchored positions in Root's local space. It renders through the UI camera of the loaded scenes.
class TutorialUI : public Engine::DI::Injectable<TutorialUI>
{
public:
    // The first live overlay root; a destroyed one until a new overlay scene takes over.
    [[nodiscard]] static TutorialUI* Instance() { return _instance.Get(); }

    void Construct(std::shared_ptr<Hollin::SceneLoading::ISceneLoader> sceneLoader);

    void SetRootCanvas(Engine::Canvas& canvas);
    void SetRaycastBlock(Engine::Image& block) { _raycastBlock = &block; }
    void SetRoot(Engine::RectTransform& root) { _root = &root; }
    void SetTools(VisibilityLimiter& limiter, VisibilityLimiterNoRaycast& limiterNoRaycast,
                  ClickableAreaHelper& clickableArea, Finger& finger);
    void SetExtras(ObjectCopier& objectCopier, MessagePopup& messagePopup, LinePointer& linePointer);

    [[nodiscard]] Engine::RectTransform& Root() const { return *_root.Get(); }
    [[nodiscard]] VisibilityLimiter& GetVisibilityLimiter() const { return *_visibilityLimiter.Get(); }
    [[nodiscard]] VisibilityLimiterNoRaycast& GetVisibilityLimiterNoRaycast() const
    {
        return *_visibilityLimiterNoRaycast.Get();
    }
    [[nodiscard]] ClickableAreaHelper& ClickableArea() const { return *_clickableArea.Get(); }
    [[nodiscard]] Finger& GetFinger() const { return *_finger.Get(); }
    [[nodiscard]] ObjectCopier* GetObjectCopier() const { return _objectCopier.Get(); }
    [[nodiscard]] MessagePopup* GetMessagePopup() const { return _messagePopup.Get(); }
    [[nodiscard]] LinePointer* GetLinePointer() const { return _linePointer.Get(); }
    [[nodiscard]] UiSortingHelper& GetUiSortingHelper();
    [[nodiscard]] Engine::Camera* Camera() const { return _camera.Get(); }

    void BlockRaycasts();
    void UnblockRaycasts();
    // Hides every tool and unblocks the pointer: afterwards the overlay shows and catches nothing.
    void HideAll();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(Engine::Scene& scene);
    void SetCamera(Hollin::Ui::UiCamera& uiCamera);

    static Engine::Ref<TutorialUI> _instance;

    Engine::Ref<Engine::Canvas> _rootCanvas;
    Engine::Ref<Engine::Image> _raycastBlock;
    Engine::Ref<Engine::RectTransform> _root;
    Engine::Ref<VisibilityLimiter> _visibilityLimiter;
    Engine::Ref<VisibilityLimiterNoRaycast> _visibilityLimiterNoRaycast;
    Engine::Ref<ClickableAreaHelper> _clickableArea;
    Engine::Ref<Finger> _finger;
    Engine::Ref<ObjectCopier> _objectCopier;
    Engine::Ref<MessagePopup> _messagePopup;
    Engine::Ref<LinePointer> _linePointer;
    std::unique_ptr<UiSortingHelper> _uiSortingHelper;
    std::shared_ptr<Hollin::SceneLoading::ISceneLoader> _sceneLoader;
    Engine::Ref<Engine::Camera> _camera;
};
} // namespace CustomTools::TutorialUI
