/*
 * The text is its own value, so an empty edit is reported too.
 */
#include "Hollin/Utils/UI/EditableFields/EditableStringField.h"

namespace Hollin::Utils
{
std::string EditableStringField::Parse(const std::string& value) const
{
    return value;
}
} // namespace Hollin::Utils
