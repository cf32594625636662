/*
 * Checks planes, boxes and rectangles against small cases whose answers can be worked out on
 * paper. Most tests walk a local table of inputs and expected results. The cases lean on edges:
 * points on a face, shapes that only touch, parallel rays, and negative sizes.
 */
#include <gtest/gtest.h>

#include "MathPrinters.h"
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Rect.h"

using namespace engine;

TEST(Plane, SignedDistanceAndSide) {
    Plane p(Vector3{0, 2, 0}, Vector3{0, 3, 0});  // y = 3, normal normalised to up
    EXPECT_EQ(p.normal, Vector3::up);
    struct Case {
        Vector3 point;
        float dist;
    };
    // Each distance is y - 3, negative below the plane. A point exactly on it, at distance 0, is
    // not on the positive side.
    const Case cases[] = {{{0, 5, 0}, 2}, {{7, 3, -2}, 0}, {{1, -1, 1}, -4}};
    for (const Case& c : cases) {
        EXPECT_NEAR(p.GetDistanceToPoint(c.point), c.dist, 1e-6f);
        EXPECT_EQ(p.GetSide(c.point), c.dist > 0);
        EXPECT_TRUE(Vector3::ApproxEquals(p.ClosestPointOnPlane(c.point),
                                          Vector3{c.point.x, 3, c.point.z}, 1e-6f));
    }
    EXPECT_NEAR(p.flipped().GetDistanceToPoint(Vector3{0, 5, 0}), -2.0f, 1e-6f);

    // The winding sets the normal: the edges (0, 0, 1) and (1, 0, 0) in that order have the cross
    // product (0, 1, 0). Swapping two corners would turn it down.
    Plane tri(Vector3{0, 1, 0}, Vector3{0, 1, 1}, Vector3{1, 1, 0});
    EXPECT_TRUE(Vector3::ApproxEquals(tri.normal, Vector3::up, 1e-6f));
    // The stored distance is minus the dot product of the normal and a point on the plane, hence
    // -1 for y = 1.
    EXPECT_NEAR(tri.distance, -1.0f, 1e-6f);
}

TEST(Plane, RaycastTable) {
    Plane p(Vector3::up, Vector3{0, 1, 0});
    struct Case {
        Ray ray;
        bool hit;
        float enter;
    };
    // Enter is measured along the normalised direction: the slanted ray drops 2 while moving 2
    // sideways, so it travels 2 * sqrt(2) = 2.828427.
    const Case cases[] = {
        {Ray({0, 5, 0}, {0, -1, 0}), true, 4},          // straight down
        {Ray({0, 3, 0}, {1, -1, 0}), true, 2.828427f},  // slanted
        {Ray({0, -2, 0}, {0, 1, 0}), true, 3},          // from the back side
        {Ray({0, 5, 0}, {0, 1, 0}), false, -4},         // plane behind the origin
        {Ray({0, 5, 0}, {1, 0, 0}), false, 0},          // parallel
    };
    for (const Case& c : cases) {
        // The odd start value proves that Raycast writes enter even on a miss: -4 for a plane
        // behind, 0 for a parallel ray.
        float enter = 123;
        EXPECT_EQ(p.Raycast(c.ray, enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-5f);
        if (c.hit) {
            EXPECT_NEAR(c.ray.GetPoint(enter).y, 1.0f, 1e-5f);
        }
    }
}

TEST(Bounds, IntersectRayTable) {
    Bounds b = Bounds::FromCenterSize(Vector3{1, 0, 0}, Vector3{2, 2, 2});  // x 0..2, y,z -1..1
    struct Case {
        Ray ray;
        bool hit;
        float dist;
    };
    const Case cases[] = {
        {Ray({1, 0, -5}, {0, 0, 1}), true, 4},          {Ray({-3, 0.5f, 0.5f}, {1, 0, 0}), true, 3},
        {Ray({1, 0, 0}, {0, 1, 0}), true, 0},            // origin inside
        {Ray({1, 0, -5}, {0, 0, -1}), false, 0},         // pointing away
        {Ray({1, 3, -5}, {0, 0, 1}), false, 0},          // parallel, outside the y slab
        {Ray({-1, -2, 0}, {1, 1, 0}), true, 1.414214f},  // enters at the edge (0,-1)
        {Ray({-1, -5, 0}, {1, 1, 0}), false, 0},         // passes below the corner (2,-1)
    };
    for (const Case& c : cases) {
        float d = -1;
        EXPECT_EQ(b.IntersectRay(c.ray, d), c.hit) << c.ray.origin.x << "," << c.ray.origin.y;
        // The distance is checked for hits only; the 0 in the missing rows is a filler.
        if (c.hit) {
            EXPECT_NEAR(d, c.dist, 1e-5f);
        }
    }
}

TEST(Bounds, EncapsulateContainsIntersects) {
    Bounds b{Vector3{1, 1, 1}, Vector3::zero};
    b.Encapsulate(Vector3{-1, 2, 0});
    // The union is taken per axis: x goes from -1..1 to -1..3, y from 1..2 to 0..2, and z from
    // 0..1 to 0..4.
    b.Encapsulate(Bounds::FromMinMax(Vector3{0, 0, 0}, Vector3{3, 1, 4}));
    EXPECT_EQ(b.min(), (Vector3{-1, 0, 0}));
    EXPECT_EQ(b.max(), (Vector3{3, 2, 4}));
    EXPECT_TRUE(b.Contains(Vector3{3, 2, 4}));  // faces count
    EXPECT_FALSE(b.Contains(Vector3{3.01f, 1, 1}));
    // The two boxes share just the corner (3, 2, 4), and that is enough to intersect.
    EXPECT_TRUE(b.Intersects(Bounds::FromMinMax(Vector3{3, 2, 4}, Vector3{5, 5, 5})));
    EXPECT_FALSE(b.Intersects(Bounds::FromMinMax(Vector3{3.1f, 0, 0}, Vector3{5, 5, 5})));
    // Only x lies outside, by 2, so the squared distance is 4.
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3{5, 1, 1}), 4.0f);
}

TEST(Rect, EdgesAndOverlap) {
    Rect r{1, 2, 3, 4};
    EXPECT_EQ(r.max(), (Vector2{4, 6}));
    EXPECT_EQ(r.center(), (Vector2{2.5f, 4}));
    EXPECT_TRUE(r.Contains(Vector2{1, 2}));   // min edge inside
    EXPECT_FALSE(r.Contains(Vector2{4, 3}));  // max edge outside
    EXPECT_TRUE(r.Overlaps(Rect{3, 5, 10, 10}));
    EXPECT_FALSE(r.Overlaps(Rect{4, 2, 1, 1}));  // only touching
    // A negative size extends down and left from (4, 6), covering the same area as r.
    Rect flipped{4, 6, -3, -4};
    EXPECT_EQ(flipped.min(), (Vector2{1, 2}));
    EXPECT_TRUE(flipped.Contains(Vector2{2, 3}));
    // Moving the left edge keeps the right edge at 4, so the width grows from 3 to 4.
    r.SetXMin(0);
    EXPECT_FLOAT_EQ(r.xMax(), 4.0f);
    EXPECT_EQ(Rect::PointToNormalized(Rect{0, 0, 10, 20}, Vector2{5, 5}), (Vector2{0.5f, 0.25f}));
}
