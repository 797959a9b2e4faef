/*
 * Carries a tower through its battles. StartBattle creates fresh health and armor and shares them
 * with the bars; TakeDamage then spends armor first, health second, and reports the fall through
 * the event and the callback. Heals raise either pool with their own sound, and the sprite follows
 * the share of health left. Sounds, vibrations, bars and effects are optional and are skipped when
 * absent.
 */
#include "Core/ActionStage/Towers/Tower.h"

#include "Core/ActionStage/FightSoundPick.h"
#include <algorithm>
#include <cmath>

#include "Core/ActionStage/Health/HealthExtensions.h"
#include "Hollin/Utils/Math/BoundsExtensions.h"
#include "engine/Core/Transform.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Rendering/DebugDraw.h"
#include "engine/Routines/Wait.h"

namespace Core::ActionStage
{
using Hollin::Vibrations::VibrationType;

void Tower::StartBattle(float health, float armor, ActionStage::Team team, DiedCallback onDied)
{
    _onDied = std::move(onDied);
    _health = std::make_shared<Health>(health);
    _health->SetMinAmount(static_cast<float>(_minHp));
    _armor = std::make_shared<Health>(armor);
    if (HealthBar* bar = _hpBar.Get())
    {
        bar->InitHealth(_health);
    }
    if (ArmorBar* bar = _armorBar.Get())
    {
        bar->InitHealth(_armor);
    }
    _team = team;
    // Passing true puts the starting sprite back without playing the destruction effect.
    UpdateTowerSkin(true);
}

bool Tower::IsDead() const
{
    // Before the first battle there is no health, and the tower counts as not dead.
    return _health != nullptr && HealthExtensions::IsDead(*_health);
}

Engine::Transform* Tower::Root() const
{
    return &GetTransform();
}

void Tower::PlayRandom(const std::vector<Engine::AudioClipPtr>& clips)
{
    if (_audioService && !clips.empty())
    {
        _audioService->PlayOneShot(FightSoundPick::From(clips));
    }
}

void Tower::Vibrate(VibrationType type)
{
    if (_vibrationsService)
    {
        _vibrationsService->Vibrate(type);
    }
}

void Tower::TakeDamage(IDamager* /*from*/, const Damage& damage)
{
    // Ignoring hits on a fallen tower also keeps the fall from being reported twice.
    if (_health == nullptr || IsDead())
    {
        return;
    }
    float rest = damage.Amount();
    if (_armor->Amount() > 0.0f)
    {
        // Armor soaks up what it can and health takes the rest: a hit of 10 on 4 armor costs 4
        // armor and 6 health.
        const float absorbed = std::min(rest, _armor->Amount());
        _armor->TakeDamage(absorbed);
        rest -= absorbed;
    }
    if (_team == ActionStage::Team::Allies)
    {
        Vibrate(VibrationType::Light);
    }
    PlayRandom(_hitSounds);
    // A fully absorbed hit is still heard, and felt on the allied side, but leaves health and
    // sprite alone.
    if (rest <= 0.0f)
    {
        return;
    }
    _health->TakeDamage(rest);
    if (IsDead())
    {
        if (_team == ActionStage::Team::Enemies)
        {
            Vibrate(VibrationType::Medium);
        }
        _died.Raise();
        if (_onDied)
        {
            // Keep the callback alive through the call even if it starts a new battle.
            DiedCallback onDied = _onDied;
            onDied(*this);
        }
    }
    UpdateTowerSkin(false);
}

void Tower::HealHealth(float heal)
{
    if (_health == nullptr)
    {
        return;
    }
    HealthExtensions::Heal(*_health, heal);
    PlayRandom(_healSounds);
    // Stops the timer of an earlier heal, which would otherwise switch the effect off too soon for
    // this one.
    StopRoutine(_healRoutine);
    _healRoutine = StartRoutine(ShowHeal());
}

Engine::Routine Tower::ShowHeal()
{
    Engine::GameObject* vfx = _vfxHeal.Get();
    if (vfx == nullptr)
    {
        co_return;
    }
    vfx->SetActive(true);
    co_yield Engine::Wait::Seconds{kHealEffectTime};
    // The effect object may have been destroyed during the wait, so it is looked up again.
    if (Engine::GameObject* still = _vfxHeal.Get())
    {
        still->SetActive(false);
    }
}

void Tower::HealArmor(float heal)
{
    if (_armor == nullptr)
    {
        return;
    }
    // Unlike health, armor may grow past its maximum and takes the maximum with it: 3 of 5 plus 4
    // becomes 7 of 7.
    const float newAmount = _armor->Amount() + heal;
    _armor->SetNewStats(newAmount, std::max(newAmount, _armor->MaxAmount()));
    PlayRandom(_armorSounds);
}

int Tower::DamageStageIndex(float amount, float maxAmount, int spriteCount)
{
    if (spriteCount <= 0)
    {
        return 0;
    }
    // A maximum of 0 or less would divide 0 by 0; it counts as nothing left.
    const float fraction = maxAmount > 0.0f ? amount / maxAmount : 0.0f;
    // With 5 sprites, full health gives 0, half gives 2 and a tenth gives 3, as 3.6 is rounded
    // down. The last sprite is reached only when nothing is left.
    const float stage = std::floor((1.0f - fraction) * static_cast<float>(spriteCount - 1));
    // Written as a negation so that a result that is not a number also ends up at 0, like the
    // negative one from an amount above the maximum.
    if (!(stage > 0.0f))
    {
        return 0;
    }
    return std::min(static_cast<int>(stage), spriteCount - 1);
}

void Tower::UpdateTowerSkin(bool startBattle)
{
    Engine::SpriteRenderer* renderer = _spriteRenderer.Get();
    if (renderer == nullptr || _skinConfig == nullptr || _skinConfig->Sprites().empty())
    {
        return;
    }
    const auto& sprites = _skinConfig->Sprites();
    if (IsDead())
    {
        renderer->SetSprite(sprites.back());
        return;
    }
    const int index = DamageStageIndex(_health->Amount(), _health->MaxAmount(), static_cast<int>(sprites.size()));
    // Stopping here on an unchanged sprite keeps the destruction effect to hits that move the
    // tower to another stage.
    if (renderer->GetSprite() == sprites[static_cast<size_t>(index)])
    {
        return;
    }
    renderer->SetSprite(sprites[static_cast<size_t>(index)]);
    if (!startBattle && _vfxDestroy)
    {
        Engine::TemplateOptions options;
        options.Position = GetTransform().Position();
        options.Rotation = GetTransform().Rotation();
        _vfxDestroy->Instantiate(options);
    }
}
void Tower::LateUpdate()
{
    // Draws the spawn area each frame, but only while debug drawing is on.
    if (auto* area = _characterSpawnArea.Get(); area != nullptr && Engine::DebugDraw::IsEnabled())
    {
        Hollin::Utils::BoundsExtensions::DrawGizmos(area->GetBounds());
    }
}
} // namespace Core::ActionStage
