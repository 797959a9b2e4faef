#pragma once

#include <cstdint>
#include <vector>

#include "Core/ActionStage/Team.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Vector3.h"

namespace Core::ActionStage
{
class Character;

// The fight's living units in the order they were added, and the nearest-opponent query that targeting asks every
// frame. Besides the ordered list it keeps each team's units sorted along the lane (x), so a query reads only the
// units whose x lies within the radius instead of every unit of the fight.
class CharacterRegistry
{
public:
    using Entry = Engine::Ref<Character>;
    using Entries = std::vector<Entry>;

    void Add(Character& unit);
    // Removes every entry of the unit, and the entries of units destroyed meanwhile.
    void Remove(const Character& unit);
    void clear();

    [[nodiscard]] Entries::const_iterator begin() const { return _entries.begin(); }
    [[nodiscard]] Entries::const_iterator end() const { return _entries.end(); }
    [[nodiscard]] size_t size() const { return _entries.size(); }
    [[nodiscard]] bool empty() const { return _entries.empty(); }
    [[nodiscard]] const Entry& front() const { return _entries.front(); }
    [[nodiscard]] const Entry& back() const { return _entries.back(); }
    // A copy to walk while hits and deaths change the registry.
    [[nodiscard]] Entries Snapshot() const { return _entries; }

    // The alive unit of another team than `team` nearest to `position` (squared distance in 3D at most radius
    // squared), the earlier entry on equal distances; nullptr when none is that near. The same unit as walking every
    // entry in order and keeping the strictly nearer one.
    [[nodiscard]] Character* NearestOpponent(Team team, Engine::Vector3 position, float radius);
    // A unit walks at most once a frame, by at most this far: the lanes, sorted at the frame's first query, are
    // trusted to within the longest step since.
    void NoteStep(float length);

private:
    struct LaneEntry
    {
        float X = 0.0f;
        uint64_t Order = 0;
        Entry Unit;
    };
    using Lane = std::vector<LaneEntry>;

    [[nodiscard]] Lane& LaneOf(Team team) { return team == Team::Allies ? _allies : _enemies; }
    static void Insert(Lane& lane, LaneEntry entry);
    // Re-reads every unit's team and x and sorts the lanes again, once per frame.
    void SortLanesIfStale();
    [[nodiscard]] Character* NearestByScan(Team team, Engine::Vector3 position, float radiusSquared) const;

    Entries _entries;
    Lane _allies;
    Lane _enemies;
    uint64_t _nextOrder = 0;
    const void* _sortedRuntime = nullptr;
    uint64_t _sortedFrame = 0;
    bool _sorted = false;
    float _longestStep = 0.0f;
};
} // namespace Core::ActionStage
