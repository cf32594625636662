/*
 * Checks that a Ref reads null once its object is freed, and that a copied object has an identity
 * of its own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Ref.h"

using namespace engine;

namespace {
struct Thing : Object {
    using Object::Object;
    int value = 7;
};
}  // namespace

TEST(Ref, ReadsNullOnceFreedAndNeverRevives) {
    auto a = std::make_unique<Thing>("a");
    Ref<Thing> r = a.get();
    Ref<Object> base = r;
    EXPECT_EQ(r->value, 7);
    EXPECT_TRUE(base);
    a.reset();
    EXPECT_FALSE(r);
    EXPECT_TRUE(r == nullptr);
    EXPECT_FALSE(base);
    // The freed slot is reused by the next object; the old Ref must stay null.
    auto b = std::make_unique<Thing>("b");
    // Both handles share an index, so the index alone cannot decide whether a Ref is alive.
    EXPECT_EQ(b->handle().index, r.handle().index);
    EXPECT_FALSE(r);
    EXPECT_EQ(Ref<Thing>(b.get())->name, "b");
}

TEST(Ref, IdsAreUniqueAndCopiesAreNewObjects) {
    Thing a("a");
    Thing b(a);
    EXPECT_EQ(b.name, "a");
    EXPECT_NE(a.GetInstanceID(), b.GetInstanceID());
    // Equality goes by object, not by equal contents.
    EXPECT_FALSE(Ref<Thing>(&a) == Ref<Thing>(&b));
}
