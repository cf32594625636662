#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/ComponentCast.h"

using namespace engine;
using namespace coretest;

namespace {

struct Shape {
    virtual ~Shape() = default;
    int sides = 4;
};
struct Handler {
    virtual ~Handler() = default;
};
struct Clicks : virtual Handler {
    int clicks = 0;
};
struct Drags : virtual Handler {
    int drags = 0;
};

struct Plain : Behaviour {};
struct Sub : Plain {};
// The interface first, so its Component part is not at the start of the object.
struct ShapeFirst : Shape, Behaviour {
    double pad[3] = {};
};
struct BothHandlers : Behaviour, Clicks, Drags {};
struct Pose : Transform {
    int extra = 7;
};

using CastFn = std::function<const void*(const Component*)>;
// Each target with the runtime's answer and ours.
struct Target {
    const char* name;
    CastFn runtime, ours;
};
template <class T>
Target Make(const char* name) {
    return {name,
            [](const Component* c) -> const void* {
                return dynamic_cast<const T*>(const_cast<Component*>(c));
            },
            [](const Component* c) -> const void* { return ComponentCast<const T>(c); }};
}

std::vector<Target> Targets() {
    return {Make<Behaviour>("Behaviour"),
            Make<Plain>("Plain"),
            Make<Sub>("Sub"),
            Make<Shape>("Shape"),
            Make<ShapeFirst>("ShapeFirst"),
            Make<Handler>("Handler"),
            Make<Clicks>("Clicks"),
            Make<Drags>("Drags"),
            Make<BothHandlers>("Both"),
            Make<Transform>("Transform"),
            Make<Pose>("Pose")};
}

}  // namespace

using ComponentCastTest = CoreTest;

// Every component against every target, first look-up and the remembered one, agrees with the
// runtime's dynamic_cast (the same pointer, so the offset of an interface part is right).
TEST_F(ComponentCastTest, AgreesWithDynamicCastForEveryPair) {
    GameObject* go = GameObject::Create("Mixed");
    go->AddComponent<Pose>();
    go->AddComponent<Plain>();
    go->AddComponent<Sub>();
    go->AddComponent<ShapeFirst>();
    go->AddComponent<BothHandlers>();
    const std::vector<Target> targets = Targets();
    const auto check = [&](const std::string& where) {
        for (int round = 0; round < 3; ++round)
            for (const auto& c : go->components())
                for (const Target& t : targets) {
                    SCOPED_TRACE(where + " " + c->GetTypeName() + " as " + t.name);
                    EXPECT_EQ(t.ours(c.get()), t.runtime(c.get()));
                }
    };
    check("main thread");
    // Another thread has its own table and must get the same answers.
    std::thread other([&] { check("other thread"); });
    other.join();
    for (const Target& t : targets) EXPECT_EQ(t.ours(nullptr), nullptr) << t.name;
}

// The object's look-ups go through it: first match, every match, and the object's order kept
// when components come and go.
TEST_F(ComponentCastTest, LookupsFollowTheComponentList) {
    GameObject* go = GameObject::Create("Host");
    auto* first = go->AddComponent<ShapeFirst>();
    auto* sub = go->AddComponent<Sub>();
    auto* both = go->AddComponent<BothHandlers>();
    EXPECT_EQ(go->GetComponent<Shape>(), static_cast<Shape*>(first));
    EXPECT_EQ(go->GetComponent<Plain>(), static_cast<Plain*>(sub));
    EXPECT_EQ(go->GetComponent<Drags>(), static_cast<Drags*>(both));
    EXPECT_EQ(go->GetComponent<Handler>(), static_cast<Handler*>(static_cast<Clicks*>(both)));
    EXPECT_EQ(go->GetComponents<Behaviour>(), (std::vector<Behaviour*>{first, sub, both}));
    Object::DestroyImmediate(sub);
    EXPECT_EQ(go->GetComponent<Plain>(), nullptr);
    EXPECT_EQ(go->GetComponents<Behaviour>(), (std::vector<Behaviour*>{first, both}));
    auto* pose = go->AddComponent<Pose>();
    EXPECT_EQ(go->GetComponent<Transform>(), static_cast<Transform*>(pose));
    EXPECT_EQ(ComponentCast<Pose>(go->transform()), pose);
}
