#pragma once

#include <string>

#include "engine/Events/Event.h"
#include "engine/Ui/Text.h"

namespace Hollin::Utils
{
// A label that fits its width to its text and tells when the text is written.
class GLYAutoSize : public Engine::Text
{
public:
    Engine::Event<> TextChanged;

    // Writes the text, fits the width, then raises TextChanged.
    void SetText(std::string text);

protected:
    void OnEnable() override;
};
} // namespace Hollin::Utils
