// Point, shape and ray queries of the physics world.
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/body_records.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
// raycast clips its distance to this, so an infinite distance still gives Box2D a finite end
// point.
constexpr float longest_ray = 1e4f;
constexpr float touch_depth = 0.02f;  // how far a sweep goes into what it touches
}  // namespace

// Bit number `layer` of the mask decides: a mask of 5 (binary 101) admits layers 0 and 2. The
// layer is the one sync_collider stored last, so a sync has to come first; whether the owner is
// active is read live.
bool physics_world::in_mask(const collider_record& r, int layer_mask) const {
    return ((static_cast<std::uint32_t>(layer_mask) >> r.layer) & 1u) && r.owner->is_active_and_enabled();
}

// Smaller z comes first, and on equal z the higher serial, which entered a world later. With z 1,
// 0, 0 and serials 9, 3, 5 the order is 5, 3, 9.
void physics_world::sort_topmost(std::vector<collider*>& list) const {
    std::vector<std::tuple<float, std::uint64_t, collider*>> keyed;
    for (collider* c : list) keyed.emplace_back(c->transform().position().z, c->serial_, c);
    std::sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) {
        if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a) < std::get<0>(b);
        return std::get<1>(a) > std::get<1>(b);
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) list[i] = std::get<2>(keyed[i]);
}

std::vector<collider*> physics_world::overlap_point_all(vec2 world, int layer_mask) {
    sync();
    std::vector<collider*> out;
    // The tiny box just collects fixtures near the point; TestPoint decides. Box2D's edges contain
    // no point, so polylines are not found here.
    b2AABB box;
    box.lowerBound = to_b2(world - vec2{1e-4f, 1e-4f});
    box.upperBound = to_b2(world + vec2{1e-4f, 1e-4f});
    query(*world_, box, [&](b2Fixture* f) {
        collider_record* r = record_of(f);
        if (!in_mask(*r, layer_mask) || !f->TestPoint(to_b2(world))) return;
        if (std::find(out.begin(), out.end(), r->owner) == out.end()) out.push_back(r->owner);
    });
    sort_topmost(out);
    return out;
}

collider* physics_world::overlap_point(vec2 world, int layer_mask) {
    auto all = overlap_point_all(world, layer_mask);
    return all.empty() ? nullptr : all.front();
}

namespace {
// The query shape is tested as child 0, so it has to be a single-child shape such as a polygon or
// circle.
template <class Keep>
std::vector<collider*> overlapping(const b2World& w, const b2Shape& shape, const b2Transform& xf, Keep keep) {
    std::vector<collider*> out;
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    query(w, box, [&](b2Fixture* f) {
        collider_record* r = record_of(f);
        if (!keep(*r) || std::find(out.begin(), out.end(), r->owner) != out.end()) return;
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
            if (b2TestOverlap(&shape, 0, f->GetShape(), i, xf, f->GetBody()->GetTransform())) {
                out.push_back(r->owner);
                return;
            }
    });
    return out;
}
}  // namespace

std::vector<collider*> physics_world::overlap_box(vec2 center, vec2 size, float angle_degrees,
                                                  int layer_mask) {
    sync();
    b2PolygonShape shape;
    // SetAsBox takes half extents: a size of 4 by -2 becomes 2 and 1. The floor keeps a zero size
    // from giving a flat polygon.
    shape.SetAsBox(std::max(std::abs(size.x) / 2, 1e-4f), std::max(std::abs(size.y) / 2, 1e-4f));
    b2Transform xf(to_b2(center), b2Rot(angle_degrees * deg_to_rad));
    auto out =
        overlapping(*world_, shape, xf, [&](const collider_record& r) { return in_mask(r, layer_mask); });
    sort_topmost(out);
    return out;
}

std::vector<collider*> physics_world::overlap_circle(vec2 center, float radius, int layer_mask) {
    sync();
    b2CircleShape shape;
    shape.m_radius = std::max(radius, 1e-4f);
    b2Transform xf(to_b2(center), b2Rot(0));
    auto out =
        overlapping(*world_, shape, xf, [&](const collider_record& r) { return in_mask(r, layer_mask); });
    sort_topmost(out);
    return out;
}

// Finds how far along `translation` the mover gets before it touches something solid, as a
// fraction up to 1. The path is sampled, and the first sample that overlaps a candidate is refined
// by bisection. Other bodies count as standing still, and nothing is moved.
physics_world::sweep_hit physics_world::sweep(const collider& mover, vec2 translation, int layer_mask) {
    sync();
    const collider_record* m = mover.record_;
    const float length = translation.length();
    // The length test is a negation so that NaN is refused too.
    if (!m || !m->host || mover.is_trigger || m->fixtures.empty() || !(length > 1e-6f)) return {};
    const b2Transform start = m->host->GetTransform();
    auto moved = [&](float t) {
        b2Transform xf = start;
        xf.p += to_b2(translation * t);
        return xf;
    };
    // The candidates: solid colliders near the path that the mover does not touch where it starts.
    b2AABB path;
    float extent = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < m->fixtures.size(); ++i) {
        b2AABB a, b;
        m->fixtures[i]->GetShape()->ComputeAABB(&a, moved(0), 0);
        m->fixtures[i]->GetShape()->ComputeAABB(&b, moved(1), 0);
        a.Combine(b);
        if (i == 0)
            path = a;
        else
            path.Combine(path, a);
        extent = std::min({extent, b.upperBound.x - b.lowerBound.x, b.upperBound.y - b.lowerBound.y});
    }
    auto overlaps_at = [&](b2Fixture* other, float t) {
        const b2Transform xf = moved(t);
        for (b2Fixture* f : m->fixtures)
            for (int32 i = 0; i < other->GetShape()->GetChildCount(); ++i)
                if (b2TestOverlap(f->GetShape(), 0, other->GetShape(), i, xf,
                                  other->GetBody()->GetTransform()))
                    return true;
        return false;
    };
    std::vector<b2Fixture*> candidates;
    query(*world_, path, [&](b2Fixture* g) {
        collider_record* r = record_of(g);
        if (g->IsSensor() || g->GetBody() == m->host || !in_mask(*r, layer_mask) ||
            !layers_collide(m->layer, r->layer))
            return;
        // Leaving out what the mover overlaps at the start lets it slide along or out of that
        // instead of being stopped at 0.
        if (std::find(candidates.begin(), candidates.end(), g) == candidates.end() && !overlaps_at(g, 0))
            candidates.push_back(g);
    });
    if (candidates.empty()) return {};
    // With a thinnest box side of 1 and a length of 3 the step is 0.5, giving 6 samples. The 0.01
    // floor limits the count for very thin movers.
    const float step = std::max(0.5f * extent, 0.01f);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / step)));
    for (int k = 1; k <= steps; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(steps);
        for (b2Fixture* g : candidates) {
            if (!overlaps_at(g, t)) continue;
            // No candidate overlapped at the previous sample, or the loop would have returned
            // there, so the touch lies between lo and hi. Sixteen halvings narrow the gap to
            // 1/65536 of a sample, with hi kept on the overlapping side.
            float lo = static_cast<float>(k - 1) / static_cast<float>(steps), hi = t;
            for (int i = 0; i < 16; ++i) {
                const float mid = 0.5f * (lo + hi);
                (overlaps_at(g, mid) ? hi : lo) = mid;
            }
            // The first candidate that overlaps at this sample may not be the first one touched.
            b2Fixture* first = g;
            for (b2Fixture* h : candidates)
                if (h != g && overlaps_at(h, hi)) {
                    // h already overlaps at hi, so its own touch is searched for below that. An
                    // earlier one lowers hi for the candidates that follow.
                    float l2 = static_cast<float>(k - 1) / static_cast<float>(steps), h2 = hi;
                    for (int i = 0; i < 16; ++i) {
                        const float mid = 0.5f * (l2 + h2);
                        (overlaps_at(h, mid) ? h2 : l2) = mid;
                    }
                    if (h2 < hi) {
                        hi = h2;
                        first = h;
                    }
                }
            // A little past the first touch, so that the step's contact test sees the pair touching.
            return {std::min(1.0f, hi + touch_depth / length), record_of(first)->owner};
        }
    }
    return {};
}

raycast_hit physics_world::raycast(vec2 origin, vec2 direction, float distance, int layer_mask) {
    vec2 dir = direction.normalized();
    // This also does the sync that the ray cast below relies on. Box2D's ray cast reports no hit
    // for a polygon or circle that holds the origin, so that case is answered here, at distance 0.
    if (collider* inside = overlap_point(origin, layer_mask)) return {inside, origin, -dir, 0};
    if (dir == vec2{} || !(distance > 0)) return {};
    float length = std::min(distance, longest_ray);
    struct callback final : b2RayCastCallback {
        const physics_world* self = nullptr;
        int mask = -1;
        raycast_hit best;
        // Above Box2D's range of 0 to 1, so the first accepted hit replaces it.
        float fraction = 2;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float t) override {
            collider_record* r = record_of(f);
            // -1 tells Box2D to ignore this fixture and carry on.
            if (!self->in_mask(*r, mask)) return -1;
            if (t < fraction) {
                fraction = t;
                best = {r->owner, to_vec2(p), to_vec2(n), 0};
            }
            // Returning the fraction clips the ray there, so farther fixtures drop out.
            return t;
        }
    } cb;
    cb.self = this;
    cb.mask = layer_mask;
    world_->RayCast(&cb, to_b2(origin), to_b2(origin + dir * length));
    if (cb.best) cb.best.distance = cb.fraction * length;
    return cb.best;
}

}  // namespace engine
