#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Core/ActionStage/Bars/ArmorBar.h"
#include "Core/ActionStage/Bars/HealthBar.h"
#include "Core/ActionStage/Health/Health.h"
#include "Core/ActionStage/Health/IDamageable.h"
#include "Core/ActionStage/IFightAudio.h"
#include "Core/ActionStage/Towers/TowerSkinConfig.h"
#include "Hollin/Vibrations/IVibrationsService.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Events/EventView.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Routines/Routine.h"
#include "engine/Routines/RoutineHandle.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Core::ActionStage
{
// One side's tower: armor absorbs hits first, the rest lowers its health; its sprite shows the damage stage.
class Tower : public Engine::DI::Injectable<Tower>, public IDamageable
{
public:
    using DiedCallback = std::function<void(Tower&)>;
    static constexpr float kHealEffectTime = 2.0f;

    void Construct(std::shared_ptr<Hollin::Vibrations::IVibrationsService> vibrations,
                   std::shared_ptr<IFightAudio> audio)
    {
        _vibrationsService = std::move(vibrations);
        _audioService = std::move(audio);
    }

    void SetCharacterSpawnArea(Engine::Ref<Engine::BoxCollider> area) { _characterSpawnArea = std::move(area); }
    void SetBars(Engine::Ref<HealthBar> hpBar, Engine::Ref<ArmorBar> armorBar)
    {
        _hpBar = std::move(hpBar);
        _armorBar = std::move(armorBar);
    }
    void SetSkinConfig(std::shared_ptr<const TowerSkinConfig> config) { _skinConfig = std::move(config); }
    void SetSpriteRenderer(Engine::Ref<Engine::SpriteRenderer> renderer) { _spriteRenderer = std::move(renderer); }
    void SetVfxDestroy(std::shared_ptr<const Engine::ObjectTemplate> vfx) { _vfxDestroy = std::move(vfx); }
    void SetVfxHeal(Engine::Ref<Engine::GameObject> vfx) { _vfxHeal = std::move(vfx); }
    void SetSounds(std::vector<Engine::AudioClipPtr> hit, std::vector<Engine::AudioClipPtr> heal,
                   std::vector<Engine::AudioClipPtr> armor)
    {
        _hitSounds = std::move(hit);
        _healSounds = std::move(heal);
        _armorSounds = std::move(armor);
    }

    // Fresh health (with the minimum set earlier) and armor for one battle; the sprite goes back without an effect.
    void StartBattle(float health, float armor, ActionStage::Team team, DiedCallback onDied);

    void TakeDamage(IDamager* from, const Damage& damage) override;
    // False before the first battle.
    [[nodiscard]] bool IsDead() const override;
    [[nodiscard]] ActionStage::Team Team() const override { return _team; }
    [[nodiscard]] Engine::Transform* Root() const override;

    [[nodiscard]] std::shared_ptr<Health> GetHealth() const { return _health; }
    [[nodiscard]] std::shared_ptr<Health> Armor() const { return _armor; }
    [[nodiscard]] Engine::BoxCollider* CharacterSpawnArea() const { return _characterSpawnArea.Get(); }
    [[nodiscard]] Engine::EventView<> Died() { return _died; }

    // The caller checks IsDead first.
    void HealHealth(float heal);
    // Raw: armor and its maximum grow by heal without rounding; works on a fallen tower too.
    void HealArmor(float heal);
    // Takes effect at the next battle.
    void SetMinHealthAmount(int minHp) { _minHp = minHp; }

    // floor((1 - fraction) * (count - 1)) clamped to the sprite list; a maximum of 0 or less counts as nothing left.
    [[nodiscard]] static int DamageStageIndex(float amount, float maxAmount, int spriteCount);

protected:
    // With debug drawing on, the box units spawn in.
    void LateUpdate() override;

private:
    void PlayRandom(const std::vector<Engine::AudioClipPtr>& clips);
    void Vibrate(Hollin::Vibrations::VibrationType type);
    void UpdateTowerSkin(bool startBattle);
    Engine::Routine ShowHeal();

    Engine::Event<> _died;
    Engine::Ref<Engine::BoxCollider> _characterSpawnArea;
    Engine::Ref<HealthBar> _hpBar;
    Engine::Ref<ArmorBar> _armorBar;
    std::shared_ptr<const TowerSkinConfig> _skinConfig;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    std::shared_ptr<const Engine::ObjectTemplate> _vfxDestroy;
    Engine::Ref<Engine::GameObject> _vfxHeal;
    std::vector<Engine::AudioClipPtr> _hitSounds;
    std::vector<Engine::AudioClipPtr> _healSounds;
    std::vector<Engine::AudioClipPtr> _armorSounds;
    std::shared_ptr<Hollin::Vibrations::IVibrationsService> _vibrationsService;
    std::shared_ptr<IFightAudio> _audioService;
    std::shared_ptr<Health> _health;
    std::shared_ptr<Health> _armor;
    DiedCallback _onDied;
    int _minHp = 0;
    Engine::RoutineHandle _healRoutine;
    ActionStage::Team _team = ActionStage::Team::Allies;
};
} // namespace Core::ActionStage
