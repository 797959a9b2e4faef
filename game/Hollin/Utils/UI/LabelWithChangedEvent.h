#pragma once

#include <string>

#include "engine/Events/Event.h"
#include "engine/Ui/Text.h"

namespace Hollin::Utils
{
// A label that raises TextChanged on every write, also when the text stays the same.
class LabelWithChangedEvent : public Engine::Text
{
public:
    Engine::Event<> TextChanged;

    void SetText(std::string text);
};
} // namespace Hollin::Utils
