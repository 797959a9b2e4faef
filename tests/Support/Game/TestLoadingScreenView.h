#pragma once

#include <memory>

#include "Hollin/SceneLoading/LoadingScreenView.h"
#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Core/GameObject.h"

namespace Testing
{
// A loading-screen view with empty "Show" and "Hide" clips of the given length on its own animation.
inline Hollin::SceneLoading::LoadingScreenView& AddTestLoadingScreenView(Engine::Scene& scene, float clipLength)
{
    auto& object = Engine::GameObject::Create("View", scene);
    auto& animation = object.AddComponent<Engine::Animation>();
    animation.SetPlayAutomatically(false);
    auto show = std::make_shared<Engine::AnimationClip>("Show");
    show->SetLength(clipLength);
    auto hide = std::make_shared<Engine::AnimationClip>("Hide");
    hide->SetLength(clipLength);
    animation.AddClip(show);
    animation.AddClip(hide);
    auto& view = object.AddComponent<Hollin::SceneLoading::LoadingScreenView>();
    view.Setup(animation, show, hide);
    return view;
}
} // namespace Testing
