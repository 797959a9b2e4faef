#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "CustomTools/GoogleSheetsLoader/ISheetsValueRangeParser.h"
#include "Meta/DescriptionColorHighlight.h"
#include "Meta/ITutorialsMeta.h"
#include "Meta/TutorialMeta.h"

namespace Meta
{
class MetaJson;

// The tutorial step texts.
class TutorialsMeta final : public ITutorialsMeta, public CustomTools::GoogleSheetsLoader::ISheetsValueRangeParser
{
public:
    [[nodiscard]] TutorialStepMeta GetStepMeta(std::string_view tutorialId, int stepNumber) const override;

    // Tutorial id, step, (unread), message ("\n" written as backslash-n; highlights applied), position, emotion.
    // The sheet name is not consulted.
    void Parse(std::string_view sheetName, const CustomTools::GoogleSheetsLoader::ValueRange& valueRange) override;

    [[nodiscard]] const std::vector<TutorialMeta>& Metas() const { return _metas; }
    [[nodiscard]] const std::vector<DescriptionColorHighlight>& Highlights() const { return _highlights; }
    // The designers' tags; set before the texts are parsed.
    void SetHighlights(std::vector<DescriptionColorHighlight> highlights) { _highlights = std::move(highlights); }

    [[nodiscard]] std::shared_ptr<TutorialsMeta> Clone() const { return std::make_shared<TutorialsMeta>(*this); }

private:
    friend class MetaJson;

    std::vector<TutorialMeta> _metas;
    std::vector<DescriptionColorHighlight> _highlights;
};
} // namespace Meta
