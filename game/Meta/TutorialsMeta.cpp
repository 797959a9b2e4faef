/*
 * Turns sheet rows into tutorials with their steps and looks single steps up by tutorial id and
 * number. Parse replaces the whole stored list, using the highlights set beforehand. Lookup treats
 * its two kinds of miss differently: an unknown tutorial throws, while a missing step is logged
 * and replaced by a placeholder.
 */
#include "Meta/TutorialsMeta.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Hollin/Utils/ParseHelper.h"
#include "engine/Log/Log.h"

namespace Meta
{
TutorialStepMeta TutorialsMeta::GetStepMeta(std::string_view tutorialId, int stepNumber) const
{
    for (const auto& meta : _metas)
    {
        if (meta.TutorialId != tutorialId)
        {
            continue;
        }
        if (const TutorialStepMeta* step = meta.GetStep(stepNumber))
        {
            return *step;
        }
        Engine::Log::Error(fmt::format("Step meta Not found: TutorialId: {}, StepNumber: {}", tutorialId, stepNumber));
        return TutorialStepMeta::CreateDefault(stepNumber);
    }
    throw std::out_of_range("Sequence contains no matching element");
}

void TutorialsMeta::Parse(std::string_view /*sheetName*/, const CustomTools::GoogleSheetsLoader::ValueRange& valueRange)
{
    // Built aside and moved in at the end, so a row that throws leaves the earlier tutorials in
    // place.
    std::vector<TutorialMeta> metas;
    // Row 0 is skipped as the heading.
    for (size_t i = 1; i < valueRange.size(); ++i)
    {
        const auto& row = valueRange[i];
        const std::string& tutorialId = row.at(0);
        int stepNumber = Hollin::Utils::ParseHelper::ParseInt(row.at(1));
        // A row too short for the message, position and emotion leaves them empty.
        std::string message = row.size() > 3 ? row[3] : std::string();
        std::string position = row.size() > 4 ? row[4] : std::string();
        std::string emotion = row.size() > 5 ? row[5] : std::string();
        if (row.size() > 3)
        {
            size_t p = 0;
            while ((p = message.find("\\n", p)) != std::string::npos)
            {
                // Two characters shrink to one, so stepping by one lands just after the new line
                // break: with the pair at 3, the search resumes at 4.
                message.replace(p, 2, "\n");
                ++p;
            }
            message = DescriptionColorHighlight::FixHighlightedParts(_highlights, std::move(message));
        }

        auto tutorial = std::ranges::find(metas, tutorialId, &TutorialMeta::TutorialId);
        if (tutorial == metas.end())
        {
            metas.emplace_back(tutorialId);
            // emplace_back may move the elements, so the iterator is taken anew. Rows of one
            // tutorial need not be adjacent.
            tutorial = metas.end() - 1;
        }
        tutorial->AddStep(TutorialStepMeta(stepNumber, std::move(message), std::move(position), std::move(emotion)));
    }
    _metas = std::move(metas);
}
} // namespace Meta
