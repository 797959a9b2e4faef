#pragma once

#include <string>

#include "Hollin/Utils/UI/EditableFields/EditableInputField.h"

namespace Hollin::Utils
{
// A comma counts as the decimal point; a text that is no number logs "Parsing failed: <text>" and reads as 0.
class EditableFloatField : public EditableInputField<float>
{
protected:
    [[nodiscard]] float Parse(const std::string& value) const override;
};
} // namespace Hollin::Utils
