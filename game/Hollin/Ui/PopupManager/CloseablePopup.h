#pragma once

#include <string>

#include "Hollin/Utils/Array/DictionaryExtensions.h"
#include "engine/Core/Component.h"
#include "engine/Events/Event.h"

namespace Hollin::Ui
{
// The base of every popup: a component on the popup's root object. A popup's Show activates its own object; the
// popup manager never does.
class CloseablePopup : public Engine::Component
{
public:
    // Raised after Close() has deactivated the object (not when the object is deactivated in another way).
    Engine::Event<> Closed;

    // The unqualified name of the concrete class: analytics sends it as the popup's name.
    [[nodiscard]] virtual std::string PopupName() const;
    // Analytics reports a product view instead of a popup view for a popup that answers true.
    [[nodiscard]] virtual bool IsProductPopup() const { return false; }
    virtual void Close();
    // Extra analytics data of the popup; empty unless a popup adds to it.
    [[nodiscard]] virtual Utils::ObjectDictionary GetInfoPayload() const;
};
} // namespace Hollin::Ui
