// Small objects of the nail scene: the tweezers of the guided decoration step
// ("Prefab/Object/NieZi.prefab", tips pointing down with the decoration between them) and the
// display nail of a saved finger ("Prefab/Object/NailData.prefab", a surface whose material
// shows the finger's image).
#include "tools/contentgen/ContentGen.h"
#include "tools/contentgen/HandGeometry.h"

namespace contentgen {

namespace {

// A thin bar from y 0 down to -length, slightly flattened.
MeshBuilder Bar(float length, float width, float depth) {
    MeshBuilder m;
    m.Tube({-length, -length * 0.1f, 0.0f}, {0.55f, 1.0f, 1.0f}, width / 2, depth / 2, 6, {0, 0, 0},
           true, true);
    return m;
}

}  // namespace

void GenerateHandProps(Output& out) {
    out.Write("Models/Tweezers/Arm.mesh.json", Bar(0.9f, 0.05f, 0.02f).ToJson("TweezersArm"));
    MeshBuilder hinge;
    hinge.Tube({-0.04f, 0.04f}, {1.0f, 1.0f}, 0.06f, 0.02f, 8, {0, 0, 0}, true, true);
    out.Write("Models/Tweezers/Hinge.mesh.json", hinge.ToJson("TweezersHinge"));
    Json steel;
    steel["shader"] = "Standard";
    steel["color"] = ColorFromHex("#C9CED6");
    out.Write("Materials/Tweezers/Steel.mat", steel.dump(1) + "\n");

    // The tweezers hang in front of the hand (negative z) with their tip at the object's origin,
    // so dragging them puts the tip under the finger.
    Node root{"NieZi"};
    Node& body = root.Child(Node{"Body", {0, 0.9f, -0.05f}});
    body.Child(Node{"Hinge"})
        .WithMesh("Models/Tweezers/Hinge.mesh.json", "Materials/Tweezers/Steel.mat");
    for (int side : {-1, 1})
        body.Child(Node{side < 0 ? "ArmL" : "ArmR",
                        {side * 0.03f, 0, 0},
                        Quaternion::Euler(0, 0, side * 2.2f)})
            .WithMesh("Models/Tweezers/Arm.mesh.json", "Materials/Tweezers/Steel.mat");
    root.Child(Node{"DecorationCenter", {0, 0, -0.05f}})
        .Child(Node{"Decal"})
        .With("SpriteRenderer", {{"sortingOrder", 10}});
    root.With("NieZiProxy",
              {{"DecorationCenter", "DecorationCenter"},
               {"Decal", {{"path", "DecorationCenter/Decal"}, {"component", "SpriteRenderer"}}}});
    Json tweezers;
    tweezers["root"] = root.ToJson();
    out.Write("Prefab/Object/NieZi.prefab", tweezers.dump(1) + "\n");

    // The saved-finger display: the game gives the surface the finger's plate mesh.
    Json shown;
    shown["shader"] = "Standard";
    shown["color"] = Json::array({1, 1, 1, 1});
    out.Write("Materials/Nail/NailData.mat", shown.dump(1) + "\n");
    Node nail{"NailData"};
    nail.Child(Node{"BaseMap"})
        .With("MeshFilter")
        .With("MeshRenderer", {{"sharedMaterials", Json::array({"Materials/Nail/NailData.mat"})}});
    nail.With("NailDataProxy",
              {{"BaseMap", {{"path", "BaseMap"}, {"component", "MeshRenderer"}}}, {"size", 1024}});
    Json data;
    data["root"] = nail.ToJson();
    out.Write("Prefab/Object/NailData.prefab", data.dump(1) + "\n");
}

}  // namespace contentgen
