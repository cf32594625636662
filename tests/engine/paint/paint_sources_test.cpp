// Hit sources, hit-point relays, skinned poses, material cloning and template registration.
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/HitNearby.h"
#include "engine/paint/HitScreen.h"
#include "engine/paint/MaterialCloner.h"
#include "engine/paint/PaintDecal.h"
#include "engine/paint/PaintSphere.h"
#include "engine/paint/PaintStamp.h"
#include "engine/paint/PaintTypes.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "paint_test_support.h"

namespace painttest {
namespace {

// Records every hit point it receives.
class Recorder : public Behaviour, public IHitPoint {
public:
    struct Hit {
        bool preview;
        float pressure;
        Vector3 position;
        Quaternion rotation;
    };
    std::vector<Hit> hits;
    // Only the values the tests compare are stored. The two unnamed ints are dropped, and hits are
    // kept in arrival order, so tests can index them by stamp.
    void HandleHitPoint(bool preview, int, float pressure, int, Vector3 position,
                        Quaternion rotation) override {
        hits.push_back({preview, pressure, position, rotation});
    }
};

// Drives one HitScreen by hand through Step, passing each frame's touches as an id and a pixel
// position. The calls depend on their order: the source carries a touch's last position and its
// unused distance over to the next call, so moving or removing one step shifts the counts after
// it.
TEST_F(PaintTest, HitScreenStampsAlongThePathAtTheInterval) {
    // 2 x 2 quad seen by an orthographic camera: 100 x 100 pixels over the quad.
    PaintableTexture* pt = Layer(Quad(2, 2), 64, 64);
    pt->gameObject()->AddComponent<MeshCollider>()->SetSharedMesh(Quad(2, 2));
    GameObject* camGo = GameObject::Create("Camera");
    camGo->transform()->SetPosition({0, 0, -10});
    Camera* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    // Half the view height in world units, so 100 pixels span 2 units and a pixel is 0.02 wide.
    // Pixel x lies at -1 + 0.02 * x, which puts pixel 20 at -0.6 as checked below.
    cam->orthographicSize = 1;
    // A square target of fixed size sets the pixel scale and the aspect ratio, so the expected
    // positions depend on no window.
    cam->targetTexture = std::make_shared<RenderTexture>(100, 100, 24);

    GameObject* painter = GameObject::Create("Painter");
    auto* source = painter->AddComponent<HitScreen>();
    auto* rec = painter->AddComponent<Recorder>();
    source->camera = cam;
    source->interval = 10;
    EXPECT_EQ(source->Step({{1, {20, 50}}}), 1);  // touch lands: one stamp there
    ASSERT_EQ(rec->hits.size(), 1u);
    EXPECT_NEAR(rec->hits[0].position.x, -0.6f, 1e-3f);
    EXPECT_NEAR(rec->hits[0].position.y, 0.0f, 1e-3f);
    // Forward points into the surface (+z here).
    EXPECT_NEAR((rec->hits[0].rotation * Vector3::forward).z, 1.0f, 1e-3f);
    EXPECT_EQ(source->Step({{1, {55, 50}}}), 3);  // 35 px: stamps at 30, 40, 50
    ASSERT_EQ(rec->hits.size(), 4u);
    // The last of the three new stamps, at pixel 50: -1 + 0.02 * 50 = 0.
    EXPECT_NEAR(rec->hits[3].position.x, 0.0f, 1e-3f);
    EXPECT_EQ(source->Step({{1, {62, 50}}}), 1);  // 5 px left over + 7: one at 60
    EXPECT_NEAR(rec->hits[4].position.x, 0.2f, 1e-3f);
    EXPECT_EQ(source->Step({}), 0);  // lifted
    // A new id begins a new path, so it stamps at once where it lands and is not joined to the
    // lifted touch at pixel 62.
    EXPECT_EQ(source->Step({{2, {99.5f, 99.5f}}}), 1);
    // The next stamp is due 10 px along the diagonal, near pixel (106.6, 106.6), past the quad's
    // edge at 100. The return value therefore counts stamps that met a surface, not places tried.
    EXPECT_EQ(source->Step({{2, {500, 500}}}), 0);  // off the quad: no hits

    // With a sphere on the painter the hits paint the layer.
    auto* sphere = painter->AddComponent<PaintSphere>();
    sphere->radius = 0.2f;
    sphere->color = Color::red;
    source->Step({{3, {50, 50}}});
    EXPECT_TRUE(pt->painted());
}

// Steps the frame loop by hand: RunStarts once, then one Update per frame. While pressing is set,
// each Update sends one hit from the object's own position, with no ray and no spacing between
// hits.
TEST_F(PaintTest, HitNearbyPaintsAtItsPlaceEachFrameWhilePressing) {
    PaintableTexture* pt = Layer(Quad(2, 2), 32, 32);
    GameObject* brush = GameObject::Create("Brush");
    // This point lies on the quad, so the unpainted layer at the end shows that the hit alone
    // changes nothing without a paint component to receive it.
    brush->transform()->SetPosition({0.5f, 0.5f, 0});
    auto* hit = brush->AddComponent<HitNearby>();
    auto* rec = brush->AddComponent<Recorder>();
    hit->pressing = false;
    Lifecycle::RunStarts();
    Lifecycle::Update();
    EXPECT_TRUE(rec->hits.empty());
    hit->pressing = true;
    hit->pressure = 0.5f;
    Lifecycle::Update();
    Lifecycle::Update();
    ASSERT_EQ(rec->hits.size(), 2u);
    EXPECT_EQ(rec->hits[0].pressure, 0.5f);
    EXPECT_TRUE(rec->hits[0].position == (Vector3{0.5f, 0.5f, 0}));
    // Pressing stays true here, so the unchanged count of 2 comes from the inactive object alone.
    brush->SetActive(false);
    Lifecycle::Update();
    EXPECT_EQ(rec->hits.size(), 2u);
    EXPECT_FALSE(pt->painted());  // a recorder paints nothing

    // Preview hits change no layer.
    auto* sphere = GameObject::Create("S")->AddComponent<PaintSphere>();
    // The first argument is the preview flag. The same centre is sent below with the flag off and
    // does paint, so position and radius can't be why this call leaves the layer alone.
    sphere->HandleHitPoint(true, 0, 1, 0, {0, 0, 0}, Quaternion::identity);
    EXPECT_FALSE(pt->painted());
    sphere->SetEnabled(false);
    // Send returns how many receivers took the hit. A disabled component is passed over, giving 0,
    // and the same call gives 1 once it is enabled again.
    EXPECT_EQ(IHitPoint::Send(sphere->gameObject(), false, 0, 1, 0, {0, 0, 0}, {}), 0);
    sphere->SetEnabled(true);
    EXPECT_EQ(IHitPoint::Send(sphere->gameObject(), false, 0, 1, 0, {0, 0, 0}, {}), 1);
    EXPECT_TRUE(pt->painted());
}

TEST_F(PaintTest, SkinnedLayerPaintsTheCurrentPose) {
    // A quad whose blend shape lifts it by 1 along -z.
    auto mesh = Quad(2, 2);
    // One delta for each of the quad's four vertices. At full weight the whole quad moves from z =
    // 0 to z = -1.
    mesh->AddBlendShape("lift", std::vector<Vector3>(4, Vector3{0, 0, -1}));
    GameObject* go = GameObject::Create("Skin");
    auto* skin = go->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    skin->SetSharedMaterial(std::make_shared<Material>(Shader::Find("Unlit/Texture")));
    auto* pt = go->AddComponent<PaintableTexture>();
    pt->width = pt->height = 32;
    // Starting fully transparent means that a red stamp which reaches the surface must change
    // bytes, so Apply's result shows whether it reached.
    pt->SetColor(Color{0, 0, 0, 0});
    ASSERT_TRUE(pt->Activate());
    PaintStamp::Sphere s;
    s.position = {0, 0, -1};
    // Smaller than the distance of 1 between the two poses, so the ball can touch only the lifted
    // one.
    s.radius = 0.3f;
    s.color = Color::red;
    EXPECT_FALSE(PaintStamp::Apply(*pt, s));  // rest pose is at z = 0
    // Weights run to 100 for the full shape. The layer isn't activated again, so Apply itself has
    // to take up the new pose.
    skin->SetBlendShapeWeight(0, 100);
    EXPECT_TRUE(PaintStamp::Apply(*pt, s));
}

// Two objects start from one shared material. Each layer must end up in its own copy, since a
// layer bound to the shared material would show its paint on both.
TEST_F(PaintTest, ClonedMaterialsKeepPaintOnOneObject) {
    auto shared = std::make_shared<Material>(Shader::Find("Unlit/Texture"));
    auto original = Solid(4, 4, {9, 9, 9, 255});
    shared->SetMainTexture(original);
    std::vector<PaintableTexture*> nails;
    for (const char* name : {"Nail1", "Nail2"}) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<MeshFilter>()->SetSharedMesh(Quad(2, 2));
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(shared);
        go->AddComponent<MaterialCloner>();
        auto* pt = go->AddComponent<PaintableTexture>();
        pt->SetSource(original);
        nails.push_back(pt);
    }
    // Cloning and layer activation both happen in this call. The checks below hold only if each
    // layer binds to the clone and not to the material it was given.
    Lifecycle::RunStarts();
    ASSERT_TRUE(nails[0]->IsActivated() && nails[1]->IsActivated());
    auto m0 = nails[0]->renderer()->sharedMaterial();
    auto m1 = nails[1]->renderer()->sharedMaterial();
    EXPECT_NE(m0, shared);
    EXPECT_NE(m0, m1);
    EXPECT_EQ(m0->mainTexture(), nails[0]->current());
    EXPECT_EQ(m1->mainTexture(), nails[1]->current());
    EXPECT_EQ(shared->mainTexture(), original);
    nails[0]->SetEnabled(false);  // deactivation hands the old texture back
    // The clone stays on the object after the layer is disabled; only its main texture goes back.
    EXPECT_EQ(m0->mainTexture(), original);
}

TEST_F(PaintTest, RegisteredTypesCarryTheirFields) {
    RegisterPaintTypes();
    struct Case {
        const char* type;
        std::vector<const char*> fields;
    };
    const Case cases[] = {
        {"PaintableTexture",
         {"slot", "textureName", "source", "color", "localMaskTexture", "localMaskChannel", "width",
          "height", "group"}},
        {"PaintSphere", {"color", "radius", "hardness", "opacity", "blendMode", "layers", "group"}},
        {"PaintDecal", {"texture", "radius", "angle", "randomTextures", "blendMode"}},
        {"HitScreen", {"camera", "interval", "layerMask"}},
        {"HitNearby", {"pressing", "pressure"}},
        {"GradualFade", {"paintableTexture", "blendTexture", "rate"}},
        {"ChangeCounter",
         {"paintableTexture", "texture", "color", "maskTexture", "maskChannel", "threshold",
          "downsampleSteps"}},
        {"MaterialCloner", {}},
    };
    // The components of all cases pile up on this one object, so the layer can be fetched from it
    // after the loop.
    GameObject* go = GameObject::Create("Runtime");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const TypeInfo* info = TypeRegistry::Find(c.type);
        // Ends the test if the type is unknown, because info is dereferenced on the next line. A
        // missing field only records a failure, so one run reports them all.
        ASSERT_NE(info, nullptr);
        for (const char* f : c.fields) EXPECT_NE(info->FindField(f), nullptr) << f;
        EXPECT_NE(TypeRegistry::AddComponent(go, c.type), nullptr);
    }
    // Created by name on an active object, the layer still waits for Start to activate.
    auto* layer = go->GetComponent<PaintableTexture>();
    ASSERT_NE(layer, nullptr);
    // RunStarts is never called in this test. That gap is what lets a caller set width, source and
    // other fields after AddComponent and before they are used.
    EXPECT_FALSE(layer->IsActivated());
}

TEST_F(PaintTest, TemplateFieldsReachTheLayerBeforeItActivates) {
    RegisterPaintTypes();
    // The object has no mesh or renderer, and the layer must activate all the same. Enum fields
    // are given as numbers and colours as four floats, red first.
    auto tpl = Template::Parse(R"({"root": {"name": "Layer", "components": [
        {"type": "PaintableTexture", "fields": {"width": 8, "height": 4, "color": [1, 0, 0, 1],
                                                "localMaskChannel": 0, "group": 2}},
        {"type": "PaintSphere", "fields": {"radius": 0.25, "hardness": 4, "blendMode": 1,
                                           "group": 2, "color": [0, 1, 0, 1]}},
        {"type": "ChangeCounter", "fields": {
            "paintableTexture": {"path": "", "component": "PaintableTexture"},
            "downsampleSteps": 1, "threshold": 0.2}}]}})",
                               "layer");
    ASSERT_TRUE(tpl);
    GameObject* go = Instantiate(tpl);
    ASSERT_NE(go, nullptr);
    auto* pt = go->GetComponent<PaintableTexture>();
    auto* sphere = go->GetComponent<PaintSphere>();
    auto* counter = go->GetComponent<ChangeCounter>();
    ASSERT_TRUE(pt && sphere && counter);
    // Instantiate has already filled in the fields, so activation here sees the 8 x 4 size and the
    // red fill.
    Lifecycle::RunStarts();
    ASSERT_TRUE(pt->IsActivated());
    EXPECT_EQ(pt->contentWidth(), 8);
    EXPECT_EQ(pt->contentHeight(), 4);
    EXPECT_EQ(Color32(pt->current()->GetPixel(0, 0)), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(pt->localMaskChannel, PaintChannel::Red);
    EXPECT_EQ(sphere->radius, 0.25f);
    EXPECT_EQ(sphere->blendMode, PaintBlendMode::Replace);
    // The empty path in the reference means the object itself, so the counter must find the layer
    // beside it.
    EXPECT_EQ(counter->paintableTexture().Get(), pt);
    EXPECT_EQ(counter->downsampleSteps(), 1);
    // One downsample step halves each side: 8 x 4 becomes 4 x 2, or 8 texels.
    EXPECT_EQ(counter->Total(), 4 * 2);
}

}  // namespace
}  // namespace painttest
