#include "Tutorials/Service/TutorialDatas.h"

#include <stdexcept>
#include <string>

#include "Tutorials/Constants/TutorialIds.h"
#include "Tutorials/Service/TutorialData.h"

namespace Tutorials::Service
{
const TutorialRecords& TutorialDatas::Datas()
{
    namespace Ids = Constants::TutorialIds;
    // The tutorials' scripts drive the board, the level screens and the menu; their classes join these records
    // as they are written, and until then a record is skipped at registration.
    static const TutorialRecords records{
        TutorialData::WithoutClass(Ids::FirstEnter, 1),
        TutorialData::WithoutClass(Ids::GameOverWin, 2),
        TutorialData::WithoutClass(Ids::HeroUpgrade, 3),
        TutorialData::WithoutClass(Ids::TalentUpgrade, 4),
    };
    return records;
}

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
