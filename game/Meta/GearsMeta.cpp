/*
 * Holds the gear shapes and the gear catalogue, each filled from its own sheet. A gear finds its
 * shape by id among the stored forms, so "Gear Form" has to be parsed before "Gears". Gears share
 * ownership of their forms: after the forms are parsed again, existing gears keep the old objects
 * until "Gears" is parsed too.
 */
#include "Meta/GearsMeta.h"

#include <algorithm>

#include <stdexcept>
#include <string>

#include "Hollin/Utils/ParseHelper.h"
#include "engine/Log/Log.h"

namespace Meta
{
using Hollin::Utils::ParseHelper;

// The returned pointer shares ownership, so the form stays valid for the caller even if ParseForms
// later replaces the list.
std::shared_ptr<const GearForm> GearsMeta::GetSingleForm() const
{
    for (const auto& form : _forms)
    {
        if (form->Id() == GearForm::SingleId)
        {
            return form;
        }
    }
    throw std::out_of_range("Sequence contains no matching element");
}

void GearsMeta::Parse(std::string_view sheetName, const CustomTools::GoogleSheetsLoader::ValueRange& valueRange)
{
    if (sheetName == "Gears")
    {
        ParseGears(valueRange);
    }
    else if (sheetName == "Gear Form")
    {
        ParseForms(valueRange);
    }
    else
    {
        Engine::Log::Error("Unknown Sheet: " + std::string(sheetName));
    }
}

void GearsMeta::ParseForms(const CustomTools::GoogleSheetsLoader::ValueRange& valueRange)
{
    std::vector<std::shared_ptr<const GearForm>> forms;
    for (size_t i = 1; i < valueRange.size(); ++i)
    {
        const auto& row = valueRange[i];
        forms.push_back(std::make_shared<GearForm>(row.at(0), ParseHelper::ParseLocalCoords(row.at(1))));
    }
    // Replaced only after the last row was read; a row that throws leaves the earlier forms
    // untouched.
    _forms = std::move(forms);
}

void GearsMeta::ParseGears(const CustomTools::GoogleSheetsLoader::ValueRange& valueRange)
{
    std::vector<GearConfig> configs;
    for (size_t i = 1; i < valueRange.size(); ++i)
    {
        const auto& row = valueRange[i];
        std::string id = row.at(0);
        int level = ParseHelper::ParseInt(row.at(1));
        const std::string& formId = row.at(2);
        std::shared_ptr<const GearForm> form;
        // If two forms carry the same id, the first one is taken.
        for (const auto& candidate : _forms)
        {
            if (candidate->Id() == formId)
            {
                form = candidate;
                break;
            }
        }
        // One gear with an unknown form id ends the whole import, and the previous catalogue
        // stays.
        if (!form)
        {
            throw std::out_of_range("Sequence contains no matching element");
        }
        GearConfig config(form);
        config.Id = std::move(id);
        config.Level = level;
        config.ShopPrice = ParseHelper::ParseInt(row.at(3));
        config.ShopWeight = ParseHelper::ParseFloat(row.at(4));
        config.RotationsToReward = ParseHelper::ParseFloat(row.at(5));
        config.Reward = GameplayRewardData(row.at(6), ParseHelper::ParseFloat(row.at(7)));
        configs.push_back(std::move(config));
    }
    _configs = std::move(configs);
    // Has to follow the move, because the check reads _configs.
    WarnAboutMergeGaps();
}

void GearsMeta::WarnAboutMergeGaps() const
{
    // Two equal gears merge into the next level; a missing one makes such merges fail.
    for (const auto& config : _configs)
    {
        // The top level needs no successor, and levels of 0 or below are left out of the check.
        if (config.Level < kMaxLevel && config.Level > 0)
        {
            const bool next = std::any_of(_configs.begin(), _configs.end(),
                                          [&](const GearConfig& c) {
                                              // A successor must match in both id and form. With
                                              // levels 1, 2 and 4 present and kMaxLevel above 4,
                                              // levels 2 and 4 are reported.
                                              return c.Id == config.Id && c.Form().Id() == config.Form().Id() &&
                                                     c.Level == config.Level + 1;
                                          });
            if (!next)
            {
                // Only logged: the catalogue just imported stays in use, gaps included.
                Engine::Log::WarningF("Gear '{}' of form '{}' has level {} but no level {}: its merges are refused",
                                      config.Id, config.Form().Id(), config.Level, config.Level + 1);
            }
        }
    }
}
} // namespace Meta
