#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"

namespace Engine
{
class Canvas;
class Image;
class Text;
} // namespace Engine

namespace Hollin::Utils
{
class FpsTracker;

// The frame rate as two digits on a badge coloured by how smooth the game runs.
class DebugFpsView : public Engine::Component
{
public:
    static constexpr const char* kTrackerName = "fps.view.tracker";
    static constexpr float kTrackerInterval = 0.5f;

    DebugFpsView();

    void SetCanvas(Engine::Ref<Engine::Canvas> canvas) { _canvas = std::move(canvas); }
    void SetImage(Engine::Ref<Engine::Image> image) { _image = std::move(image); }
    void SetLabel(Engine::Ref<Engine::Text> label) { _label = std::move(label); }
    void SetColors(Engine::Color good, Engine::Color normal, Engine::Color bad);

    // _bad below 15 frames per second, _normal below 25, _good from there.
    [[nodiscard]] Engine::Color GetImageColor(int fps) const;
    [[nodiscard]] const std::shared_ptr<FpsTracker>& Tracker() const { return _tracker; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The texts are made once so that a frame formats nothing.
    std::array<std::string, 100> _string0to99;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Text> _label;
    Engine::Color _good = Engine::Color::Green();
    Engine::Color _normal = Engine::Color::Yellow();
    Engine::Color _bad = Engine::Color::Red();
    std::shared_ptr<FpsTracker> _tracker;
};
} // namespace Hollin::Utils
