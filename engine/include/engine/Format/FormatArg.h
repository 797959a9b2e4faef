/*
 * Wraps a value of mixed type in one variant, converting implicitly so a braced list such as {5,
 * "x", 0.5f} can fill a formatter's argument list; text is copied, so an argument never refers to
 * its source.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Engine
{
// One argument of a composite format: an integer, a float, a double, a boolean or a text.
class FormatArg
{
public:
    using Value = std::variant<int64_t, uint64_t, float, double, bool, std::string>;

    // Bool is excluded here and below so it keeps its own alternative; a char counts as an
    // integer, so 'A' is held as 65.
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_signed_v<T>) FormatArg(T value)
        : _value(static_cast<int64_t>(value)) // NOLINT(google-explicit-constructor)
    {
    }
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_unsigned_v<T>) FormatArg(T value)
        : _value(static_cast<uint64_t>(value)) // NOLINT(google-explicit-constructor)
    {
    }
    // Kept apart from double, since 0.1f widened would need more digits to round-trip.
    FormatArg(float value) : _value(value) {}                         // NOLINT(google-explicit-constructor)
    FormatArg(double value) : _value(value) {}                        // NOLINT(google-explicit-constructor)
    FormatArg(bool value) : _value(value) {}                          // NOLINT(google-explicit-constructor)
    // Without this overload a literal would convert to bool; the pointer must not be null.
    FormatArg(const char* value) : _value(std::string(value)) {}      // NOLINT(google-explicit-constructor)
    FormatArg(std::string value) : _value(std::move(value)) {}        // NOLINT(google-explicit-constructor)
    FormatArg(std::string_view value) : _value(std::string(value)) {} // NOLINT(google-explicit-constructor)

    [[nodiscard]] const Value& Get() const { return _value; }

private:
    Value _value;
};
} // namespace Engine
