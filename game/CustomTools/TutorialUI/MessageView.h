#pragma once

#include <string>
#include <vector>

#include "engine/Core/Component.h"

namespace CustomTools::TutorialUI
{
// Something that reacts to a message being shown (a sound, an animation).
class MessageView : public Engine::Component
{
public:
    static constexpr size_t kLongMessageLength = 50;

    virtual void Show(const std::string& message) = 0;
    // More than 50 UTF-16 code units.
    [[nodiscard]] static bool IsLong(const std::string& message);
};

namespace MessageViewExtensions
{
void Show(const std::vector<MessageView*>& views, const std::string& message);
}
} // namespace CustomTools::TutorialUI
