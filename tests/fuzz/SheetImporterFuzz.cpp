// The balance-sheet import: the first byte picks a tab of the real sheets, the rest is that tab's text, and the
// whole import runs on it. Allowed outcomes: the tables, or an error naming what is wrong (every import error is a
// std::exception); a crash, a sanitizer report or anything thrown that is not an exception is a finding.
#include <cstdlib>
#include <exception>

#include "CustomTools/GoogleSheetsLoader/TsvReader.h"
#include "FuzzInput.h"
#include "Meta/BalanceTables.h"
#include "SheetImport/BalanceSheetImporter.h"

namespace
{
using SheetImport::BalanceSheetImporter;

const BalanceSheetImporter::Tabs& RealTabs()
{
    static const BalanceSheetImporter::Tabs tabs = BalanceSheetImporter::ReadTabs(COGFORT_CONTENT_DIR "/sheets");
    return tabs;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Quiet();
    if (size == 0)
    {
        return 0;
    }
    const auto& name = BalanceSheetImporter::kTabNames[data[0] % BalanceSheetImporter::kTabNames.size()];
    BalanceSheetImporter::Tabs tabs = RealTabs();
    try
    {
        tabs[std::string(name)] = CustomTools::GoogleSheetsLoader::TsvReader::Parse(Fuzz::Text(data + 1, size - 1));
        (void)BalanceSheetImporter::Import(tabs);
    }
    catch (const std::exception&)
    {
    }
    return 0;
}
