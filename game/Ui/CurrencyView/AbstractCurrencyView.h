#pragma once

#include <cstdint>
#include <string>

#include "Progress/IGameCurrency.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Routines/Routine.h"
#include "engine/Routines/RoutineHandle.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace Ui::CurrencyView
{
// A label that shows one currency's amount and counts smoothly to every new amount. Its kinds choose the wallet.
class AbstractCurrencyView : public Engine::Component
{
public:
    // The time of one count from the old amount to the new.
    static constexpr float kCountDuration = 0.3f;

    // The scene's wiring: which currency, the label and the icon.
    void Setup(std::string currencyId, Engine::Text* label, Engine::Image* icon = nullptr);
    // Text forms, in this priority: shortened ("1.5k"), with the currency's sprite tag, grouped ("1 500").
    void SetTextForm(bool shortenNumbers, bool useGlySprite, bool glySpriteAfter);

    [[nodiscard]] const std::string& CurrencyId() const { return _currencyId; }
    [[nodiscard]] Engine::Image* Icon() const { return _icon.Get(); }
    [[nodiscard]] Engine::Text* Label() const { return _label.Get(); }
    // Null while the view is disabled or its wallet is not known yet.
    [[nodiscard]] const Progress::GameCurrencyPtr& Currency() const { return _currency; }

    // The whole number with a space between groups of three digits: 1234 reads "1 234", -1500 reads "-1 500".
    [[nodiscard]] static std::string FormatGrouped(int64_t amount);
    // Three significant digits with a k/M/B/T suffix from 1000 up ("1.23k", "1000k"); the grouped form below.
    [[nodiscard]] static std::string FormatShort(int64_t amount);
    // The k/M/B/T form with at most `decimals` decimals whatever the size; amounts below 1000 stay plain.
    [[nodiscard]] static std::string FormatShortFixed(int64_t amount, int decimals);

protected:
    void OnEnable() override { HandleEnable(); }
    void OnDisable() override;

    // Binds to the currency (when the wallet has it) and shows its amount at once.
    virtual void HandleEnable();
    // The currency from the kind's wallet; null when there is no wallet yet or it lacks the id.
    [[nodiscard]] virtual Progress::GameCurrencyPtr GetCurrency(const std::string& id) = 0;
    // Restarts the count from the amount before this change to the amount now.
    virtual void OnChanged(int delta);
    virtual void OnSmoothCountCompleted() {}
    virtual void SmoothUpdateLabel(int amount);
    [[nodiscard]] virtual std::string BuildText(int amount) const;

    void SetLabel(int amount);
    [[nodiscard]] bool ShortenNumbers() const { return _shortenNumbers; }

private:
    Engine::Routine Count(int from, int to);
    void Unbind();

    std::string _currencyId;
    Engine::Ref<Engine::Text> _label;
    Engine::Ref<Engine::Image> _icon;
    bool _shortenNumbers = false;
    bool _useGlySprite = false;
    bool _glySpriteAfter = false;
    Progress::GameCurrencyPtr _currency;
    Engine::RoutineHandle _counter;
};
} // namespace Ui::CurrencyView
