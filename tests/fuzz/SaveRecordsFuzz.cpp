// Save files: the wrapped JSON text of a save, read as every record type the game saves, as the loading does.
// Allowed outcomes: a FormatError for text that is no save, a JSON or range error for a record that does not fit.
#include <stdexcept>
#include <vector>

#include "FuzzInput.h"
#include "Progress/CompletedLevel.h"
#include "Progress/LevelStats.h"
#include "Progress/SavedCurrency.h"
#include "Progress/SavedTalent.h"
#include "Progress/SavedTutorial.h"
#include "Progress/SavedUnit.h"
#include "Progress/SavedUserSettings.h"
#include "Progress/UserLevelSelection.h"
#include "engine/Storage/SaveJson.h"

namespace
{
using Json = Engine::SaveJson::Json;

template <class T> void ReadAs(const Json& value)
{
    try
    {
        T record = value.get<T>();
        Json back = record;
        (void)Engine::SaveJson::WriteWrapped(back);
    }
    catch (const nlohmann::json::exception&)
    {
    }
    catch (const std::out_of_range&)
    {
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Quiet();
    std::optional<Json> value;
    try
    {
        value = Engine::SaveJson::ParseWrapped(std::string(Fuzz::Text(data, size)));
    }
    catch (const Engine::SaveJson::FormatError&)
    {
        return 0;
    }
    if (!value)
    {
        return 0;
    }
    (void)Engine::SaveJson::Write(*value);
    ReadAs<Progress::SavedUserSettings>(*value);
    ReadAs<Progress::UserLevelSelection>(*value);
    ReadAs<std::vector<Progress::LevelStats>>(*value);
    ReadAs<std::vector<Progress::SavedCurrency>>(*value);
    ReadAs<std::vector<Progress::SavedTutorial>>(*value);
    ReadAs<std::vector<Progress::CompletedLevel>>(*value);
    ReadAs<std::vector<Progress::SavedUnit>>(*value);
    ReadAs<std::vector<Progress::SavedTalent>>(*value);
    return 0;
}
