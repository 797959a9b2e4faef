#pragma once

#include <string>

#include "Hollin/Utils/UI/EditableFields/EditableInputField.h"

namespace Hollin::Utils
{
// Reports the text as typed.
class EditableStringField : public EditableInputField<std::string>
{
protected:
    [[nodiscard]] std::string Parse(const std::string& value) const override;
};
} // namespace Hollin::Utils
