#pragma once

#include <cstddef>
#include <iterator>

#include "Hollin/Utils/Array/Dereference.h"
#include "engine/Math/Mathf.h"
#include "engine/Random/Random.h"

namespace Hollin::Utils
{
// Weighted random choice over an indexed list of rows with a Weight() (values or pointers). The result points at
// the chosen list element, or is null when nothing can be chosen.
//
// The precision is part of the game's balance: the engine form draws and sums in float, the generator form
// in double; the total is summed in double and rounded to float in both.
class WeightableExtensions
{
public:
    template <class List> [[nodiscard]] static auto GetWeightedItem(const List& list)
    {
        return GetWeightedItemAt(list, Engine::Random::Value());
    }

    template <class List> [[nodiscard]] static auto GetWeightedItem(const List& list, Engine::SeededRandom& rand)
    {
        return GetWeightedItemAt(list, rand.NextDouble());
    }

    // The engine form with its draw r in [0, 1] given (r = 1 may fall through rounding and give null).
    template <class List> [[nodiscard]] static auto GetWeightedItemAt(const List& list, float r)
    {
        auto threshold = CandidateTotal(list) * r;
        float running = 0.0f;
        return Walk(list, [&](float weight) { return threshold <= (running += weight); });
    }

    // The generator form with its draw r in [0, 1) given.
    template <class List> [[nodiscard]] static auto GetWeightedItemAt(const List& list, double r)
    {
        double threshold = static_cast<double>(CandidateTotal(list)) * r;
        double running = 0.0;
        return Walk(list, [&](float weight) { return threshold <= (running += static_cast<double>(weight)); });
    }

    // Every weight, zero and negative ones included.
    template <class List> [[nodiscard]] static float GetTotalWeight(const List& list)
    {
        double total = 0.0;
        for (const auto& item : list)
        {
            total += static_cast<double>(Detail::Deref(item).Weight());
        }
        return static_cast<float>(total);
    }

private:
    template <class List> static float CandidateTotal(const List& list)
    {
        double total = 0.0;
        for (const auto& item : list)
        {
            float weight = Detail::Deref(item).Weight();
            if (weight > 0.0f)
            {
                total += static_cast<double>(weight);
            }
        }
        return static_cast<float>(total);
    }

    template <class List, class Reached> static auto Walk(const List& list, Reached&& reached)
    {
        using Element = std::remove_reference_t<decltype(list[0])>;
        for (size_t i = 0; i < std::size(list); ++i)
        {
            float weight = Detail::Deref(list[i]).Weight();
            // NaN and non-positive weights drop out; denormal-small ones are skipped by the engine's
            // approximately-zero rule, whose floor is 8 times the smallest denormal.
            if (!(weight > 0.0f) || Engine::Mathf::Approximately(weight, 0.0f))
            {
                continue;
            }
            if (reached(weight))
            {
                return static_cast<Element*>(&list[i]);
            }
        }
        return static_cast<Element*>(nullptr);
    }
};
} // namespace Hollin::Utils
