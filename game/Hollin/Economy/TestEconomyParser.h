#pragma once

#include <string>

#include "engine/Core/Component.h"

namespace Hollin::Economy
{
// A debugging aid: parses an economy string set in the scene and logs what it becomes.
class TestEconomyParser final : public Engine::Component
{
public:
    // The text to parse (a text asset's content).
    std::string TextAsset;

    // Logs the fixed JSON at error level (to stand out), then every product at log level.
    void Parse() const;
};
} // namespace Hollin::Economy
