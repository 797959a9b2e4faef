#pragma once

#include <memory>

#include "Core/Camera/IMainCamera.h"
#include "engine/DI/Injectable.h"

namespace Core::Camera
{
// A billboard: turns to face the way the main camera looks, on the chosen axes.
class LookAtMainCamera : public Engine::DI::Injectable<LookAtMainCamera>
{
public:
    void Construct(std::shared_ptr<IMainCamera> mainCamera) { _mainCamera = std::move(mainCamera); }
    void SetAxes(bool x, bool y, bool z)
    {
        _x = x;
        _y = y;
        _z = z;
    }
    void Disable() { _active = false; }

protected:
    void Update() override;

private:
    bool _x = true;
    bool _y = true;
    bool _z = true;
    std::shared_ptr<IMainCamera> _mainCamera;
    bool _active = true;
};
} // namespace Core::Camera
