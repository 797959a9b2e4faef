/*
 * Keeps the blocker in a static reference and switches its block object on and off.
 */
#include "Hollin/Utils/UI/SimpleRaycastBlock.h"

namespace Hollin::Utils
{
Engine::Ref<SimpleRaycastBlock> SimpleRaycastBlock::_instance;

void SimpleRaycastBlock::Awake()
{
    _instance = Engine::Ref<SimpleRaycastBlock>(this);
}

void SimpleRaycastBlock::Show()
{
    _block->SetActive(true);
}

void SimpleRaycastBlock::Hide()
{
    // Calls are not counted, so one Hide ends several Shows.
    _block->SetActive(false);
}
} // namespace Hollin::Utils
