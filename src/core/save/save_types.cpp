/*
 * Publishes the progress component to the engine registry by pairing a text name with a member
 * pointer for each listed field and operation, so a renamed member needs its entry here changed as
 * well. The nested save record is routed through the record codec.
 */
#include "src/core/save/save_types.h"

#include "src/core/save/General_Manager.h"
#include "src/core/save/record_codec.h"

// This specialisation must be declared before the SaveData field call below first needs the codec;
// placed after that use, the program would be ill-formed.
template <>
struct engine::field_codec<SaveData> : mindbend::record_field_codec<SaveData> {};

namespace mindbend {

void register_save_types(engine::registry& types) {
    types.add<General_Manager>("General_Manager")
        .field("Json_Version", &General_Manager::Json_Version)
        .field("SaveData", &General_Manager::SaveData)
        .field("totalTimeForGift", &General_Manager::totalTimeForGift)
        .field("isTimerStart", &General_Manager::isTimerStart)
        .field("mins", &General_Manager::mins)
        .field("secs", &General_Manager::secs)
        .field("playTime_fillerVal", &General_Manager::playTime_fillerVal)
        .field("isTut", &General_Manager::isTut)
        .field("timer", &General_Manager::timer)
        .field("ChangedLevels", &General_Manager::ChangedLevels)
        .op("SaveDataToJson", &General_Manager::SaveDataToJson)
        .op("LoadDataFromJson", &General_Manager::LoadDataFromJson)
        .op("AdNewData", &General_Manager::AdNewData)
        .op("IncrementSessionCount", &General_Manager::IncrementSessionCount)
        .op("GetTime", &General_Manager::GetTime)
        .op("ResetPlayTimeFiller", &General_Manager::ResetPlayTimeFiller);
}

}  // namespace mindbend
