#pragma once

#include <string>

#include "Hollin/Economy/IEconomyResponse.h"

namespace Hollin::Economy
{
// The analytics identity of a transaction.
class TransactionMetaData
{
public:
    // Every field absent (an empty collection).
    TransactionMetaData() = default;
    // TransactionId and ProductId are both "{name}_{new random GUID}".
    TransactionMetaData(const std::string& name, std::string type, AdditionalDataPtr additionalData);
    TransactionMetaData(std::string transactionId, std::string productId, std::string name, std::string type,
                        AdditionalDataPtr additionalData);

    [[nodiscard]] const std::string& TransactionId() const { return _transactionId; }
    [[nodiscard]] const std::string& ProductId() const { return _productId; }
    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::string& Type() const { return _type; }
    [[nodiscard]] const AdditionalDataPtr& AdditionalData() const { return _additionalData; }

    // The type of purchases and partial transactions; collections have the empty type.
    static constexpr const char* kEconomyExchange = "economy_exchange";

private:
    std::string _transactionId;
    std::string _productId;
    std::string _name;
    std::string _type;
    AdditionalDataPtr _additionalData;
};
} // namespace Hollin::Economy
