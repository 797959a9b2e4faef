#pragma once

#include <string>

#include "Hollin/Utils/UI/EditableFields/EditableInputField.h"

namespace Hollin::Utils
{
// Blanks around the digits and a sign are allowed; any other text fails the edit (logged, nothing reported).
class EditableIntField : public EditableInputField<int>
{
protected:
    [[nodiscard]] int Parse(const std::string& value) const override;
};
} // namespace Hollin::Utils
