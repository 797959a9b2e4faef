#pragma once

#include <memory>

#include "Hollin/Utils/Array/DictionaryExtensions.h"

namespace Hollin::Analytics
{
// The text-to-value dictionary of an event: texts, integers, booleans, numbers or nested dictionaries, in insertion
// order. Events share it by pointer, so hooks and providers that change it are seen by everyone holding it.
using AnalyticsData = Utils::ObjectDictionary;
using AnalyticsDataPtr = std::shared_ptr<AnalyticsData>;
} // namespace Hollin::Analytics
