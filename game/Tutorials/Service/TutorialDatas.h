#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Tutorials/Service/ITutorialData.h"

namespace Tutorials::Service
{
using TutorialRecords = std::vector<std::shared_ptr<const ITutorialData>>;

// The game's tutorial registry, in registration order (armed in the reverse order).
class TutorialDatas
{
public:
    [[nodiscard]] static const TutorialRecords& Datas();
};

namespace TutorialDataExtensions
{
// The first record with the id; throws std::out_of_range when there is none.
[[nodiscard]] const std::shared_ptr<const ITutorialData>& FindById(const TutorialRecords& records, std::string_view id);
// The class of that record; throws std::logic_error when the game does not have it.
[[nodiscard]] const Engine::DI::Creator& FindTypeById(const TutorialRecords& records, std::string_view id);
} // namespace TutorialDataExtensions
} // namespace Tutorials::Service
