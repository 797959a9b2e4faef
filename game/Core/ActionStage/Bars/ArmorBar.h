#pragma once

#include <memory>

#include "Core/ActionStage/Health/IHealth.h"
#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"
#include "engine/Events/Subscription.h"
#include "engine/Ui/Text.h"

namespace Core::ActionStage
{
// A label of the armor left, shown only while there is armor.
class ArmorBar : public Engine::Component
{
public:
    void SetRoot(Engine::Ref<Engine::GameObject> root) { _root = std::move(root); }
    void SetHealthAmountLabel(Engine::Ref<Engine::Text> label) { _healthAmount = std::move(label); }

    // Binds an armor (ownership shared); an armor bound earlier is let go of first.
    void InitHealth(std::shared_ptr<IHealth> health);

protected:
    void OnEnable() override;
    void OnDestroy() override;
    virtual void OnDamageTaken(float /*damage*/) {}

private:
    void Unbind();
    void UpdateView();

    Engine::Ref<Engine::GameObject> _root;
    Engine::Ref<Engine::Text> _healthAmount;
    std::shared_ptr<IHealth> _health;
    Engine::Subscription _changedSubscription;
    Engine::Subscription _damageSubscription;
};
} // namespace Core::ActionStage
