// Reads the balance sheets (content/sheets/*.tsv) and writes the data assets the game loads by key.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "SheetImport/BalanceSheetImporter.h"
#include "engine/Log/Log.h"
#include "engine/Random/Random.h"

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: sheet-import <sheets folder> <output folder>\n");
        return 2;
    }
    const std::filesystem::path sheets = argv[1];
    const std::filesystem::path output = argv[2];
    try
    {
        // Level rows get fresh designer ids; a fixed seed keeps the assets the same from build to build.
        Engine::Random::InitState(20261226u);
        using SheetImport::BalanceSheetImporter;
        Meta::BalanceTables tables = BalanceSheetImporter::Import(BalanceSheetImporter::ReadTabs(sheets));
        tables.WriteAssets(output);
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "sheet-import: error: %s\n", e.what());
        return 1;
    }
    return 0;
}
