#pragma once

#include <string>

#include "Boot/BaseBootState.h"
#include "Hollin/SceneLoading/ILoadingProgressPublisher.h"

namespace Boot
{
// The first root state: installs everything and publishes its progress for the loading screen.
class BootstrapState : public BaseBootState, public Hollin::SceneLoading::ILoadingProgressPublisher
{
public:
    using BaseBootState::BaseBootState;

    [[nodiscard]] Engine::EventView<float> ProgressChanged() override { return _progressChanged; }
    [[nodiscard]] Engine::EventView<const std::string&> MessageChanged() override { return _messageChanged; }
    [[nodiscard]] Engine::EventView<> LoadingCompleted() override { return _loadingCompleted; }
    [[nodiscard]] const std::string& Title() const override { return _title; }

protected:
    Engine::Task<> InstallAdditionalComponents() override;
    void OnBeforeEconomyInstall() override;

private:
    // Only subscribers present now get the mark; nobody gets it later.
    void RaiseProgress(float progress);

    Engine::Event<float> _progressChanged;
    Engine::Event<const std::string&> _messageChanged;
    Engine::Event<> _loadingCompleted;
    std::string _title;
};
} // namespace Boot
