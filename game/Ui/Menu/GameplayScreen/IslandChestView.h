#pragma once

#include <string>

#include "engine/Animation/Animation.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Ui::Menu
{
// An island's chest: a closed or opened idle clip, and the opening clip.
class IslandChestView : public Engine::Component
{
public:
    struct Clips
    {
        std::string InternalOpened;
        std::string InternalClosed;
        std::string Open;
    };

    void Setup(Engine::Animation* animation, Clips clips);
    void SetInternal(bool isOpened);
    void PlayOpen();

private:
    void Play(const std::string& clip);

    Engine::Ref<Engine::Animation> _animation;
    Clips _clips;
};
} // namespace Ui::Menu
