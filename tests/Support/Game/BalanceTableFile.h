#pragma once

#include <fstream>
#include <memory>
#include <string_view>

#include "Meta/BalanceTables.h"
#include "Meta/MetaJson.h"

namespace Testing
{
// A balance table as the sheet import wrote it into the build's data folder.
template <class T>
[[nodiscard]] std::shared_ptr<T> ReadTable(std::string_view key,
                                           std::shared_ptr<T> (*read)(const Meta::MetaJson::Json&))
{
    std::ifstream file(Meta::BalanceTables::AssetPath(COGFORT_DATA_DIR, key), std::ios::binary);
    return read(Meta::MetaJson::Json::parse(file));
}
} // namespace Testing
