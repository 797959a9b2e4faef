#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace Progress
{
// The saved amount of one currency: {"id", "amount"} in the wallet file.
class SavedCurrency
{
public:
    SavedCurrency() = default;
    SavedCurrency(std::string id, int amount) : _id(std::move(id)), _amount(amount) {}

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] int Amount() const { return _amount; }
    void SetAmount(int amount) { _amount = amount; }

private:
    friend void to_json(nlohmann::ordered_json& json, const SavedCurrency& record);
    friend void from_json(const nlohmann::ordered_json& json, SavedCurrency& record);

    std::string _id;
    int _amount = 0;
};

inline void to_json(nlohmann::ordered_json& json, const SavedCurrency& record)
{
    json = nlohmann::ordered_json::object();
    json["id"] = record._id;
    json["amount"] = record._amount;
}

// Missing members keep their defaults; unknown ones are ignored.
inline void from_json(const nlohmann::ordered_json& json, SavedCurrency& record)
{
    record._id = json.value("id", std::string());
    record._amount = json.value("amount", 0);
}
} // namespace Progress
