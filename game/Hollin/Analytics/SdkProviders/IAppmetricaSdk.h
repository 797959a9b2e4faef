#pragma once

#include <string>

namespace Hollin::Analytics
{
// The event-analytics SDK as the game uses it.
class IAppmetricaSdk
{
public:
    struct Config
    {
        std::string ApiKey;
        bool LocationTracking = true;
        std::string UserProfileId;
    };

    virtual ~IAppmetricaSdk() = default;
    virtual void Activate(const Config& config) = 0;
    [[nodiscard]] virtual bool IsActivated() const = 0;
    // The parameters as a JSON text.
    virtual void ReportEvent(const std::string& name, const std::string& json) = 0;
    virtual void PauseSession() = 0;
    virtual void ResumeSession() = 0;
    // Sends the user profile; the game's profile has no attributes.
    virtual void ReportUserProfile() = 0;
};
} // namespace Hollin::Analytics
