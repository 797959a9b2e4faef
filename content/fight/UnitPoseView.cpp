/*
 * Each late update turns the skeleton's current track into a pose and a progress, picks the
 * matching figure frame and pushes it to the renderer and the image that are set. The last frame
 * is kept with what chose it, so an unchanged pose costs a comparison.
 */
#include "fight/UnitPoseView.h"

#include <algorithm>
#include <string>

#include "art/UnitFigures.h"
#include "engine/Animation/SkeletonAnimator.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Ui/Image.h"

namespace Content
{
void UnitPoseView::Setup(Engine::SkeletonAnimator& skeleton, Engine::SpriteRenderer* renderer, Engine::Image* image,
                         bool enemy)
{
    _skeleton = skeleton;
    _renderer = renderer;
    _image = image;
    _enemy = enemy;
}

void UnitPoseView::LateUpdate()
{
    Engine::SkeletonAnimator* skeleton = _skeleton.Get();
    const bool hasFigure = skeleton != nullptr && skeleton->Data() != nullptr;
    // An image without a sprite would draw a plain box until the skeleton gets its unit.
    if (auto* image = _image.Get(); image != nullptr && image->Enabled() != hasFigure)
    {
        image->SetEnabled(hasFigure);
    }
    if (!hasFigure)
    {
        return;
    }
    const Engine::SkeletonTrackEntry* entry = skeleton->GetCurrent();
    UnitPose pose = UnitPose::Idle;
    float progress = 0.0f;
    if (entry != nullptr && entry->Animation != nullptr)
    {
        pose = UnitFigures::PoseOf(entry->Name());
        const float duration = entry->Duration();
        // A clip of zero length stays at progress 0 instead of dividing by zero.
        progress = duration > 0.0f ? entry->TrackTime / duration : 0.0f;
        // A loop keeps the fraction, so 2.5 lengths played give 0.5; a single run holds at 1.
        progress = entry->Loop ? progress - static_cast<float>(static_cast<int>(progress)) : std::min(progress, 1.0f);
    }
    const int index = UnitFigures::FrameIndex(progress);
    if (_shown.Data != skeleton->Data() || _shown.Enemy != _enemy || _shown.Pose != pose || _shown.Index != index)
    {
        const std::string& dataName = skeleton->Data()->Name;
        // Cuts at the last dash, so an id may hold dashes itself; without one, rfind gives npos
        // and the whole name stays.
        const std::string unitId = dataName.substr(0, dataName.rfind('-'));
        _shown = {skeleton->Data(), _enemy, pose, index, UnitFigures::Frame(unitId, _enemy, pose, progress)};
    }
    const Engine::SpritePtr& frame = _shown.Frame;
    if (auto* renderer = _renderer.Get(); renderer != nullptr && renderer->GetSprite() != frame)
    {
        renderer->SetSprite(frame);
    }
    if (auto* image = _image.Get(); image != nullptr && image->GetSprite() != frame)
    {
        image->SetSprite(frame);
    }
}
} // namespace Content
