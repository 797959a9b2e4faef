#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Hollin/DataSaving/SavedMembers.h"

namespace Progress
{
// The saved amount of one currency: {"id", "amount"} in the wallet file.
class SavedCurrency
{
public:
    static constexpr const char* kCollection = "status";
    static constexpr const char* kKey = "Wallet";

    SavedCurrency() = default;
    SavedCurrency(std::string id, int amount) : _id(std::move(id)), _amount(amount) {}

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] int Amount() const { return _amount; }
    void SetAmount(int amount) { _amount = amount; }

    [[nodiscard]] nlohmann::ordered_json ToJson() const { return {{"id", _id}, {"amount", _amount}}; }
    // Missing members keep their defaults; unknown members are ignored.
    [[nodiscard]] static SavedCurrency FromJson(const nlohmann::ordered_json& json)
    {
        return SavedCurrency(json.value("id", std::string()), Hollin::DataSaving::SavedMembers::Int(json, "amount", 0));
    }

private:
    std::string _id;
    int _amount = 0;
};
// The JSON conversions of the save files' serializer.
inline void to_json(nlohmann::ordered_json& json, const SavedCurrency& record)
{
    json = record.ToJson();
}
inline void from_json(const nlohmann::ordered_json& json, SavedCurrency& record)
{
    record = SavedCurrency::FromJson(json);
}
} // namespace Progress
