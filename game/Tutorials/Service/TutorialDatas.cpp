/*
 * Supplies the fixed list of tutorials and the lookups by id. FindTypeById builds on FindById and
 * adds a test for an empty creator, so its caller gets either a callable creator or an exception.
 */
#include "Tutorials/Service/TutorialDatas.h"

#include <stdexcept>
#include <string>

#include "Core/LevelStarter/GameplayLevelStarter.h"
#include "Meta/GearsMeta.h"
#include "Meta/ILevelsMeta.h"
#include "Tutorials/Constants/TutorialIds.h"
#include "Tutorials/Service/TutorialData.h"
#include "Tutorials/Tutorial/Helpers/StateEnteringHelper.h"
#include "Tutorials/Tutorial/Tutorials/FirstEnter/FirstEnterTutorial.h"
#include "Tutorials/Tutorial/Tutorials/GameOver/GameOverTutorial.h"
#include "Tutorials/Tutorial/Tutorials/HeroUpgrade/HeroUpgradeTutorial.h"
#include "Tutorials/Tutorial/Tutorials/TalentUpgrade/TalentUpgradeTutorial.h"

namespace Tutorials::Service
{
const TutorialRecords& TutorialDatas::Datas()
{
    namespace Ids = Constants::TutorialIds;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order matters: TutorialsService::Init arms from the back, so with all four
    // pending TalentUpgrade comes first and FirstEnter last.
    static const TutorialRecords records{
        TutorialData::Of<Tutorial::FirstEnterTutorial>(Ids::FirstEnter, 1),
        TutorialData::Of<Tutorial::GameOverTutorial>(Ids::GameOverWin, 2),
        TutorialData::Of<Tutorial::HeroUpgradeTutorial>(Ids::HeroUpgrade, 3),
        TutorialData::Of<Tutorial::TalentUpgradeTutorial>(Ids::TalentUpgrade, 4),
    };
    return records;
}

// The returned reference points into the caller's vector, so it is good only while that vector
// lives unchanged.
const std::shared_ptr<const ITutorialData>& TutorialDataExtensions::FindById(const TutorialRecords& records,
                                                                             std::string_view id)
{
    for (const auto& record : records)
    {
        if (record->Id() == id)
        {
            return record;
        }
    }
    throw std::out_of_range("No tutorial record with id " + std::string(id));
}

const Engine::DI::Creator& TutorialDataExtensions::FindTypeById(const TutorialRecords& records, std::string_view id)
{
    const auto& type = FindById(records, id)->Type();
    if (!type)
    {
        throw std::logic_error("The game has no class for tutorial " + std::string(id));
    }
    return type;
}
} // namespace Tutorials::Service
