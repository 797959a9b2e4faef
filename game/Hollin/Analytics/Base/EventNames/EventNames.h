/*
 * Collects fixed event and parameter names as compile-time strings, split by receiving channel,
 * with two shared names at the top level. Several are also written as literals in the event types,
 * so a changed value has to be changed there too.
 */
#pragma once

namespace Hollin::Analytics
{
// Names of events and parameters as the analytics services receive them.
struct EventNames
{
    // These are plain character pointers: comparing two with == compares addresses, so compare
    // through std::string or std::string_view.
    static constexpr const char* VIDEO_TYPE = "rv_type";
    static constexpr const char* PLACEMENT = "placement";

    // The event-analytics channel.
    struct Appmetrica
    {
        static constexpr const char* DEBUG_EVENT = "debug_event";
        // The same text that LevelStartedEventData returns from EventName().
        static constexpr const char* LEVEL_STARTED = "level_start";
        static constexpr const char* LEVEL_COMPLETED = "level_completed";
        static constexpr const char* LEVEL_FAILED = "level_fail";
        static constexpr const char* LEVEL_STEP = "level_step";
        static constexpr const char* GAME_START = "game_start";
        static constexpr const char* RV_FINISHED = "rv_finished";
        static constexpr const char* INTER_SHOW = "interstitial_show";
        static constexpr const char* GAMEPLAY_LEVEL = "level";
        static constexpr const char* USER_LEVEL = "user_level";
        static constexpr const char* SESSION_NUMBER = "session_number";
        // Identifier and text differ here, so search for "days_since_reg" when tracing the
        // parameter in received data.
        static constexpr const char* DAY_OF_LIFE = "days_since_reg";
        static constexpr const char* Reason = "reason";
        static constexpr const char* TimeSpent = "time_spent";
    };

    // The publisher channel.
    struct Quarlo
    {
        static constexpr const char* MISSION_ID = "mission_id";
        // ProductViewedEventData spells this key and the next one out itself; the spellings must
        // stay equal.
        static constexpr const char* VIEWED_PRODUCT_NAME = "viewedProductName";
        static constexpr const char* ViewedProductId = "viewedProductId";
        static constexpr const char* StepCount = "step_count";
        static constexpr const char* MissionData = "mission_data";
        static constexpr const char* GameplayData = "gameplay_data";
        static constexpr const char* InteractData = "interact_data";
    };
};
} // namespace Hollin::Analytics
