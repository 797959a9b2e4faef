#pragma once

#include <memory>
#include <string>

#include "Core/Camera/IMainCamera.h"
#include "Core/FlyingObject/FlyingCurrency.h"
#include "Hollin/Services/IObjectSpawner.h"
#include "Hollin/Ui/Camera/UiCamera.h"
#include "engine/Async/Task.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Ui/RectTransform.h"

namespace Core::FlyingObject
{
// Flies a burst of icons between two world points, drawn in a screen rectangle.
class WorldFlyingCurrencySpawner : public Engine::DI::Injectable<WorldFlyingCurrencySpawner>
{
public:
    struct Settings
    {
        std::shared_ptr<const Engine::ObjectTemplate> Prefab;
        Engine::RectTransform* Root = nullptr;
        float SpawnDelay = 0.01f;
        float SpawnRange = 10.0f;
        Engine::Vector2 Offset;
        float Speed = 20.0f;
        bool UseDuration = false;
        float FlyDuration = 0.3f;
        float CountMultiplier = 1.0f;
        int MaxCount = 25;
    };

    void Construct(std::shared_ptr<Camera::IMainCamera> worldCam,
                   std::shared_ptr<Hollin::Services::IObjectSpawner> spawner)
    {
        _worldCam = std::move(worldCam);
        _spawner = std::move(spawner);
    }
    void Setup(Settings settings);

    // Completes when every icon has arrived (or was destroyed on the way).
    Engine::Task<> Show(Engine::Vector3 fromWorld, Engine::Vector3 toWorld, std::string productId, int amount);

    // The multiplier times the amount rounded half to even, at most MaxCount.
    [[nodiscard]] int IconCount(int amount) const;

protected:
    void Awake() override;

private:
    [[nodiscard]] Engine::Vector2 ToRootPoint(const Engine::Vector3& world) const;
    Engine::Task<> SpawnOne(Engine::Vector2 spawnLocalPos, Engine::Vector2 targetLocalPos, std::string productId);

    Settings _settings;
    Engine::Ref<Engine::RectTransform> _root;
    Engine::Ref<Hollin::Ui::UiCamera> _uiCamera;
    std::shared_ptr<Camera::IMainCamera> _worldCam;
    std::shared_ptr<Hollin::Services::IObjectSpawner> _spawner;
};
} // namespace Core::FlyingObject
