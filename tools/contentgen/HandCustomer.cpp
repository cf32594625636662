// The lobby customer "Character_1": a simple low-poly person (feet at the origin, facing +z,
// 1.7 units tall) whose animator walks, idles with a little breathing, holds out a hand, smiles
// and claps, as the customer component drives it.
#include <cstdio>

#include "tools/contentgen/ContentGen.h"
#include "tools/contentgen/HandGeometry.h"

namespace contentgen {

namespace {

const char* kRoot = "Prefab/Character/";
const char* kMeshes = "Models/Character/";
const char* kClips = "Animations/Character/";

// The written file and the prefab's reference to it both get their path here, so the two strings
// always match.
std::string MeshPath(const std::string& name) {
    return std::string(kMeshes) + name + ".mesh.json";
}
std::string ClipPath(const std::string& name) {
    return std::string(kClips) + name + ".anim.json";
}

// A rough ball: a tube whose rings follow a circle.
MeshBuilder Ball(float radius, float squash) {
    // Seven rings run from pole to pole in steps of 30 degrees: the sine gives a ring's height and
    // the cosine its scale. For the head (radius 0.13, squash 1.15) the poles lie at about -0.15
    // and 0.15, and the ring at 30 degrees sits at y 0.075 with radius 0.113. The floor of 0.01
    // keeps the pole rings from collapsing to a point, and being under 0.05 it makes Tube turn the
    // top ring's normals straight up.
    MeshBuilder m;
    std::vector<float> heights, scales;
    for (int i = 0; i <= 6; ++i) {
        const float a = -1.5707963f + 3.1415926f * float(i) / 6.0f;
        heights.push_back(radius * squash * std::sin(a));
        scales.push_back(std::max(0.01f, std::cos(a)));
    }
    m.Tube(heights, scales, radius, radius, 10);
    return m;
}

// A limb hanging down from its joint at the origin.
MeshBuilder Limb(float length, float top, float bottom) {
    // Heights run from the free end up to the joint because Tube expects them ascending: it leans
    // normals only where the height grows, and its start cap faces down. Scales are relative to
    // the top radius, so the arm (0.6, 0.05, 0.04) gets 0.8, 0.9 and 1. With the joint at y 0,
    // turning the parent node swings the limb about its shoulder or hip.
    MeshBuilder m;
    m.Tube({-length, -length * 0.5f, 0.0f}, {bottom / top, (1 + bottom / top) / 2, 1.0f}, top, top,
           8, {0, 0, 0}, true, true);
    return m;
}

// The length should equal the time of the last key in the curves, as it does for the five clips
// below.
Json Clip(float length, bool loop, Json curves) {
    Json c;
    c["length"] = length;
    c["loop"] = loop;
    c["curves"] = std::move(curves);
    return c;
}

}  // namespace

void GenerateCustomer(Output& out) {
    int triangles = 0;
    auto mesh = [&](const std::string& name, const MeshBuilder& m) {
        // A mesh counts once however many nodes draw it, so the arm and the leg add their 48
        // triangles once each although both appear twice.
        triangles += m.triangleCount();
        out.Write(MeshPath(name), m.ToJson(name));
    };
    MeshBuilder body;
    body.Tube({0.0f, 0.25f, 0.45f, 0.6f, 0.66f}, {0.95f, 0.85f, 1.0f, 0.9f, 0.45f}, 0.24f, 0.15f,
              10, {0, 0, 0}, true, true);
    mesh("Body", body);
    mesh("Head", Ball(0.13f, 1.15f));
    mesh("Hair", Ball(0.14f, 0.7f));
    mesh("Arm", Limb(0.6f, 0.05f, 0.04f));
    mesh("Leg", Limb(0.82f, 0.08f, 0.06f));

    // Writes the material and returns its path, which the nodes below take as their reference.
    auto material = [&](const std::string& name, const char* hex) {
        Json m;
        m["shader"] = "Standard";
        m["color"] = ColorFromHex(hex);
        out.Write("Materials/Character/" + name + ".mat", m.dump(1) + "\n");
        return "Materials/Character/" + name + ".mat";
    };
    const std::string skin = material("Skin", "#E9B999");
    const std::string dress = material("Dress", "#D9587E");
    const std::string hair = material("Hair", "#4A2C21");
    const std::string legs = material("Legs", "#5B4B63");

    // Object tree: the animated joints are "Body", "Body/Head", "Body/ArmL", "Body/ArmR", "LegL"
    // and "LegR".
    Node root{"Character_1"};
    root.With("Animator", {{"controller", "Animations/Character/Character_1.controller.json"}});
    root.With("CharacterProxy", {{"Animator", {{"path", ""}, {"component", "Animator"}}},
                                 {"minShowHandOffset", 6},
                                 {"maxShowHandOffset", 8},
                                 {"firstShowHandDelay", 2}});
    // Child returns a reference into the parent's children vector, which the next Child call on
    // that parent may reallocate. So the head gets its meshes before the arms are added to the
    // torso, and the torso is complete before the legs are added to the root. Using either
    // reference later would read freed memory.
    Node& torso = root.Child(Node{"Body", {0, 0.82f, 0}});
    torso.Child(Node{"Torso"}).WithMesh(MeshPath("Body"), dress);
    // At 0.82 + 0.8 the head's centre is 1.62 up, so its lower pole at 1.47 dips just below the
    // torso's top at 1.48 and leaves no gap.
    Node& head = torso.Child(Node{"Head", {0, 0.8f, 0}});
    head.Child(Node{"Face"}).WithMesh(MeshPath("Head"), skin);
    head.Child(Node{"Hair", {0, 0.06f, -0.02f}}).WithMesh(MeshPath("Hair"), hair);
    // The joint node carries the name that the clips address, and the mesh hangs in a child.
    // Renaming a joint here means changing the curve paths below as well.
    for (int side : {-1, 1}) {
        Node& arm = torso.Child(Node{side < 0 ? "ArmL" : "ArmR", {side * 0.27f, 0.6f, 0}});
        arm.Child(Node{"Sleeve"}).WithMesh(MeshPath("Arm"), skin);
    }
    // The legs belong to the root rather than to the body, so the sway of Idle moves the head and
    // arms but leaves the feet still. The hip at 0.84 reaches 0.02 into the torso, whose bottom is
    // at 0.82.
    for (int side : {-1, 1}) {
        Node& leg = root.Child(Node{side < 0 ? "LegL" : "LegR", {side * 0.1f, 0.84f, 0}});
        leg.Child(Node{"Shin"}).WithMesh(MeshPath("Leg"), legs);
    }
    Json tpl;
    tpl["root"] = root.ToJson();
    out.Write(std::string(kRoot) + "Character_1.prefab", tpl.dump(1) + "\n");

    // Clips: a negative turn about x swings a hanging limb forwards (towards +z).
    out.Write(
        ClipPath("Idle"),
        Clip(2.0f, true,
             Json::array({EulerCurve("Body", {{0, 0, 0, 0}, {1, 2, 0, 0}, {2, 0, 0, 0}}),
                          EulerCurve("Body/Head", {{0, 0, 0, 0}, {1, -3, 0, 0}, {2, 0, 0, 0}})}))
                .dump(1) +
            "\n");
    // Each arm swings against the leg of its own side: at time 0 the left leg is forward (-25)
    // while the left arm is back (20). The first and last keys are equal, so the loop repeats
    // without a jump.
    out.Write(
        ClipPath("Walk"),
        Clip(0.8f, true,
             Json::array(
                 {EulerCurve("LegL", {{0, -25, 0, 0}, {0.4f, 25, 0, 0}, {0.8f, -25, 0, 0}}),
                  EulerCurve("LegR", {{0, 25, 0, 0}, {0.4f, -25, 0, 0}, {0.8f, 25, 0, 0}}),
                  EulerCurve("Body/ArmL", {{0, 20, 0, 0}, {0.4f, -20, 0, 0}, {0.8f, 20, 0, 0}}),
                  EulerCurve("Body/ArmR", {{0, -20, 0, 0}, {0.4f, 20, 0, 0}, {0.8f, -20, 0, 0}})}))
                .dump(1) +
            "\n");
    // Holding out the right hand, palm up, then lowering it.
    out.Write(
        ClipPath("ShowHand"),
        Clip(2.0f, false,
             Json::array(
                 {EulerCurve("Body/ArmR",
                             {{0, 0, 0, 0}, {0.5f, -80, 0, 0}, {1.5f, -80, 0, 0}, {2, 0, 0, 0}}),
                  EulerCurve("Body/Head",
                             {{0, 0, 0, 0}, {0.5f, 8, 0, 0}, {1.5f, 8, 0, 0}, {2, 0, 0, 0}})}))
                .dump(1) +
            "\n");
    // The smile is played by the head alone, which tips back a little and rolls to one side and
    // then the other. Starting and ending at zero lets it meet the first key of Idle.
    out.Write(ClipPath("Smile"),
              Clip(1.5f, false,
                   Json::array({EulerCurve(
                       "Body/Head",
                       {{0, 0, 0, 0}, {0.4f, -6, 0, 8}, {1.1f, -6, 0, -8}, {1.5f, 0, 0, 0}})}))
                      .dump(1) +
                  "\n");
    // Both hands meet in front three times.
    std::vector<std::vector<float>> left, right;
    // Seven keys, 0.25 s apart, fill the 1.5 s clip. The first and last are the resting pose;
    // between them odd keys bring the hands together (26 degrees) and even ones part them (26 - 18
    // = 8). The hands therefore meet at 0.25, 0.75 and 1.25 s. The right arm takes the opposite
    // sign about z, since inwards is the other way for it.
    for (int i = 0; i <= 6; ++i) {
        const float t = 0.25f * float(i);
        const float open = (i % 2 == 0) ? 1.0f : 0.0f;
        const float lift = (i == 0 || i == 6) ? 0.0f : -70.0f;
        const float inwards = (i == 0 || i == 6) ? 0.0f : 26 - 18 * open;
        left.push_back({t, lift, 0, inwards});
        right.push_back({t, lift, 0, -inwards});
    }
    out.Write(ClipPath("Clap"),
              Clip(1.5f, false,
                   Json::array({EulerCurve("Body/ArmL", left), EulerCurve("Body/ArmR", right)}))
                      .dump(1) +
                  "\n");

    Json c;
    c["parameters"] = Json::array({{{"name", "walk"}, {"type", "bool"}},
                                   {{"name", "showHand"}, {"type", "trigger"}},
                                   {{"name", "smile"}, {"type", "trigger"}},
                                   {{"name", "clap"}, {"type", "trigger"}}});
    Json layer;
    layer["name"] = "Base Layer";
    layer["defaultState"] = "Idle";
    Json states = Json::array();
    // A state's name is also its clip's name, so a new state needs a clip written under the same
    // name.
    for (const char* s : {"Idle", "Walk", "ShowHand", "Smile", "Clap"})
        states.push_back({{"name", s}, {"clip", ClipPath(s)}});
    layer["states"] = std::move(states);
    auto when = [](const char* parameter, const char* mode) {
        return Json::array({{{"parameter", parameter}, {"mode", mode}}});
    };
    // The gestures can start from any state, each on its own trigger. Walking is a bool tested
    // both ways, so it lasts as long as the flag is set. The parameter names must match those
    // declared above.
    Json transitions = Json::array({
        {{"from", "Any"}, {"to", "ShowHand"}, {"conditions", when("showHand", "if")}},
        {{"from", "Any"}, {"to", "Smile"}, {"conditions", when("smile", "if")}},
        {{"from", "Any"}, {"to", "Clap"}, {"conditions", when("clap", "if")}},
        {{"from", "Idle"}, {"to", "Walk"}, {"conditions", when("walk", "if")}},
        {{"from", "Walk"}, {"to", "Idle"}, {"conditions", when("walk", "ifNot")}},
    });
    // A gesture returns to Idle when its clip has played through, with no condition. If walk is
    // still set by then, the Idle to Walk transition leads on from there.
    for (const char* s : {"ShowHand", "Smile", "Clap"})
        transitions.push_back(
            {{"from", s}, {"to", "Idle"}, {"hasExitTime", true}, {"exitTime", 1}});
    layer["transitions"] = std::move(transitions);
    c["layers"] = Json::array({layer});
    out.Write("Animations/Character/Character_1.controller.json", c.dump(1) + "\n");
    std::printf("contentgen: lobby customer, %d triangles\n", triangles);
}

}  // namespace contentgen
