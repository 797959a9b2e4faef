#pragma once

#include <memory>
#include <string>

#include "Hollin/Ads/IAdMediationSdk.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Hollin::Ads
{

// The full-screen "ad playing" card of the local ad simulation: the simulated SDK draws nothing, so without the
// card the screen would look frozen while an ad "plays". Shown from an ad's display until it is hidden or fails;
// a real SDK draws its own ad, so the card stays off for any other SDK.
class AdPlayingCard : public Engine::DI::Injectable<AdPlayingCard>
{
public:
    // The built-in template the ads' start-up instantiates into the persistent scene when it exists.
    static constexpr const char* kTemplatePath = "Ads/AdPlayingCard";

    void Setup(Engine::GameObject* card) { _card = card; }
    void Construct(std::shared_ptr<IAdMediationSdk> sdk);

    [[nodiscard]] bool IsShown() const;

protected:
    void OnDestroy() override;

private:
    void OnDisplayed(const std::string& adUnitId, const AdInfo& info);
    void OnHidden(const std::string& adUnitId, const AdInfo& info);
    void OnDisplayFailed(const std::string& adUnitId, const AdErrorInfo& error, const AdInfo& info);
    void Show(bool shown);
    void Unsubscribe();

    Engine::Ref<Engine::GameObject> _card;
    std::shared_ptr<IAdMediationSdk> _sdk;
};
} // namespace Hollin::Ads
