// Turning about the view axis the way rotations blend: as normalised quaternions, along the shorter way
// round. Angles are degrees, counter-clockwise.
#pragma once

namespace mindbend::turn {

// The angle a fraction `k` (0..1) of the way from `from` to `to`, by normalised quaternion blend.
float blend(float from, float to, float k);

// The angle between two turns, 0..180: 0 when they are (nearly) the same.
float between(float a, float b);

}  // namespace mindbend::turn
