#pragma once

#include <memory>
#include <string>

#include "Support/RuntimeFixture.h"
#include "Support/UiDriver.h"
#include "engine/Core/GameObject.h"
#include "engine/Math/Vector2.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

namespace Testing
{
// A headless runtime with an event system and one overlay canvas at the reference resolution (1080x1920,
// scale 1), so canvas units are screen pixels; helpers make rect objects under it, Driver plays the pointer.
class UiFixture : public RuntimeFixture
{
protected:
    void SetUp() override;

    // A rect object under parent (the canvas when nullptr), at anchoredPosition with the size, centre anchored.
    Engine::RectTransform& MakeRect(const std::string& name, Engine::Transform* parent = nullptr,
                                    Engine::Vector2 anchoredPosition = {}, Engine::Vector2 size = {100.0f, 100.0f});
    // As MakeRect, with an image on it.
    Engine::Image& MakeImage(const std::string& name, Engine::Transform* parent = nullptr,
                             Engine::Vector2 anchoredPosition = {}, Engine::Vector2 size = {100.0f, 100.0f});

    Engine::Canvas* RootCanvas = nullptr;
    Engine::RectTransform* CanvasRect = nullptr;
    Engine::EventSystem* Events = nullptr;
    std::unique_ptr<UiDriver> Driver;
};
} // namespace Testing
