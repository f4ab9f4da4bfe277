/*
 * Holds the instantiations that the header's extern template declarations rely on; without them,
 * callers of either flavour could fail to link.
 */
#include "engine/core/json_text.h"

namespace engine {

template std::optional<nlohmann::json> parse_json_text<nlohmann::json>(std::string_view, std::string*, bool);
template std::optional<nlohmann::ordered_json> parse_json_text<nlohmann::ordered_json>(std::string_view,
                                                                                       std::string*, bool);

}  // namespace engine
