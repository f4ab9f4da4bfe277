// Channels for the usual tween targets: parts of a transform, and values behind getter and setter
// functions. Callers guard the target's life; a channel only reads and writes.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/tween/value_tween.h"

namespace engine {

class transform;

enum class transform_part { local_position, position, local_rotation, local_scale };

std::unique_ptr<channel> transform_channel(transform& t, transform_part part);
// clamp01: written values stay within 0..1 (fill amounts).
std::unique_ptr<channel> float_channel(std::function<float()> get, std::function<void(float)> set,
                                       bool clamp01 = false);
std::unique_ptr<channel> color_channel(std::function<color()> get, std::function<void(color)> set);

}  // namespace engine
