#pragma once

#include <memory>

#include "Progress/ISavedUnit.h"
#include "Ui/Menu/UnitsScreen/UnitClosedView.h"
#include "Ui/Menu/UnitsScreen/UnitOpenedView.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"

namespace Ui::Menu
{
// One cell of the units grid: the unlocked or the locked look of a unit, chosen once when shown.
class MenuUnitsCell : public Engine::Component
{
public:
    // Re-raised from the unlocked look.
    Engine::Event<> IndicatorUpdated;

    void Setup(UnitOpenedView* opened, UnitClosedView* closed)
    {
        _opened = opened;
        _closed = closed;
    }

    void Show(std::shared_ptr<Progress::ISavedUnit> saved);
    [[nodiscard]] bool IsReadyToUpgrade() const;
    [[nodiscard]] UnitOpenedView* Opened() const { return _opened.Get(); }

protected:
    void Awake() override;

private:
    void OnOpenedIndicatorUpdated() { IndicatorUpdated.Raise(); }

    Engine::Ref<UnitOpenedView> _opened;
    Engine::Ref<UnitClosedView> _closed;
    std::shared_ptr<Progress::ISavedUnit> _saved;
};
} // namespace Ui::Menu
