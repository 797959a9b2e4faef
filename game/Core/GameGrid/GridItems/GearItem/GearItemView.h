#pragma once

#include "engine/Rendering/SpriteRenderer.h"

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Vector3.h"

namespace Core::GameGrid
{
class GearItem;

// The rewarded-video marker of a locked gear, on the left-most cog of its top row.
class GearItemView : public Engine::Component
{
public:
    void Setup(Engine::SpriteRenderer* rvAd, Engine::Vector3 rvAdOffset)
    {
        _rvAd = rvAd;
        _rvAdOffset = rvAdOffset;
    }
    void Init(GearItem& gear);
    void UpdateAdView();

private:
    Engine::Ref<Engine::SpriteRenderer> _rvAd;
    Engine::Vector3 _rvAdOffset;
    Engine::Ref<GearItem> _gearItem;
};
} // namespace Core::GameGrid
