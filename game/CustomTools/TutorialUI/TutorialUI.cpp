#include "CustomTools/TutorialUI/TutorialUI.h"

#include "CustomTools/TutorialUI/ClickableAreaHelper.h"
#include "CustomTools/TutorialUI/Finger.h"
#include "CustomTools/TutorialUI/VisibilityLimiter.h"
#include "CustomTools/TutorialUI/VisibilityLimiterNoRaycast.h"
#include "Hollin/SceneLoading/ISceneLoader.h"
#include "Hollin/Ui/Camera/UiCamera.h"
#include "Hollin/Utils/Camera/CameraUtility.h"
#include "engine/Camera/Camera.h"
#include "engine/Core/GameObject.h"

namespace CustomTools::TutorialUI
{
Engine::Ref<TutorialUI> TutorialUI::_instance;

void TutorialUI::Awake()
{
    if (_instance.Get() == nullptr)
    {
        _instance = this;
    }
    if (!_uiSortingHelper)
    {
        _uiSortingHelper = std::make_unique<UiSortingHelper>(_rootCanvas.Get());
    }
}

void TutorialUI::SetRootCanvas(Engine::Canvas& canvas)
{
    _rootCanvas = &canvas;
    _uiSortingHelper = std::make_unique<UiSortingHelper>(&canvas);
}

UiSortingHelper& TutorialUI::GetUiSortingHelper()
{
    if (!_uiSortingHelper)
    {
        _uiSortingHelper = std::make_unique<UiSortingHelper>(_rootCanvas.Get());
    }
    return *_uiSortingHelper;
}

void TutorialUI::SetExtras(ObjectCopier& objectCopier, MessagePopup& messagePopup, LinePointer& linePointer)
{
    _objectCopier = &objectCopier;
    _messagePopup = &messagePopup;
    _linePointer = &linePointer;
}

void TutorialUI::Construct(std::shared_ptr<Hollin::SceneLoading::ISceneLoader> sceneLoader)
{
    _sceneLoader = std::move(sceneLoader);
    _sceneLoader->Loaded().Add(this, &TutorialUI::OnSceneLoaded);
    // A copy: adopting a camera must not be disturbed by a scene list that changes meanwhile.
    auto loaded = _sceneLoader->LoadedScenes();
    for (Engine::Scene* scene : loaded)
    {
        if (scene != nullptr)
        {
            OnSceneLoaded(*scene);
        }
    }
}

void TutorialUI::SetTools(VisibilityLimiter& limiter, VisibilityLimiterNoRaycast& limiterNoRaycast,
                          ClickableAreaHelper& clickableArea, Finger& finger)
{
    _visibilityLimiter = &limiter;
    _visibilityLimiterNoRaycast = &limiterNoRaycast;
    _clickableArea = &clickableArea;
    _finger = &finger;
}

void TutorialUI::Start()
{
    // Beneath every other overlay element, so they still take their own input.
    if (auto* block = _raycastBlock.Get())
    {
        block->GetGameObject().GetTransform().SetAsFirstSibling();
    }
}

void TutorialUI::OnDestroy()
{
    if (_sceneLoader)
    {
        _sceneLoader->Loaded().Remove(this, &TutorialUI::OnSceneLoaded);
    }
}

void TutorialUI::BlockRaycasts()
{
    _raycastBlock->GetGameObject().SetActive(true);
}

void TutorialUI::UnblockRaycasts()
{
    _raycastBlock->GetGameObject().SetActive(false);
}

void TutorialUI::HideAll()
{
    _visibilityLimiter->Hide();
    _visibilityLimiterNoRaycast->Hide();
    _finger->Hide();
    if (auto* copier = _objectCopier.Get())
    {
        copier->Hide();
    }
    if (auto* line = _linePointer.Get())
    {
        line->Hide();
    }
    if (auto* popup = _messagePopup.Get())
    {
        popup->Hide();
    }
    _clickableArea->Hide();
    GetUiSortingHelper().Clear();
    UnblockRaycasts();
}

void TutorialUI::OnSceneLoaded(Engine::Scene& scene)
{
    for (Engine::Camera* camera : Hollin::Utils::CameraUtility::FindCamerasInScene(scene))
    {
        if (auto* uiCamera = camera->GetComponent<Hollin::Ui::UiCamera>())
        {
            SetCamera(*uiCamera);
        }
    }
}

void TutorialUI::SetCamera(Hollin::Ui::UiCamera& uiCamera)
{
    // The camera is kept for the tutorials' conversions only. The game's screens are overlay canvases, which draw
    // and take the pointer above every camera canvas: an overlay canvas the tutorial layer must stay, or the
    // screens it points at would cover its holes.
    _camera = uiCamera.Camera();
}
} // namespace CustomTools::TutorialUI
