#include "Hollin/Economy/TestEconomyParser.h"

#include <fmt/format.h>

#include "Hollin/Economy/EconomyJsonFixer.h"
#include "Hollin/Economy/EconomyParser.h"
#include "engine/Log/Log.h"

namespace Hollin::Economy
{
void TestEconomyParser::Parse() const
{
    Engine::Log::Error(EconomyJsonFixer::FixJson(TextAsset));
    for (const auto& product : EconomyParser::Parse(TextAsset))
    {
        Engine::Log::Info(fmt::format("{}: {} ({})", product->Id(), product->Amount(), product->Name()));
    }
}
} // namespace Hollin::Economy
