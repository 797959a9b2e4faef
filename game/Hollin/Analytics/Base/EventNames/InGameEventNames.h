/*
 * Collects the parameter keys of mission and level events; the first five match the literals that
 * MissionEventData::ToDictionary() writes.
 */
#pragma once

namespace Hollin::Analytics
{
// Parameter names of the mission and level events.
struct InGameEventNames
{
    static constexpr const char* IS_TUTORIAL = "is_tutorial";
    static constexpr const char* MISSION_ID = "mission_id";
    static constexpr const char* MISSION_NAME = "mission_name";
    static constexpr const char* MISSION_TYPE = "mission_type";
    static constexpr const char* MISSION_ATTEMPT = "mission_attempt";
    static constexpr const char* BATTLE_RESULT = "battle_result";
    // Not interchangeable with EventNames::Quarlo::StepCount, which has the same identifier but
    // the text "step_count".
    static constexpr const char* StepCount = "wave_number";
    static constexpr const char* LEVEL_TIME = "level_time";
};
} // namespace Hollin::Analytics
