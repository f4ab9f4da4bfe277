// Small value types shared by every engine module: 2D/3D vectors, colours, angles.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

struct vec2 {
    float x = 0, y = 0;
    constexpr vec2 operator+(vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr vec2 operator-(vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr vec2 operator-() const { return {-x, -y}; }
    constexpr vec2& operator+=(vec2 o) { return *this = *this + o; }
    constexpr vec2& operator-=(vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    // Vectors no longer than 1e-6 give {0, 0}, which avoids dividing by zero; {3, 4} has length 5
    // and gives {0.6, 0.8}.
    vec2 normalized() const {
        float l = length();
        return l > 1e-6f ? *this / l : vec2{};
    }
};

struct vec3 {
    float x = 0, y = 0, z = 0;
    constexpr vec3() = default;
    constexpr vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a vec2 is accepted where a vec3 is expected and gets z = 0. The way back
    // drops z and has to be asked for with xy().
    constexpr vec3(vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr vec2 xy() const { return {x, y}; }
    constexpr vec3 operator+(vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr vec3 operator-(vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr vec3& operator+=(vec3 o) { return *this = *this + o; }
    constexpr bool operator==(const vec3&) const = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

// The default is opaque white. clear() is black with zero alpha, so it compares unequal to
// black().
struct color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const color&) const = default;
    static constexpr color white() { return {1, 1, 1, 1}; }
    static constexpr color black() { return {0, 0, 0, 1}; }
    static constexpr color clear() { return {0, 0, 0, 0}; }
};

constexpr float deg_to_rad = std::numbers::pi_v<float> / 180.0f;
constexpr float rad_to_deg = 180.0f / std::numbers::pi_v<float>;

// t is not clamped: lerp(10, 20, 0.25) gives 12.5, and a t of 1.5 runs past b to 25.
inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline vec2 lerp(vec2 a, vec2 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}
inline vec3 lerp(vec3 a, vec3 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)};
}
inline float distance(vec2 a, vec2 b) {
    return (a - b).length();
}
inline float dot(vec2 a, vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// Positive degrees turn v from the x axis towards the y axis: {1, 0} by 90 gives {0, 1}, up to
// rounding error in the cosine.
inline vec2 rotate(vec2 v, float degrees) {
    float c = std::cos(degrees * deg_to_rad), s = std::sin(degrees * deg_to_rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// Angle in degrees wrapped into [0, 360).
inline float wrap_degrees(float d) {
    // fmod keeps the sign of d, so a negative remainder needs one more turn: -450 becomes -90 and
    // then 270, while 725 is 5 straight away.
    d = std::fmod(d, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

}  // namespace engine
