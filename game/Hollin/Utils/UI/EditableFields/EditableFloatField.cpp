#include "Hollin/Utils/UI/EditableFields/EditableFloatField.h"

#include "Hollin/Utils/ParseHelper.h"

namespace Hollin::Utils
{
float EditableFloatField::Parse(const std::string& value) const
{
    return ParseHelper::ParseFloat(value);
}
} // namespace Hollin::Utils
