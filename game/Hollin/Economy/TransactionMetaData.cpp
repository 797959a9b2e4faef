#include "Hollin/Economy/TransactionMetaData.h"

#include <utility>

#include <fmt/format.h>

#include "engine/Random/Random.h"

namespace Hollin::Economy
{
TransactionMetaData::TransactionMetaData(const std::string& name, std::string type, AdditionalDataPtr additionalData)
    : _transactionId(fmt::format("{}_{}", name, Engine::NewGuid())), _productId(_transactionId), _name(name),
      _type(std::move(type)), _additionalData(std::move(additionalData))
{
}

TransactionMetaData::TransactionMetaData(std::string transactionId, std::string productId, std::string name,
                                         std::string type, AdditionalDataPtr additionalData)
    : _transactionId(std::move(transactionId)), _productId(std::move(productId)), _name(std::move(name)),
      _type(std::move(type)), _additionalData(std::move(additionalData))
{
}
} // namespace Hollin::Economy
