#pragma once

namespace Engine
{
// Which characters an input field accepts: any, digits with a leading minus, or a decimal number.
enum class InputContentType
{
    Standard,
    IntegerNumber,
    DecimalNumber,
};
} // namespace Engine
