/*
 * Parses an edit's text as an int; the base's OnEndEdit catches what it throws.
 */
#include "Hollin/Utils/UI/EditableFields/EditableIntField.h"

#include "Hollin/Utils/ParseHelper.h"

namespace Hollin::Utils
{
int EditableIntField::Parse(const std::string& value) const
{
    return ParseHelper::ParseInt(value);
}
} // namespace Hollin::Utils
