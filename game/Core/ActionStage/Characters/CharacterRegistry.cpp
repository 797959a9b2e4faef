/*
 * Answers which living opponent is nearest without measuring every unit. Units are kept in a list
 * in order of adding and in one lane per team sorted by x. The first query of a frame re-reads
 * positions and sorts the lanes; later queries that frame reuse them and widen their window by the
 * longest step reported through NoteStep. NearestOpponent scans that window and falls back to the
 * full list when the numbers are not finite.
 */
#include "Core/ActionStage/Characters/CharacterRegistry.h"

#include <algorithm>
#include <cmath>

#include "Core/ActionStage/Characters/Character.h"
#include "engine/Core/Runtime.h"

namespace Core::ActionStage
{
namespace
{
// Lane order: by x, units whose x is not a number last (they are never anyone's nearest).
template <class Entry> bool LaneLess(const Entry& a, const Entry& b)
{
    // Comparing NaN directly would break the strict ordering that std::sort and the binary
    // searches depend on.
    const bool aNumber = !std::isnan(a.X);
    const bool bNumber = !std::isnan(b.X);
    return aNumber != bNumber ? aNumber : (aNumber && a.X < b.X);
}
} // namespace

void CharacterRegistry::Add(Character& unit)
{
    _entries.emplace_back(&unit);
    Lane& lane = LaneOf(unit.Team());
    // A unit initialised again under the other team moves its entries over.
    Lane& other = &lane == &_allies ? _enemies : _allies;
    for (auto it = other.begin(); it != other.end();)
    {
        if (it->Unit.Raw() == &unit)
        {
            // A moved entry keeps its Order, so its rank in ties does not change.
            LaneEntry moved = std::move(*it);
            it = other.erase(it);
            Insert(lane, std::move(moved));
        }
        else
        {
            ++it;
        }
    }
    // The growing order number records the order of adding, which the sorting by x would otherwise
    // lose.
    Insert(lane, LaneEntry{unit.GetTransform().Position().x, _nextOrder++, Entry(&unit)});
}

void CharacterRegistry::Insert(Lane& lane, LaneEntry entry)
{
    const auto at = std::upper_bound(lane.begin(), lane.end(), entry, LaneLess<LaneEntry>);
    lane.insert(at, std::move(entry));
}

void CharacterRegistry::Remove(const Character& unit)
{
    // Raw still matches the unit by address, while an empty Get marks a unit destroyed earlier.
    auto gone = [&unit](const Entry& entry) { return entry.Raw() == &unit || entry.Get() == nullptr; };
    std::erase_if(_entries, gone);
    std::erase_if(_allies, [&gone](const LaneEntry& entry) { return gone(entry.Unit); });
    std::erase_if(_enemies, [&gone](const LaneEntry& entry) { return gone(entry.Unit); });
}

void CharacterRegistry::clear()
{
    _entries.clear();
    _allies.clear();
    _enemies.clear();
    _sorted = false;
}

void CharacterRegistry::NoteStep(float length)
{
    // The absolute value is kept because a negative step moves the unit just as far.
    _longestStep = std::max(_longestStep, std::fabs(length));
}

void CharacterRegistry::SortLanesIfStale()
{
    const Engine::Runtime* runtime = Engine::Runtime::Current();
    const uint64_t frame = runtime != nullptr ? runtime->FrameCount() : 0;
    // Without a current runtime there is no frame to compare, so the lanes are sorted on each
    // query.
    if (_sorted && runtime != nullptr && runtime == _sortedRuntime && frame == _sortedFrame)
    {
        return;
    }
    for (Lane* lane : {&_allies, &_enemies})
    {
        Lane& self = *lane;
        Lane& other = lane == &_allies ? _enemies : _allies;
        for (auto it = self.begin(); it != self.end();)
        {
            Character* unit = it->Unit.Get();
            if (unit == nullptr)
            {
                it = self.erase(it);
                continue;
            }
            it->X = unit->GetTransform().Position().x;
            if (&LaneOf(unit->Team()) != &self)
            {
                // Appended out of order, which the sorts below put right. An entry moved into the
                // allies lane is not visited again, but its x has just been read.
                other.push_back(std::move(*it));
                it = self.erase(it);
                continue;
            }
            ++it;
        }
    }
    std::sort(_allies.begin(), _allies.end(), LaneLess<LaneEntry>);
    std::sort(_enemies.begin(), _enemies.end(), LaneLess<LaneEntry>);
    _sorted = true;
    _sortedRuntime = runtime;
    _sortedFrame = frame;
    // The stored x values are exact again, so no slack for earlier steps is needed.
    _longestStep = 0.0f;
}

Character* CharacterRegistry::NearestOpponent(Team team, Engine::Vector3 position, float radius)
{
    const float radiusSquared = radius * radius;
    SortLanesIfStale();
    // Whoever passes the squared-distance test has |dx| within the radius up to rounding; the slack covers that
    // rounding and the steps taken since the lanes were sorted.
    const double reach = (std::fabs(static_cast<double>(radius)) + static_cast<double>(_longestStep)) * 1.001 +
                         (std::fabs(static_cast<double>(position.x)) + 1.0) * 1e-4;
    // An infinite or overflowing radius gives no usable window, so every entry is measured
    // instead.
    if (!std::isfinite(radiusSquared) || !std::isfinite(reach))
    {
        return NearestByScan(team, position, radiusSquared);
    }
    // With radius 4, x 10 and a longest step of 0.1, reach is about 4.105 and the window runs from
    // about 5.895 to 14.105.
    const double low = static_cast<double>(position.x) - reach;
    const double high = static_cast<double>(position.x) + reach;
    const Lane& lane = LaneOf(team == Team::Allies ? Team::Enemies : Team::Allies);
    // Finds the first entry not left of the window. Entries with NaN sit at the end and fail the
    // upper bound test in the loop, which ends the walk.
    auto it = std::partition_point(lane.begin(), lane.end(),
                                   [low](const LaneEntry& entry) { return static_cast<double>(entry.X) < low; });
    Character* best = nullptr;
    float bestDistance = radiusSquared;
    uint64_t bestOrder = 0;
    for (; it != lane.end() && static_cast<double>(it->X) <= high; ++it)
    {
        Character* other = it->Unit.Get();
        // Checked again because units can die or change team after the frame's sort.
        if (other == nullptr || !other->IsAlive() || other->Team() == team)
        {
            continue;
        }
        const float distance = (other->GetTransform().Position() - position).SqrMagnitude();
        // The lane runs by x, not by age, so ties need Order: of two units at distance 2 on either
        // side, the one added first wins.
        if (distance <= radiusSquared &&
            (best == nullptr || distance < bestDistance || (distance == bestDistance && it->Order < bestOrder)))
        {
            best = other;
            bestDistance = distance;
            bestOrder = it->Order;
        }
    }
    return best;
}

Character* CharacterRegistry::NearestByScan(Team team, Engine::Vector3 position, float radiusSquared) const
{
    Character* best = nullptr;
    float bestDistance = radiusSquared;
    for (const Entry& entry : _entries)
    {
        Character* other = entry.Get();
        if (other == nullptr || !other->IsAlive() || other->Team() == team)
        {
            continue;
        }
        const float distance = (other->GetTransform().Position() - position).SqrMagnitude();
        // The list is in order of adding, so the strict comparison alone keeps the earlier unit on
        // a tie.
        if (distance <= radiusSquared && (best == nullptr || distance < bestDistance))
        {
            best = other;
            bestDistance = distance;
        }
    }
    return best;
}
} // namespace Core::ActionStage
