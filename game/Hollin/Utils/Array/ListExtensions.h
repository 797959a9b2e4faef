#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Hollin/Utils/Array/Dereference.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Vector3.h"
#include "engine/Random/Random.h"

namespace Hollin::Utils
{
template <class Range>
concept PointRange = std::same_as<std::remove_cvref_t<std::ranges::range_value_t<Range>>, Engine::Vector3>;

// Sequences of components (by pointer); a component's position is the world position of its object.
template <class Range>
concept ComponentRange = !PointRange<Range> && requires(const Range& range)
{
    Detail::Deref(*std::ranges::begin(range)).GetTransform().Position();
};

// Random picks, random orders and nearest-item queries over sequences. Results are new vectors; the queries
// that the game reads lazily elsewhere are materialised here at the call, which is when every caller reads them.
class ListExtensions
{
public:
    // The element at an engine-random index; an empty sequence gives the default value.
    template <class Range> [[nodiscard]] static auto GetRandomElement(const Range& sequence)
    {
        auto count = static_cast<int>(std::ranges::distance(sequence));
        using T = std::ranges::range_value_t<Range>;
        if (count == 0)
        {
            return T{};
        }
        return T(*std::ranges::next(std::ranges::begin(sequence), Engine::Random::Range(0, count)));
    }

    template <class Range> [[nodiscard]] static auto GetRandomElement(const Range& sequence, Engine::SeededRandom& rnd)
    {
        auto count = static_cast<int>(std::ranges::distance(sequence));
        using T = std::ranges::range_value_t<Range>;
        if (count == 0)
        {
            return T{};
        }
        return T(*std::ranges::next(std::ranges::begin(sequence), rnd.Next(count)));
    }

    // elementsCount distinct elements in random order (GUID keys); all of them when the sequence is shorter.
    template <class Range> [[nodiscard]] static auto GetRandomElements(const Range& sequence, int elementsCount)
    {
        auto all = Shuffle(sequence);
        all.resize(std::min(all.size(), static_cast<size_t>(std::max(elementsCount, 0))));
        return all;
    }

    template <class Range>
    [[nodiscard]] static auto GetRandomElements(const Range& sequence, int elementsCount, Engine::SeededRandom& rnd)
    {
        auto all = Shuffle(sequence, rnd);
        all.resize(std::min(all.size(), static_cast<size_t>(std::max(elementsCount, 0))));
        return all;
    }

    // Every element in random order: a fresh GUID key each, stably sorted by key.
    template <class Range> [[nodiscard]] static auto Shuffle(const Range& sequence)
    {
        return SortByKeys(sequence, [] { return Engine::NewGuid(); });
    }

    // The same with the generator's next non-negative integers as keys (equal keys keep the input order).
    template <class Range> [[nodiscard]] static auto Shuffle(const Range& sequence, Engine::SeededRandom& rand)
    {
        return SortByKeys(sequence, [&rand] { return rand.Next(); });
    }

    // The nearest point; the earlier of equals wins; none gives the zero vector.
    template <PointRange Range>
    [[nodiscard]] static Engine::Vector3 GetClosest(const Range& points, const Engine::Vector3& toPosition)
    {
        Engine::Vector3 best = Engine::Vector3::Zero();
        float bestDistance = std::numeric_limits<float>::infinity();
        bool found = false;
        for (const Engine::Vector3& point : points)
        {
            float distance = (point - toPosition).SqrMagnitude();
            if (!found || distance < bestDistance)
            {
                best = point;
                bestDistance = distance;
                found = true;
            }
        }
        return best;
    }

    // The count nearest points, nearest first (a stable order, so equals keep the input order).
    template <PointRange Range>
    [[nodiscard]] static std::vector<Engine::Vector3> GetClosest(const Range& points, const Engine::Vector3& toPosition,
                                                                 int count)
    {
        std::vector<Engine::Vector3> sorted(std::ranges::begin(points), std::ranges::end(points));
        std::ranges::stable_sort(sorted, {}, [&](const Engine::Vector3& p) { return (p - toPosition).SqrMagnitude(); });
        sorted.resize(std::min(sorted.size(), static_cast<size_t>(std::max(count, 0))));
        return sorted;
    }

    // The nearest component; the earlier of equals wins; none gives null.
    template <ComponentRange Range>
    [[nodiscard]] static auto GetClosest(const Range& components, const Engine::Vector3& toPosition)
    {
        std::ranges::range_value_t<Range> best{};
        float bestDistance = std::numeric_limits<float>::infinity();
        bool found = false;
        for (const auto& component : components)
        {
            float distance = (PositionOf(component) - toPosition).SqrMagnitude();
            if (!found || distance < bestDistance)
            {
                best = component;
                bestDistance = distance;
                found = true;
            }
        }
        return best;
    }

    // The count nearest components, nearest first, equals in input order.
    template <ComponentRange Range>
    [[nodiscard]] static auto GetClosest(const Range& components, const Engine::Vector3& toPosition, int count)
    {
        std::vector<std::ranges::range_value_t<Range>> sorted(std::ranges::begin(components),
                                                              std::ranges::end(components));
        std::ranges::stable_sort(sorted, {},
                                 [&](const auto& c) { return (PositionOf(c) - toPosition).SqrMagnitude(); });
        sorted.resize(std::min(sorted.size(), static_cast<size_t>(std::max(count, 0))));
        return sorted;
    }

    // Components on objects active in the hierarchy and strictly closer than maxDistance, in list order.
    template <ComponentRange List>
    [[nodiscard]] static auto GetAllInRange(const List& list, const Engine::Vector3& toPosition,
                                            float maxDistance = std::numeric_limits<float>::infinity())
    {
        std::vector<std::ranges::range_value_t<List>> result;
        float limit = maxDistance * maxDistance;
        for (const auto& component : list)
        {
            if (Detail::Deref(component).GetGameObject().ActiveInHierarchy() &&
                (PositionOf(component) - toPosition).SqrMagnitude() < limit)
            {
                result.push_back(component);
            }
        }
        return result;
    }

    // By true distance ascending, equals in input order.
    template <ComponentRange Range>
    [[nodiscard]] static auto OrderByDistance(const Range& components, const Engine::Vector3& from)
    {
        std::vector<std::ranges::range_value_t<Range>> sorted(std::ranges::begin(components),
                                                              std::ranges::end(components));
        std::ranges::stable_sort(sorted, {},
                                 [&](const auto& c) { return Engine::Vector3::Distance(PositionOf(c), from); });
        return sorted;
    }

    // The nearest IPosition item; the earlier of equals wins; an empty sequence throws std::logic_error.
    template <class Range>
    [[nodiscard]] static auto GetClosestPos(const Range& items, const Engine::Vector3& toPosition)
    {
        auto it = std::ranges::begin(items);
        auto end = std::ranges::end(items);
        if (it == end)
        {
            throw std::logic_error("Sequence contains no elements");
        }
        auto best = it;
        float bestDistance = (Detail::Deref(*it).Position() - toPosition).SqrMagnitude();
        for (++it; it != end; ++it)
        {
            float distance = (Detail::Deref(*it).Position() - toPosition).SqrMagnitude();
            if (distance < bestDistance)
            {
                best = it;
                bestDistance = distance;
            }
        }
        return std::ranges::range_value_t<Range>(*best);
    }

    // One pass with the caller's position function; replaced only on a strictly smaller distance.
    template <class List, class GetPosition>
    [[nodiscard]] static auto GetClosestSimple(const List& list, const Engine::Vector3& toPosition,
                                               GetPosition&& getPosition)
    {
        using T = std::ranges::range_value_t<List>;
        T best{};
        float bestDistance = std::numeric_limits<float>::max();
        for (size_t i = 0; i < std::size(list); ++i)
        {
            float distance = (Engine::Vector3(getPosition(list[i])) - toPosition).SqrMagnitude();
            if (distance < bestDistance)
            {
                best = list[i];
                bestDistance = distance;
            }
        }
        return best;
    }

    // IPosition items strictly closer than maxDistance, in list order.
    template <class List>
    [[nodiscard]] static auto GetAllInRangePos(const List& list, const Engine::Vector3& toPosition, float maxDistance)
    {
        std::vector<std::ranges::range_value_t<List>> result;
        float limit = maxDistance * maxDistance;
        for (const auto& item : list)
        {
            if ((Detail::Deref(item).Position() - toPosition).SqrMagnitude() < limit)
            {
                result.push_back(item);
            }
        }
        return result;
    }

    // The element with the greatest key; the first of equal keys wins. Empty throws std::logic_error.
    template <class Range, class Selector> [[nodiscard]] static auto MaxBy(const Range& source, Selector&& selector)
    {
        auto it = std::ranges::begin(source);
        auto end = std::ranges::end(source);
        if (it == end)
        {
            throw std::logic_error("Sequence contains no elements");
        }
        auto best = it;
        auto bestKey = selector(*it);
        for (++it; it != end; ++it)
        {
            auto key = selector(*it);
            if (key > bestKey)
            {
                best = it;
                bestKey = std::move(key);
            }
        }
        return std::ranges::range_value_t<Range>(*best);
    }

    // Index of the very same object (the pointee for lists of pointers), else -1.
    template <class List, class Item> [[nodiscard]] static int GetItemIndex(const List& list, const Item& item)
    {
        const void* wanted = Detail::Identity(item);
        for (size_t i = 0; i < std::size(list); ++i)
        {
            if (Detail::Identity(list[i]) == wanted)
            {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

private:
    template <class T> static Engine::Vector3 PositionOf(const T& component)
    {
        return Detail::Deref(component).GetTransform().Position();
    }

    template <class Range, class MakeKey> static auto SortByKeys(const Range& sequence, MakeKey&& makeKey)
    {
        using T = std::ranges::range_value_t<Range>;
        using Key = decltype(makeKey());
        std::vector<std::pair<Key, T>> keyed;
        for (const auto& element : sequence)
        {
            keyed.emplace_back(makeKey(), element);
        }
        std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });
        std::vector<T> result;
        result.reserve(keyed.size());
        for (auto& entry : keyed)
        {
            result.push_back(std::move(entry.second));
        }
        return result;
    }
};
} // namespace Hollin::Utils
