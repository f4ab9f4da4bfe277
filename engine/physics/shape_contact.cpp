/*
 * Tells whether two fixtures touch at their bodies' current transforms and, for solid pairs, where
 * and along which normal. test_touch orders the two shapes by rank, manifold_of picks the Box2D
 * function for that pair of types, and b2WorldManifold turns the local result into world points.
 * The normal is turned back at the end, so the caller does not notice the swap.
 */
#include "engine/physics/shape_contact.h"

#include <utility>

namespace engine {

namespace {

// Box2D's manifold functions take the shapes in one order: polygon before circle, edge before both.
int rank(b2Shape::Type t) {
    switch (t) {
        case b2Shape::e_edge:
            return 0;
        case b2Shape::e_polygon:
            return 1;
        default:
            return 2;  // circle
    }
}

// True means a function exists for the types in this order, not that they touch; contact shows in
// m.pointCount. A circle before a polygon gives false.
bool manifold_of(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb,
                 b2Manifold& m) {
    auto ta = a.GetType(), tb = b.GetType();
    if (ta == b2Shape::e_circle && tb == b2Shape::e_circle)
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(&a), xa, static_cast<const b2CircleShape*>(&b),
                         xb);
    else if (ta == b2Shape::e_polygon && tb == b2Shape::e_circle)
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(&a), xa,
                                  static_cast<const b2CircleShape*>(&b), xb);
    else if (ta == b2Shape::e_polygon && tb == b2Shape::e_polygon)
        b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(&a), xa,
                          static_cast<const b2PolygonShape*>(&b), xb);
    else if (ta == b2Shape::e_edge && tb == b2Shape::e_circle)
        b2CollideEdgeAndCircle(&m, static_cast<const b2EdgeShape*>(&a), xa,
                               static_cast<const b2CircleShape*>(&b), xb);
    else if (ta == b2Shape::e_edge && tb == b2Shape::e_polygon)
        b2CollideEdgeAndPolygon(&m, static_cast<const b2EdgeShape*>(&a), xa,
                                static_cast<const b2PolygonShape*>(&b), xb);
    else
        return false;
    return true;
}

}  // namespace

shape_touch test_touch(b2Fixture& a, b2Fixture& b, bool sensor) {
    shape_touch out;
    const b2Shape* sa = a.GetShape();
    const b2Shape* sb = b.GetShape();
    // Box2D has no manifold function for two edges. Leaving here, before the sensor branch, gives
    // sensors the same answer.
    if (sa->GetType() == b2Shape::e_edge && sb->GetType() == b2Shape::e_edge) return out;
    const b2Transform& xa = a.GetBody()->GetTransform();
    const b2Transform& xb = b.GetBody()->GetTransform();
    if (sensor) {
        out.touching = b2TestOverlap(sa, 0, sb, 0, xa, xb);
        return out;
    }
    bool flipped = rank(sa->GetType()) > rank(sb->GetType());
    const b2Shape& first = flipped ? *sb : *sa;
    const b2Shape& second = flipped ? *sa : *sb;
    const b2Transform& xf = flipped ? xb : xa;
    const b2Transform& xs = flipped ? xa : xb;
    b2Manifold m;
    m.pointCount = 0;
    if (!manifold_of(first, xf, second, xs, m) || m.pointCount == 0) return out;
    b2WorldManifold wm;
    // Each radius must stay with its own shape after the swap, as Box2D shifts the points by them.
    wm.Initialize(&m, xf, first.m_radius, xs, second.m_radius);
    out.touching = true;
    for (int i = 0; i < m.pointCount; ++i) out.points.push_back({wm.points[i].x, wm.points[i].y});
    // With a circle a resting on a polygon b, the swapped manifold gives (0, 1) from b to a, so
    // the result is (0, -1).
    out.normal = flipped ? vec2{-wm.normal.x, -wm.normal.y} : vec2{wm.normal.x, wm.normal.y};
    return out;
}

}  // namespace engine
