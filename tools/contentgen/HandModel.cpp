// The 3-D hand of the nail scene and everything placed on it: a low-poly left hand seen from
// its back (fingers up along +y, nails facing -z, towards the camera), skin materials in the
// catalogue's skin colours, each finger's bone with its two bare nails, the nail-plate mesh of
// every catalogue shape with its per-finger plate template, the hand's animator controller and
// clips, and a stage with the camera, a light and every pose anchor of the hand's controller.
#include <array>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <sstream>

#include "tools/contentgen/ContentGen.h"
#include "tools/contentgen/HandGeometry.h"

namespace contentgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// One finger: where its root joint sits on the palm, how it is turned there, its width and its
// three segment lengths (root to tip).
struct Finger {
    int number;  // 0 little finger .. 4 thumb
    const char* name;
    Vector3 root;
    Vector3 rootEuler;
    float width;
    std::array<float, 3> lengths;
    std::array<float, 3> curl;  // degrees per joint in the relaxed rest pose
};

// Fingers spread a little; the thumb leaves the palm's lower right side pointing up and out.
const std::array<Finger, 5> kFingers = {{
    {0, "Little", {-0.34f, 0.5f, 0}, {0, 0, 9}, 0.17f, {0.27f, 0.19f, 0.18f}, {28, 34, 22}},
    {1, "Ring", {-0.12f, 0.55f, 0}, {0, 0, 3}, 0.2f, {0.35f, 0.25f, 0.21f}, {25, 32, 20}},
    {2, "Middle", {0.1f, 0.57f, 0}, {0, 0, -1}, 0.21f, {0.38f, 0.27f, 0.23f}, {22, 30, 20}},
    {3, "Index", {0.32f, 0.53f, 0}, {0, 0, -6}, 0.2f, {0.35f, 0.25f, 0.21f}, {20, 28, 18}},
    {4, "Thumb", {0.44f, -0.2f, 0.02f}, {0, -8, -30}, 0.23f, {0.3f, 0.28f, 0.24f}, {10, 18, 14}},
}};

constexpr float kReferenceWidth = 0.21f;  // the finger the nail meshes are made for
constexpr float kNailWidth = 0.17f;
constexpr float kNailBase = -0.07f;  // where the nail starts along the bone's y
constexpr float kPlateLength = 0.4f;
constexpr float kUntrimmedLength = 0.31f;
constexpr float kTrimmedLength = 0.19f;
constexpr float kNailCurve = 0.03f;  // how far the nail's sides bend down into the finger

float Depth(const Finger& f) {
    return f.width * 0.42f;
}
float BoneY(const Finger& f) {
    return f.lengths[2] * 0.36f;
}
float NailScale(const Finger& f) {
    return f.width / kReferenceWidth;
}

// ---------------------------------------------------------------- nail outlines

// Half-width of a nail shape at v (0 at the cuticle, 1 at the free edge), as a fraction of the
// nail's width.
float HalfWidth(int shape, float v) {
    auto arc = [](float s) { return std::sqrt(std::max(0.0f, 1.0f - s * s)); };
    switch (shape) {
        case 2:  // square, small rounded corners
            return v < 0.9f ? 0.5f : 0.4f + 0.1f * arc((v - 0.9f) / 0.1f);
        case 3:  // almond
            return v < 0.35f ? 0.5f : 0.5f * std::pow(arc((v - 0.35f) / 0.65f), 1.4f);
        case 4:  // stiletto
            return v < 0.3f ? 0.5f : 0.5f * std::pow(1.0f - (v - 0.3f) / 0.7f, 1.2f);
        case 5:  // oval
            return v < 0.45f ? 0.5f * arc((0.45f - v) / 0.8f) : 0.5f * arc((v - 0.45f) / 0.55f);
        default:  // 1: round
            return v < 0.6f ? 0.5f : 0.5f * arc((v - 0.6f) / 0.4f);
    }
}

// The outline of nail shape 1..5 in texture space (u across, v along), counter-clockwise: the
// cuticle's shallow arc, up the right side, down the left side.
std::vector<Vector2> Outline(int shape) {
    std::vector<Vector2> pts;
    const int baseSteps = 6, sideSteps = 12;
    auto base = [](float u) { return 0.06f * (2 * u - 1) * (2 * u - 1); };
    for (int i = 0; i < baseSteps; ++i) {
        const float u = float(i) / baseSteps;
        pts.push_back({u, base(u)});
    }
    const float v0 = base(1.0f);
    std::vector<Vector2> right;
    for (int i = 0; i <= sideSteps; ++i) {
        const float v = v0 + (1.0f - v0) * float(i) / sideSteps;
        right.push_back({0.5f + HalfWidth(shape, v), v});
    }
    for (const Vector2& p : right) pts.push_back(p);
    auto same = [](Vector2 a, Vector2 b) {
        return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f;
    };
    for (auto it = right.rbegin(); it != right.rend(); ++it) {
        const Vector2 mirrored{1.0f - it->x, it->y};
        // A pointed tip is one vertex, and the side ends where the cuticle began.
        if (same(mirrored, pts.back()) || same(mirrored, pts.front())) continue;
        pts.push_back(mirrored);
    }
    return pts;
}

// A slightly curved nail plate: the outline filled by rings shrinking towards its centre, a top
// facing -z, a bottom and a rim. UVs are the outline's own coordinates, so 0..1 span the nail.
MeshBuilder NailMesh(int shape, float length, float thickness, float zBase) {
    const std::vector<Vector2> outline = Outline(shape);
    Vector2 centre{0, 0};
    for (const Vector2& p : outline) centre = centre + p;
    centre = centre * (1.0f / float(outline.size()));
    auto place = [&](Vector2 uv, float dz) {
        const float x = (uv.x - 0.5f) * kNailWidth;
        const float s = 2 * x / kNailWidth;
        return Vector3{x, kNailBase + uv.y * length, zBase + kNailCurve * s * s + dz};
    };
    auto slope = [&](Vector2 uv) { return kNailCurve * 8 * (uv.x - 0.5f) / kNailWidth; };

    MeshBuilder m;
    const int rings = 3;
    for (int side = 0; side < 2; ++side) {
        const float dz = side == 0 ? 0.0f : thickness;
        const float facing = side == 0 ? -1.0f : 1.0f;
        std::vector<std::vector<int>> ringIds;
        for (int r = 0; r < rings; ++r) {
            const float t = 1.0f - float(r) / rings;
            std::vector<int> ids;
            for (const Vector2& p : outline) {
                const Vector2 uv = centre + (p - centre) * t;
                ids.push_back(m.Add(place(uv, dz), Vector3{-facing * slope(uv), 0, facing}, uv));
            }
            ringIds.push_back(std::move(ids));
        }
        const int mid = m.Add(place(centre, dz), Vector3{0, 0, facing}, centre);
        const Vector3 out{0, 0, facing};
        const size_t n = outline.size();
        for (int r = 0; r + 1 < rings; ++r)
            for (size_t i = 0; i < n; ++i) {
                const size_t j = (i + 1) % n;
                m.Tri(ringIds[size_t(r)][i], ringIds[size_t(r)][j], ringIds[size_t(r + 1)][j], out);
                m.Tri(ringIds[size_t(r)][i], ringIds[size_t(r + 1)][j], ringIds[size_t(r + 1)][i],
                      out);
            }
        for (size_t i = 0; i < n; ++i)
            m.Tri(mid, ringIds[size_t(rings - 1)][i], ringIds[size_t(rings - 1)][(i + 1) % n], out);
    }
    // The rim.
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % n];
        const Vector2 d = b - a;
        const Vector3 out{d.y, -d.x, 0};
        const int a0 = m.Add(place(a, 0), out, a), b0 = m.Add(place(b, 0), out, b);
        const int a1 = m.Add(place(a, thickness), out, a), b1 = m.Add(place(b, thickness), out, b);
        m.Tri(a0, b0, b1, out);
        m.Tri(a0, b1, a1, out);
    }
    return m;
}

// ---------------------------------------------------------------- the hand

const char* kSkinMaterial = "Materials/Hand/Skin.mat";
const char* kNailMaterial = "Other/NakedNail.mat";
const char* kPlateMaterial = "Materials/Nail/Plate.mat";
const char* kUntrimmedMesh = "Other/luojiadanmian.mesh.json";
const char* kTrimmedMesh = "Other/LuoJiaXiuJian/luojiaxiujian.mesh.json";

std::string SegmentMesh(const Finger& f, int k) {
    return "Models/Hand/" + std::string(f.name) + std::to_string(k + 1) + ".mesh.json";
}

void WriteMeshes(Output& out, int& triangles) {
    auto write = [&](const std::string& path, const MeshBuilder& m, const std::string& name) {
        triangles += m.triangleCount();
        out.Write(path, m.ToJson(name));
    };
    {
        // The palm: a rounded slab, a little narrower at the wrist.
        MeshBuilder palm;
        palm.Tube({-0.55f, -0.2f, 0.25f, 0.5f, 0.58f}, {0.84f, 0.95f, 1.0f, 0.96f, 0.86f}, 0.52f,
                  0.16f, 12, {0, 0, 0}, true, true);
        write("Models/Hand/Palm.mesh.json", palm, "Palm");
        MeshBuilder arm;
        arm.Tube({-1.9f, -1.1f, -0.5f}, {0.9f, 0.92f, 0.82f}, 0.42f, 0.17f, 12, {0, 0, 0}, true,
                 false);
        write("Models/Hand/Arm.mesh.json", arm, "Arm");
    }
    for (const Finger& f : kFingers) {
        const float rx = f.width / 2, rz = Depth(f);
        for (int k = 0; k < 3; ++k) {
            MeshBuilder seg;
            const float len = f.lengths[size_t(k)];
            if (k < 2) {
                // Overlaps the next segment a little so bent joints show no gap.
                seg.Tube({-0.03f, len * 0.5f, len + 0.03f}, {0.98f, 1.0f, 0.97f}, rx, rz, 8);
            } else {
                seg.Tube({-0.03f, len * 0.6f, len, len + rx * 0.45f, len + rx * 0.7f},
                         {0.97f, 1.0f, 0.93f, 0.62f, 0.01f}, rx, rz, 8);
            }
            write(SegmentMesh(f, k), seg, std::string(f.name) + std::to_string(k + 1));
        }
    }
    write(kUntrimmedMesh, NailMesh(1, kUntrimmedLength, 0.006f, 0.0f), "luojiadanmian");
    write(kTrimmedMesh, NailMesh(1, kTrimmedLength, 0.006f, 0.0f), "luojiaxiujian");
    for (int shape = 1; shape <= 5; ++shape) {
        const std::string name = "jiapian00" + std::to_string(shape);
        write("Models/NailPlate/" + name + ".mesh.json",
              NailMesh(shape, kPlateLength, 0.008f, -0.006f), name);
    }
}

// A pose relative to the hand's root.
struct Pose {
    Vector3 position;
    Quaternion rotation;
};

Pose Then(const Pose& parent, Vector3 localPosition, Quaternion localRotation) {
    return {parent.position + parent.rotation * localPosition, parent.rotation * localRotation};
}

// The joints of a finger in the open hand (the template's pose): root, middle, tip, then the bone.
Pose BonePose(const Finger& f) {
    Pose p = Then({{0, 0, 0}, Quaternion::identity}, f.root, Quaternion::Euler(f.rootEuler));
    p = Then(p, {0, f.lengths[0], 0}, Quaternion::identity);
    p = Then(p, {0, f.lengths[1], 0}, Quaternion::identity);
    return Then(p, {0, BoneY(f), -Depth(f) - 0.004f}, Quaternion::identity);
}

Node FingerNode(const Finger& f) {
    Node root{f.name, f.root, Quaternion::Euler(f.rootEuler)};
    root.Child(Node{std::string(f.name) + "1"}).WithMesh(SegmentMesh(f, 0), kSkinMaterial);
    Node& mid = root.Child(Node{std::string(f.name) + "Mid", {0, f.lengths[0], 0}});
    mid.Child(Node{std::string(f.name) + "2"}).WithMesh(SegmentMesh(f, 1), kSkinMaterial);
    Node& tip = mid.Child(Node{std::string(f.name) + "Tip", {0, f.lengths[1], 0}});
    tip.Child(Node{std::string(f.name) + "3"}).WithMesh(SegmentMesh(f, 2), kSkinMaterial);
    // The bone: child 0 the nail to be cut and filed, child 1 the trimmed bare nail.
    Node& bone =
        tip.Child(Node{"FingerBone" + std::to_string(f.number), {0, BoneY(f), -Depth(f) - 0.004f}});
    const float s = NailScale(f);
    Node untrimmed{"luojiadanmian"};
    untrimmed.scale = {s, s, s};
    untrimmed.WithMesh(kUntrimmedMesh, kNailMaterial, true);
    bone.Child(std::move(untrimmed));
    Node trimmed{"luojiaxiujian"};
    trimmed.scale = {s, s, s};
    trimmed.active = false;
    trimmed.WithMesh(kTrimmedMesh, kNailMaterial, true);
    bone.Child(std::move(trimmed));
    return root;
}

std::string FingerPath(const Finger& f, int joint) {
    std::string p = std::string("Rig/") + f.name;
    if (joint >= 1) p += std::string("/") + f.name + "Mid";
    if (joint >= 2) p += std::string("/") + f.name + "Tip";
    return p;
}

Node HandNode() {
    Node hand{"Hand"};
    hand.With("Animator", {{"controller", "Animations/Hand/Hand.controller.json"}});
    Node& rig = hand.Child(Node{"Rig"});
    rig.Child(Node{"Palm"}).WithMesh("Models/Hand/Palm.mesh.json", kSkinMaterial);
    rig.Child(Node{"Arm"}).WithMesh("Models/Hand/Arm.mesh.json", kSkinMaterial);
    // Thumb first, then index to little finger, as the hand is read from the thumb.
    for (int n = 4; n >= 0; --n) rig.Child(FingerNode(kFingers[size_t(n)]));
    return hand;
}

// ---------------------------------------------------------------- animation

// Joint angles of the open hand (the template's) plus `amount` of each finger's rest curl.
Json CurlCurves(const std::vector<std::pair<float, float>>& timeAndAmount) {
    Json curves = Json::array();
    for (const Finger& f : kFingers)
        for (int j = 0; j < 3; ++j) {
            std::vector<std::vector<float>> keys;
            for (auto [t, amount] : timeAndAmount) {
                const Vector3 base = j == 0 ? f.rootEuler : Vector3{0, 0, 0};
                keys.push_back({t, base.x + amount * f.curl[size_t(j)], base.y, base.z});
            }
            curves.push_back(EulerCurve(FingerPath(f, j), keys));
        }
    return curves;
}

void WriteAnimation(Output& out) {
    // OpenHand runs from the open hand (0) to the relaxed rest (its end); the game plays it
    // backwards at a tenth of its speed to open the hand in 1.5 s.
    Json open;
    open["length"] = 0.15;
    open["loop"] = false;
    open["curves"] = CurlCurves({{0.0f, 0.0f}, {0.15f, 1.0f}});
    out.Write("Animations/Hand/OpenHand.anim.json", open.dump(1) + "\n");

    // FingerDone: a small proud turn of the wrist with the fingers easing in, from the open hand.
    Json done;
    done["length"] = 0.25;
    done["loop"] = false;
    Json curves = CurlCurves({{0.0f, 0.0f}, {0.25f, 0.35f}});
    curves.push_back(EulerCurve("Rig", {{0, 0, 0, 0}, {0.12f, 0, 0, -8}, {0.25f, 0, 6, 5}}));
    done["curves"] = std::move(curves);
    out.Write("Animations/Hand/FingerDone.anim.json", done.dump(1) + "\n");

    Json c;
    c["parameters"] = Json::array({
        {{"name", "OpenHandSpeed"}, {"type", "float"}, {"default", 1}},
        {{"name", "FingerDoneSpeed"}, {"type", "float"}, {"default", 1}},
        {{"name", "PlayOpenHand"}, {"type", "bool"}},
        {{"name", "PlayFingerDone"}, {"type", "bool"}},
    });
    Json layer;
    layer["name"] = "Base Layer";
    layer["defaultState"] = "OpenHand";
    layer["states"] = Json::array({
        {{"name", "OpenHand"},
         {"clip", "Animations/Hand/OpenHand.anim.json"},
         {"speedParameter", "OpenHandSpeed"}},
        {{"name", "FingerDone"},
         {"clip", "Animations/Hand/FingerDone.anim.json"},
         {"speedParameter", "FingerDoneSpeed"}},
    });
    // Played forwards only: the backwards return stays in FingerDone until it is played again.
    layer["transitions"] = Json::array({
        {{"from", "OpenHand"},
         {"to", "FingerDone"},
         {"conditions",
          Json::array(
              {{{"parameter", "PlayFingerDone"}, {"mode", "if"}},
               {{"parameter", "FingerDoneSpeed"}, {"mode", "greater"}, {"threshold", 0}}})}},
    });
    c["layers"] = Json::array({layer});
    out.Write("Animations/Hand/Hand.controller.json", c.dump(1) + "\n");
}

// ---------------------------------------------------------------- materials

// The catalogue's skin colours, read from the hand-written content; the first one is the
// hand's default skin.
std::vector<std::pair<std::string, std::string>> SkinColors() {
    std::vector<std::pair<std::string, std::string>> skins;
    std::ifstream in(std::string(LQ_CONTENT_DIR) + "/LocalData/Data.json");
    const Json doc = Json::parse(in, nullptr, false);
    if (!doc.is_discarded() && doc.contains("SkinColors") && doc["SkinColors"].is_array())
        for (const Json& s : doc["SkinColors"])
            if (s.is_object() && s.value("Name", "").size() && s.contains("ColorValue"))
                skins.emplace_back(s.value("Name", ""), s.value("ColorValue", "#F6D7C3"));
    if (skins.empty()) {
        std::fprintf(stderr, "contentgen: no skin colours in the catalogue; using one default\n");
        skins.emplace_back("skin01", "#F6D7C3");
    }
    return skins;
}

std::string Material(const std::string& shader, const Json& color) {
    Json m;
    m["shader"] = shader;
    m["color"] = color;
    return m.dump(1) + "\n";
}

void WriteMaterials(Output& out) {
    const auto skins = SkinColors();
    out.Write(kSkinMaterial, Material("Standard", ColorFromHex(skins.front().second)));
    for (const auto& [name, hex] : skins)
        out.Write("Materials/Hand/" + name + ".mat", Material("Standard", ColorFromHex(hex)));
    out.Write(kNailMaterial, Material("Standard", ColorFromHex("#EFA3AC")));
    out.Write(kPlateMaterial, Material("Standard", ColorFromHex("#FBF3EF")));
}

// ---------------------------------------------------------------- templates

std::string Template(const Node& root) {
    Json j;
    j["root"] = root.ToJson();
    return j.dump(1) + "\n";
}

// One set per shape: child k is finger k's plate, placed where that finger's bone is in the open
// hand, so a plate moved under its bone keeping its world place sits on the nail.
void WritePlateTemplates(Output& out) {
    for (int shape = 1; shape <= 5; ++shape) {
        const std::string name = "jiapian00" + std::to_string(shape);
        Node set{name};
        for (const Finger& f : kFingers) {
            const Pose bone = BonePose(f);
            // The name ends with the plate number: the stickers and decorations read their
            // placement points from it.
            Node plate{"finger" + std::to_string(f.number) + "_" + name, bone.position,
                       bone.rotation};
            const float s = NailScale(f);
            plate.scale = {s, s, s};
            plate.WithMesh("Models/NailPlate/" + name + ".mesh.json", kPlateMaterial, true);
            // Layer 13 is the nail surface that stickers and decorations may cover.
            plate.layer = 13;
            set.Child(std::move(plate));
        }
        out.Write("Other/Prefabs/jiapian/" + name + ".prefab", Template(set));
    }
}

// The anchor that brings finger `f`'s nail to `target` in world space, turned by `tilt`
// degrees about x (towards the camera) and scaled by `scale`, with the hand's root at the
// returned place.
Node AnchorFor(const std::string& name, const Finger& f, Vector3 target, float tilt, float scale) {
    const Pose bone = BonePose(f);
    const Quaternion want = Quaternion::Euler(tilt, 0, 0);
    const Quaternion rotation = want * Quaternion::Inverse(bone.rotation);
    const Vector3 position = target - rotation * (bone.position * scale);
    Node n{name, position, rotation};
    n.scale = {scale, scale, scale};
    return n;
}

// The stage is laid out as if its camera looked along +z from z -6, then turned as a whole so
// the camera looks straight down: the close-up nails lie flat facing up (+y) at the world
// origin, their length along world +z (up on the screen), 2.4 units below the camera. The tools
// are made for this: their tips sit at y 0, they drag at a fixed height over the nail, project
// onto its plane vertically, cast rays straight down onto it and file along world +z. A 30 degree
// view at 2.4 units shows about 1.29 units of height, so a plate (about 0.17 x 0.34) fills a
// quarter of the screen's height.
const Quaternion kStageTurn = Quaternion::Euler(90, 0, 0);
constexpr float kLargeScale = 4.0f;
const Vector3 kStageShift{0, -3.6f, 0};

void Turn(Node& n) {
    n.position = kStageTurn * n.position + kStageShift;
    n.rotation = kStageTurn * n.rotation;
}

void WriteStage(Output& out) {
    // Each finger's poses bring its nail to the middle of the screen; the rest pose shows the
    // whole hand.
    Node stage{"HandStage"};
    Node& cam = stage.Child(Node{"Main Camera", {0, 0, -6}});
    cam.tag = "MainCamera";
    cam.With("Camera", {{"fieldOfView", 30},
                        {"nearClipPlane", 0.1},
                        {"farClipPlane", 50},
                        {"clearFlags", 2},
                        {"backgroundColor", ColorFromHex("#FBE3E8")}});
    cam.With("CameraAdjust");
    cam.With("CameraControl");
    Turn(cam);
    Turn(stage.Child(Node{"Directional Light", {0, 3, -4}, Quaternion::Euler(35, 15, 0)})
             .With("Light", {{"intensity", 0.8}}));
    const Vector3 restPlace{-0.1f, -0.7f, 1.2f};
    Node& hand = stage.Child(HandNode());
    hand.position = restPlace;  // on its rest anchor
    Turn(hand);

    Node& anchors = stage.Child(Node{"Anchors"});
    anchors.Child(Node{"modelInitTransform", restPlace});
    anchors.Child(
        Node{"modelFingerFinishTransform", {0.0f, -0.55f, 0.7f}, Quaternion::Euler(-8, 0, 4)});
    const char* close[] = {"modelLitteFingerTransform", "modelRingFingerTransform",
                           "modelMiddleFingerTransform", "modelIndexFingerTransform",
                           "modelThumbFingerTransform"};
    const char* fix[] = {"modelFixLitterFingerTransform", "modelFixRingFingerTransform",
                         "modelFixMiddleFingerTransform", "modelFixIndexFingerTransform",
                         "modelFixThumbFingerTransform"};
    const char* large[] = {"modelLitteFingerTransformLarge", "modelRingFingerTransformLarge",
                           "modelMiddleFingerTransformLarge", "modelIndexFingerTransformLarge",
                           "modelThumbFingerTransformLarge"};
    const char* finish[] = {"modelLittleFingerFinish2Position", "modelRingFingerFinish2Position",
                            "modelMiddleFingerFinish2Position", "modelIndexFingerFinish2Position",
                            "modelThumbFinish2Position"};
    for (const Finger& f : kFingers) {
        const size_t i = size_t(f.number);
        // Targets are for the bone, at the cuticle: the nail's middle comes to the centre.
        anchors.Child(AnchorFor(close[i], f, {0, -0.07f, -3.6f}, 0, 1));
        anchors.Child(AnchorFor(fix[i], f, {0, -0.02f, -3.7f}, -15, 1));
        // The enlarged pose for fine work is the hand at kLargeScale, farther off so the nail
        // fills half the screen's height: the graffiti stamps (0.2 at width 1) are then a
        // fraction of the nail rather than all of it.
        anchors.Child(AnchorFor(large[i], f, {0, -0.15f * kLargeScale, 0.6f}, 0, kLargeScale));
        anchors.Child(AnchorFor(finish[i], f, {0, 0.1f, -2.2f}, -10, 1));
    }
    for (Node& a : anchors.children) Turn(a);

    Json fields;
    fields["modelObject"] = "Hand";
    for (const Node& a : anchors.children) fields[a.name] = "Anchors/" + a.name;
    stage.Child(Node{"ModelController"}).With("ModelController", fields);
    out.Write("Prefab/Model/HandStage.prefab", Template(stage));
    out.Write("Prefab/Model/Hand.prefab", Template(HandNode()));
}

}  // namespace

std::vector<Vector2> NailPlateOutline(int shape) {
    return Outline(shape < 1 || shape > 5 ? 1 : shape);
}

void GenerateHand(Output& out) {
    int triangles = 0;
    WriteMeshes(out, triangles);
    WriteAnimation(out);
    WriteMaterials(out);
    WritePlateTemplates(out);
    WriteStage(out);
    std::printf("contentgen: hand and nail plates, %d triangles\n", triangles);
}

}  // namespace contentgen
