#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"

namespace Hollin::Utils
{
// A global input blocker over the UI. The last one created is the instance; a destroyed one reads as absent.
class SimpleRaycastBlock : public Engine::Component
{
public:
    [[nodiscard]] static SimpleRaycastBlock* Instance() { return _instance.Get(); }

    void SetBlock(Engine::Ref<Engine::GameObject> block) { _block = std::move(block); }
    void Show();
    void Hide();

protected:
    void Awake() override;

private:
    static Engine::Ref<SimpleRaycastBlock> _instance;
    Engine::Ref<Engine::GameObject> _block;
};
} // namespace Hollin::Utils
