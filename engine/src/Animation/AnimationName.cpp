#include "engine/Animation/AnimationName.h"

#include <memory>
#include <mutex>
#include <ostream>
#include <unordered_map>

namespace Engine
{
namespace
{
// The table keeps every text it was given; its keys view the stored strings, whose addresses never move.
const std::string* Intern(std::string_view text)
{
    static std::mutex mutex;
    static std::unordered_map<std::string_view, std::unique_ptr<const std::string>> table;
    const std::lock_guard<std::mutex> lock(mutex);
    auto found = table.find(text);
    if (found == table.end())
    {
        auto stored = std::make_unique<const std::string>(text);
        const std::string_view key = *stored;
        found = table.emplace(key, std::move(stored)).first;
    }
    return found->second.get();
}
} // namespace

AnimationName::AnimationName()
{
    static const std::string* const empty = Intern({});
    _text = empty;
}

AnimationName::AnimationName(std::string_view text) : _text(Intern(text)) {}

std::ostream& operator<<(std::ostream& out, AnimationName name)
{
    return out << name.Text();
}
} // namespace Engine
