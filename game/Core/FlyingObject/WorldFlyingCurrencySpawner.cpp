/*
 * Flies a capped burst of icons inside the root rectangle, from one projected world point to
 * another. Show converts both points once for the whole burst, so later camera movement does not
 * shift the flights. Each icon has its own task that waits, creates the icon, flies it in anchored
 * coordinates and destroys it, and Show completes after the last of them. Setup has to supply the
 * root and prefab first.
 */
#include "Core/FlyingObject/WorldFlyingCurrencySpawner.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Async/Awaiters.h"
#include "engine/Async/WhenAll.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Random/Random.h"
#include "engine/Ui/RectTransformUtility.h"

namespace Core::FlyingObject
{
void WorldFlyingCurrencySpawner::Setup(Settings settings)
{
    _settings = std::move(settings);
    _root = _settings.Root;
}

void WorldFlyingCurrencySpawner::Awake()
{
    _uiCamera = Engine::Runtime::Instance().FindFirstObjectOfType<Hollin::Ui::UiCamera>();
}

int WorldFlyingCurrencySpawner::IconCount(int amount) const
{
    const int count = static_cast<int>(std::nearbyint(_settings.CountMultiplier * static_cast<float>(amount)));
    // Only the upper end is bounded: with the default settings 40 gives 25 and 10 stays 10. A
    // result of zero or less makes Show spawn nothing.
    return std::min(count, _settings.MaxCount);
}

Engine::Vector2 WorldFlyingCurrencySpawner::ToRootPoint(const Engine::Vector3& world) const
{
    const Engine::Vector3 screen3 = _worldCam->GetCamera().WorldToScreenPoint(world);
    const Engine::Vector2 screen(screen3.x, screen3.y);
    const Engine::Camera* uiCamera = _uiCamera.Get() != nullptr ? _uiCamera.Get()->Camera() : nullptr;
    Engine::Vector2 local;
    const auto* root = _root.Get();
    // A missing root, a point outside it and a failed conversion all give (0, 0), so an icon still
    // flies, from or to that point.
    if (root == nullptr || !Engine::RectTransformUtility::RectangleContainsScreenPoint(*root, screen, uiCamera) ||
        !Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*root, screen, uiCamera, local))
    {
        return {0.0f, 0.0f};
    }
    return local;
}

Engine::Task<> WorldFlyingCurrencySpawner::Show(Engine::Vector3 fromWorld, Engine::Vector3 toWorld,
                                                std::string productId, int amount)
{
    const int count = IconCount(amount);
    const Engine::Vector2 spawnLocal = ToRootPoint(fromWorld);
    const Engine::Vector2 targetLocal = ToRootPoint(toWorld);
    std::vector<Engine::Task<>> icons;
    for (int i = 0; i < count; ++i)
    {
        icons.push_back(SpawnOne(spawnLocal, targetLocal, productId));
    }
    auto all = Engine::WhenAll(std::move(icons));
    co_await all;
}

Engine::Task<> WorldFlyingCurrencySpawner::SpawnOne(Engine::Vector2 spawnLocalPos, Engine::Vector2 targetLocalPos,
                                                    std::string productId)
{
    // The icons of a burst share the same delay, which shifts the burst as a whole and does not
    // space them out.
    if (_settings.SpawnDelay > 0.0f)
    {
        auto wait = Engine::DelaySeconds(_settings.SpawnDelay);
        co_await wait;
    }
    auto* root = _root.Get();
    // Checked after the delay, during which the root may have been destroyed; the icon is then
    // left out and its task still completes.
    if (root == nullptr)
    {
        co_return;
    }
    auto& icon = _spawner->Instantiate<FlyingCurrency>(*_settings.Prefab, *root);
    const Engine::Vector2 start =
        spawnLocalPos + _settings.Offset + Engine::Random::InsideUnitCircle() * _settings.SpawnRange;
    icon.RectTransform().SetAnchoredPosition(start);
    // A fixed duration makes distant icons fly faster; otherwise time follows distance, and 100
    // units at speed 20 give 5.
    const float duration =
        _settings.UseDuration ? _settings.FlyDuration : (targetLocalPos - start).Magnitude() / _settings.Speed;
    icon.Show(productId).Forget();

    // Taken before the await, because the flight also completes when the icon is destroyed, and
    // the plain reference would then dangle.
    Engine::Ref<FlyingCurrency> flying(icon);
    auto flight = icon.FlyToAnchoredAsync({targetLocalPos.x, targetLocalPos.y, 0.0f}, duration);
    co_await flight;
    if (auto* alive = flying.Get())
    {
        Engine::Object::Destroy(&alive->GetGameObject());
    }
}
} // namespace Core::FlyingObject
