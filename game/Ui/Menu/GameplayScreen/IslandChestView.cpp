/*
 * Turns chest states into clip names and sends them to the animation held since Setup.
 */
#include "Ui/Menu/GameplayScreen/IslandChestView.h"

namespace Ui::Menu
{
void IslandChestView::Setup(Engine::Animation* animation, Clips clips)
{
    _animation = animation;
    _clips = std::move(clips);
}

void IslandChestView::SetInternal(bool isOpened)
{
    Play(isOpened ? _clips.InternalOpened : _clips.InternalClosed);
}

void IslandChestView::PlayOpen()
{
    Play(_clips.Open);
}

void IslandChestView::Play(const std::string& clip)
{
    // A state whose clip name is empty plays nothing, so a chest may leave clips out.
    if (auto* animation = _animation.Get(); animation != nullptr && !clip.empty())
    {
        animation->Play(clip);
    }
}
} // namespace Ui::Menu
