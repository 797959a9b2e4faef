#pragma once

#include <memory>
#include <string>

#include "Core/ActionStage/IMoneyFlight.h"
#include "Core/Camera/IMainCamera.h"
#include "Core/FlyingObject/FlyingCurrency.h"
#include "Hollin/Economy/IEconomyProduct.h"
#include "Hollin/Services/IObjectSpawner.h"
#include "Hollin/Ui/Camera/UiCamera.h"
#include "engine/Async/Task.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Core::FlyingObject
{
// Flies a burst of icons from a world point to a fixed target of the screen (a currency counter); its own screen
// rectangle is where the icons appear and their parent.
class UiFlyingCurrencySpawner : public Engine::DI::Injectable<UiFlyingCurrencySpawner>, public ActionStage::IMoneyFlight
{
public:
    struct Settings
    {
        std::shared_ptr<const Engine::ObjectTemplate> Prefab;
        Engine::Transform* Target = nullptr;
        float SpawnDelay = 0.01f;
        float Speed = 20.0f;
        float SpawnRange = 10.0f;
        float CountMultiplier = 1.0f;
        Engine::Vector2 Offset;
    };

    void Construct(std::shared_ptr<Camera::IMainCamera> worldCam,
                   std::shared_ptr<Hollin::Services::IObjectSpawner> spawner)
    {
        _worldCam = std::move(worldCam);
        _spawner = std::move(spawner);
    }
    void Setup(Settings settings);

    // Completes when every icon of the burst has arrived (or was destroyed on the way).
    Engine::Task<> Show(Engine::Vector3 worldPosition,
                        std::shared_ptr<const Hollin::Economy::IEconomyProduct> product) override;
    Engine::Task<> Show(Engine::Vector3 worldPosition, Engine::Vector3 targetPosition, std::string rewardId,
                        int amount);

    // Icons of one burst: the multiplier times the amount in single precision, rounded half to even.
    [[nodiscard]] int IconCount(int amount) const;

protected:
    void Awake() override;

private:
    // One icon of a burst, from the screen point of a world position.
    Engine::Task<> TrySpawn(Engine::Vector3 worldPosition, Engine::Vector3 targetPos, std::string productId);
    Engine::Task<> DoSpawn(Engine::Vector3 screenPos, Engine::Vector3 targetPos, std::string productId);

    Settings _settings;
    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<Hollin::Ui::UiCamera> _uiCamera;
    std::shared_ptr<Camera::IMainCamera> _worldCam;
    std::shared_ptr<Hollin::Services::IObjectSpawner> _spawner;
};
} // namespace Core::FlyingObject
