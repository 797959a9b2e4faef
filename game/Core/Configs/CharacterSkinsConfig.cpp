/*
 * Looks a skin up by scanning the list in order; the returned reference points into that list and
 * lives no longer than it.
 */
#include "Core/Configs/CharacterSkinsConfig.h"

#include <stdexcept>

namespace Core::Configs
{
const CharacterSkin& CharacterSkinsConfig::GetSkin(const std::vector<CharacterSkin>& skins, std::string_view id)
{
    for (const CharacterSkin& skin : skins)
    {
        if (skin.Id == id)
        {
            return skin;
        }
    }
    throw std::out_of_range("Sequence contains no matching element");
}
} // namespace Core::Configs
