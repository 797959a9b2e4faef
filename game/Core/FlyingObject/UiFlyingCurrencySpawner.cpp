/*
 * Turns a reward amount into a number of icons and waits until the whole burst is over. A world
 * position goes through the main camera to a screen point, then through the UI camera to a local
 * point of this object's rectangle, where the icon is placed. From there the icon flies in world
 * space to the target and is destroyed on arrival. Setup has to supply the prefab before Show is
 * called, and Awake finds the UI camera.
 */
#include "Core/FlyingObject/UiFlyingCurrencySpawner.h"

#include <cmath>
#include <vector>

#include "engine/Async/Awaiters.h"
#include "engine/Async/WhenAll.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Random/Random.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/RectTransformUtility.h"

namespace Core::FlyingObject
{
void UiFlyingCurrencySpawner::Setup(Settings settings)
{
    _settings = std::move(settings);
    // The weak handle lets Show notice a destroyed target, which the raw pointer in the settings
    // cannot reveal.
    _target = _settings.Target;
}

void UiFlyingCurrencySpawner::Awake()
{
    _uiCamera = Engine::Runtime::Instance().FindFirstObjectOfType<Hollin::Ui::UiCamera>();
}

int UiFlyingCurrencySpawner::IconCount(int amount) const
{
    // With a multiplier of 0.5, amounts 3 and 5 give 1.5 and 2.5, and both become 2 icons.
    return static_cast<int>(std::nearbyint(_settings.CountMultiplier * static_cast<float>(amount)));
}

Engine::Task<> UiFlyingCurrencySpawner::Show(Engine::Vector3 worldPosition,
                                             std::shared_ptr<const Hollin::Economy::IEconomyProduct> product)
{
    auto* target = _target.Get();
    // Without a live target the icons fly to the spawner's own position.
    const Engine::Vector3 targetPosition = target != nullptr ? target->Position() : GetTransform().Position();
    return Show(worldPosition, targetPosition, product->Id(), product->Amount());
}

Engine::Task<> UiFlyingCurrencySpawner::Show(Engine::Vector3 worldPosition, Engine::Vector3 targetPosition,
                                             std::string rewardId, int amount)
{
    const int count = IconCount(amount);
    std::vector<Engine::Task<>> icons;
    for (int i = 0; i < count; ++i)
    {
        icons.push_back(TrySpawn(worldPosition, targetPosition, rewardId));
    }
    auto all = Engine::WhenAll(std::move(icons));
    co_await all;
}

Engine::Task<> UiFlyingCurrencySpawner::TrySpawn(Engine::Vector3 worldPosition, Engine::Vector3 targetPos,
                                                 std::string productId)
{
    const Engine::Vector3 screen = _worldCam->GetCamera().WorldToScreenPoint(worldPosition);
    return DoSpawn(screen, targetPos, std::move(productId));
}

Engine::Task<> UiFlyingCurrencySpawner::DoSpawn(Engine::Vector3 screenPos, Engine::Vector3 targetPos,
                                                std::string productId)
{
    // Seconds to whole milliseconds: 0.01 becomes 10.
    const int delay = static_cast<int>(std::nearbyint(_settings.SpawnDelay * 1000.0f));
    auto& icon = _spawner->Instantiate<FlyingCurrency>(*_settings.Prefab, GetTransform());
    auto* ownRect = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    const Engine::Camera* uiCamera = _uiCamera.Get() != nullptr ? _uiCamera.Get()->Camera() : nullptr;
    const Engine::Vector2 screen(screenPos.x, screenPos.y);
    Engine::Vector2 local;
    // A point outside the rectangle, or one that cannot be converted, skips the placement, and
    // with it the offset and the random spread.
    if (ownRect != nullptr && Engine::RectTransformUtility::RectangleContainsScreenPoint(*ownRect, screen, uiCamera) &&
        Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*ownRect, screen, uiCamera, local))
    {
        icon.RectTransform().SetAnchoredPosition(local + _settings.Offset +
                                                 Engine::Random::InsideUnitCircle() * _settings.SpawnRange);
    }
    // Measured after the placement, because the spread changes the distance: 40 units at speed 20
    // give a duration of 2.
    const float duration = (icon.GetTransform().Position() - targetPos).Magnitude() / _settings.Speed;

    auto arrived = std::make_shared<bool>(false);
    Engine::Ref<FlyingCurrency> flying(icon);
    icon.Show(productId).Forget();
    icon.FlyTo(targetPos, duration,
               [arrived, flying]
               {
                   *arrived = true;
                   if (auto* alive = flying.Get())
                   {
                       Engine::Object::Destroy(&alive->GetGameObject());
                   }
               });

    // The icon is already launched here, so this wait does not hold its start back; it sets the
    // shortest time before the icon's task can end.
    auto spawnWait = Engine::Delay(delay);
    co_await spawnWait;
    // An icon destroyed on the way (its scene unloaded) never arrives; the burst must not wait for it for ever.
    auto landed = [arrived, flying] { return *arrived || flying.Get() == nullptr; };
    auto arrival = Engine::WaitUntil(landed);
    co_await arrival;
}
} // namespace Core::FlyingObject
