// The generated hand, customer and props as the game loads them: the contract the other layers
// rely on (names, child order, components, animator parameters), and the hand drawn under the
// stage's camera.
#include <cstdlib>
#include <memory>
#include <string>

#include "SceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/nail/CharacterProxy.h"
#include "game/nail/ModelController.h"
#include "game/nail/NailDataProxy.h"
#include "game/nail/NieZiProxy.h"

using namespace engine;

namespace {

// Runs against the real content directories instead of objects built in code, so a failure here
// usually points at an asset or its generator as much as at the engine.
class HandContentTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Cached assets are dropped before the roots change, so that a path loaded by an earlier
        // test is looked up again under these roots.
        Resources::UnloadAll();
        Resources::SetRoots({LQ_CONTENT_DIR, LQ_GENERATED_CONTENT_DIR});
    }
    void TearDown() override {
        Resources::UnloadAll();
        SceneTest::TearDown();
    }
    // A failed load is recorded but does not stop the test, since EXPECT continues and null is
    // returned. Callers therefore assert the result before using it.
    GameObject* Load(const std::string& path) {
        auto tpl = Resources::Load<Template>(path);
        EXPECT_TRUE(tpl) << path;
        return tpl ? Instantiate(tpl) : nullptr;
    }
    // The first transform with a matching name wins, so a name looked up this way should be unique
    // under the root. Null means that no transform matched.
    static Transform* Named(GameObject* root, const std::string& name) {
        for (Transform* t : root->GetComponentsInChildren<Transform>(true))
            if (t->gameObject()->name == name) return t;
        return nullptr;
    }
    // Finger numbers 0 to 4 are appended to the bone name, so finger 2 gives FingerBone2. Null
    // when the hand lacks that bone.
    static Transform* Bone(GameObject* hand, int finger) {
        return Named(hand, "FingerBone" + std::to_string(finger));
    }
    // Checks two things: no coordinate leaves the unit square by more than 1e-4, and the extremes
    // come within 0.02 of all four sides. It compares bounds only, so a hole in the middle of the
    // layout would not show here.
    static bool UvSpansUnitSquare(const Mesh& mesh) {
        // The bounds start inside out, low at 1 and high at 0. A mesh without UVs leaves them that
        // way and fails the final test instead of passing by default.
        float lo[2] = {1, 1}, hi[2] = {0, 0};
        for (Vector2 uv : mesh.uv()) {
            if (uv.x < -1e-4f || uv.x > 1.0001f || uv.y < -1e-4f || uv.y > 1.0001f) return false;
            lo[0] = std::min(lo[0], uv.x), lo[1] = std::min(lo[1], uv.y);
            hi[0] = std::max(hi[0], uv.x), hi[1] = std::max(hi[1], uv.y);
        }
        return lo[0] < 0.02f && lo[1] < 0.02f && hi[0] > 0.98f && hi[1] > 0.98f;
    }
};

TEST_F(HandContentTest, HandKeepsTheBonesNailsAndAnimatorTheGameUses) {
    GameObject* hand = Load("Prefab/Model/Hand.prefab");
    ASSERT_TRUE(hand);
    auto* animator = hand->GetComponent<Animator>();
    ASSERT_TRUE(animator && animator->runtimeAnimatorController());
    for (const char* p : {"OpenHandSpeed", "FingerDoneSpeed", "PlayOpenHand", "PlayFingerDone"})
        EXPECT_TRUE(animator->HasParameter(p)) << p;
    for (const char* s : {"OpenHand", "FingerDone"})
        EXPECT_GE(animator->runtimeAnimatorController()->layers().at(0).FindState(s), 0) << s;

    // The index list holds three entries per triangle, so 1500 indices count as 500. A filter
    // without a mesh adds nothing.
    int triangles = 0;
    for (auto* f : hand->GetComponentsInChildren<MeshFilter>(true))
        triangles += int(f->sharedMesh() ? f->sharedMesh()->triangles().size() / 3 : 0);
    EXPECT_GT(triangles, 500);
    EXPECT_LT(triangles, 5000);

    for (int finger = 0; finger < 5; ++finger) {
        SCOPED_TRACE(finger);
        ASSERT_TRUE(Bone(hand, finger));
        GameObject* bone = Bone(hand, finger)->gameObject();
        // Child order is part of the contract: child 0 is the active nail still to be cut, and
        // child 1 is the trimmed one, which starts inactive. The stage test below also takes child
        // 0 as the finger's nail.
        ASSERT_GE(bone->transform()->childCount(), 2);
        GameObject* toCut = bone->transform()->GetChild(0)->gameObject();
        GameObject* trimmed = bone->transform()->GetChild(1)->gameObject();
        EXPECT_EQ(toCut->name, "luojiadanmian");
        EXPECT_EQ(trimmed->name, "luojiaxiujian");
        EXPECT_TRUE(toCut->activeSelf());
        EXPECT_FALSE(trimmed->activeSelf());
        for (GameObject* nail : {toCut, trimmed}) {
            auto* filter = nail->GetComponent<MeshFilter>();
            ASSERT_TRUE(filter && filter->sharedMesh());
            EXPECT_TRUE(UvSpansUnitSquare(*filter->sharedMesh()));
            EXPECT_TRUE(nail->GetComponent<MeshCollider>());
            EXPECT_TRUE(nail->GetComponent<MeshRenderer>()->sharedMaterial());
        }
    }
}

TEST_F(HandContentTest, EveryPlateShapeHasAPlatePerFingerOnItsBone) {
    GameObject* hand = Load("Prefab/Model/Hand.prefab");
    ASSERT_TRUE(hand);
    for (int shape = 1; shape <= 5; ++shape) {
        const std::string name = "jiapian00" + std::to_string(shape);
        SCOPED_TRACE(name);
        GameObject* set = Load("Other/Prefabs/jiapian/" + name + ".prefab");
        ASSERT_TRUE(set);
        // With false the set keeps its local transform and takes its place relative to the hand,
        // which is what lines the plates up with the bones.
        set->transform()->SetParent(hand->transform(), false);
        // The plates are matched to the bones by index: child 3 must sit on FingerBone3. A
        // reordered prefab would fail the position check even with five correct plates.
        ASSERT_EQ(set->transform()->childCount(), 5);
        for (int finger = 0; finger < 5; ++finger) {
            GameObject* plate = set->transform()->GetChild(finger)->gameObject();
            auto* filter = plate->GetComponent<MeshFilter>();
            ASSERT_TRUE(filter && filter->sharedMesh());
            EXPECT_EQ(filter->sharedMesh()->name, name);
            EXPECT_TRUE(UvSpansUnitSquare(*filter->sharedMesh()));
            EXPECT_TRUE(plate->GetComponent<MeshCollider>());
            // Moved under its bone keeping its place, the plate sits right on the bone.
            Transform* b = Bone(hand, finger);
            ASSERT_TRUE(b);
            EXPECT_TRUE(scenetest::Near(plate->transform()->position(), b->position()));
            EXPECT_LT(Quaternion::Angle(plate->transform()->rotation(), b->rotation()), 0.1f);
        }
        // Removed at once, so the next shape is parented to a hand that no longer carries this
        // set.
        Object::DestroyImmediate(set);
    }
}

// The painted share of a plate is counted against its mask: every texel the mask marks must be
// reachable on the plate's surface, or a fully painted plate would never count as painted.
TEST_F(HandContentTest, PlateMasksCoverWhatThePlateSurfaceCovers) {
    for (int shape = 1; shape <= 5; ++shape) {
        const std::string name = "jiapian00" + std::to_string(shape);
        SCOPED_TRACE(name);
        auto mesh = Resources::Load<Mesh>("Models/NailPlate/" + name + ".mesh.json");
        ASSERT_TRUE(mesh);
        const std::vector<int> tris = mesh->triangles();
        const std::vector<Vector2>& uv = mesh->uv();
        // Tells whether a UV point lies in at least one triangle of the plate's layout, by trying
        // each triangle in turn.
        auto onSurface = [&](Vector2 p) {
            for (size_t t = 0; t + 2 < tris.size(); t += 3) {
                const Vector2 a = uv[size_t(tris[t])], b = uv[size_t(tris[t + 1])],
                              c = uv[size_t(tris[t + 2])];
                // A 2D cross product whose sign tells on which side of the edge from o to e the
                // point q lies. For o (0,0) and e (1,0), q (0,1) gives 1 and q (0,-1) gives -1.
                auto side = [](Vector2 o, Vector2 e, Vector2 q) {
                    return (e.x - o.x) * (q.y - o.y) - (e.y - o.y) * (q.x - o.x);
                };
                const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
                // A point is outside when the three signs are mixed. Testing for a mix rather than
                // one fixed sign accepts both winding orders, and a zero on an edge counts as
                // inside, so seams between triangles leave no gaps.
                const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
                if (!(neg && pos)) return true;
            }
            return false;
        };
        for (const char* folder :
             {"Other/Image/NakedPlateMask/", "Other/ZavuZirs/NakedPlateMask/"}) {
            auto mask = Resources::Load<Texture2D>(std::string(folder) + name + "_mask.png");
            ASSERT_TRUE(mask) << folder;
            int marked = 0, reachable = 0, unmarkedOnSurface = 0, surface = 0;
            // A 48 x 48 grid gives 2304 samples per mask. They sit at cell centres, from 0.5 / 48
            // to 47.5 / 48, so none falls on the border of the UV square.
            const int n = 48;
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x) {
                    const Vector2 p{(x + 0.5f) / n, (y + 0.5f) / n};
                    // Alpha carries the mask, and a sample above one half counts as marked.
                    const bool inMask = mask->GetPixelBilinear(p.x, p.y).a > 0.5f;
                    const bool inPlate = onSurface(p);
                    marked += inMask;
                    reachable += inMask && inPlate;
                    surface += inPlate;
                    unmarkedOnSurface += inPlate && !inMask;
                }
            // More than 768 of the 2304 samples must be marked. Without this floor an empty mask
            // would pass the next check as 0 >= 0.
            EXPECT_GT(marked, n * n / 3) << folder;
            // The limits use integer division. With 1000 marked samples at least 970 must be
            // reachable, and with 1000 surface samples at most 30 may be unmarked.
            EXPECT_GE(reachable, marked * 97 / 100) << folder;
            EXPECT_LE(unmarkedOnSurface, surface * 3 / 100) << folder;
        }
    }
}

TEST_F(HandContentTest, CustomerTweezersAndSavedNailTemplatesAreWired) {
    GameObject* customer = Load("Prefab/Character/Character_1.prefab");
    ASSERT_TRUE(customer);
    auto* proxy = customer->GetComponent<CharacterProxy>();
    ASSERT_TRUE(proxy);
    ASSERT_TRUE(proxy->Animator);
    for (const char* p : {"walk", "showHand", "smile", "clap"})
        EXPECT_TRUE(proxy->Animator->HasParameter(p)) << p;
    proxy->Walk();
    Frames(1);
    EXPECT_EQ(proxy->Animator->GetCurrentAnimatorStateInfo(0).name, "Walk");
    proxy->Idle();
    Frames(1);
    EXPECT_EQ(proxy->Animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
    // Just past the 2 s wait of a first Idle, so this relies on the customer being freshly loaded
    // and not having idled before.
    Advance(2.05f);
    EXPECT_EQ(proxy->Animator->GetCurrentAnimatorStateInfo(0).name, "ShowHand");
    proxy->ChoosePlay(nullptr);
    Frames(1);
    // The pick is random and no seed is set in this test, so either reaction is accepted.
    const std::string reaction = proxy->Animator->GetCurrentAnimatorStateInfo(0).name;
    EXPECT_TRUE(reaction == "Clap" || reaction == "Smile") << reaction;
    // Whichever reaction was picked, its animation must have returned to Idle by now. This checks
    // the animator state, not the time at which a callback would arrive.
    Advance(2.6f);
    EXPECT_EQ(proxy->Animator->GetCurrentAnimatorStateInfo(0).name, "Idle");

    GameObject* tweezers = Load("Prefab/Object/NieZi.prefab");
    ASSERT_TRUE(tweezers);
    auto* niezi = tweezers->GetComponent<NieZiProxy>();
    ASSERT_TRUE(niezi);
    EXPECT_TRUE(niezi->DecorationCenter);
    EXPECT_TRUE(niezi->Decal);

    GameObject* nail = Load("Prefab/Object/NailData.prefab");
    ASSERT_TRUE(nail);
    auto* data = nail->GetComponent<NailDataProxy>();
    ASSERT_TRUE(data && data->BaseMap);
    EXPECT_TRUE(data->BaseMap->GetComponent<MeshFilter>());
    EXPECT_EQ(data->size, 1024);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(HandContentTest, StageShowsASkinColouredHandThatTurnsToEachFinger) {
    GameObject* stage = Load("Prefab/Model/HandStage.prefab");
    ASSERT_TRUE(stage);
    auto* mc = stage->GetComponentInChildren<ModelController>();
    ASSERT_TRUE(mc);
    ASSERT_TRUE(mc->modelObject);
    // All four anchor kinds must exist for each finger before any pose is tried, because the moves
    // below depend on them.
    for (int f = 0; f < 5; ++f) {
        ASSERT_TRUE(mc->CloseUpAnchor(f) && mc->FixAnchor(f) && mc->LargeAnchor(f) &&
                    mc->FinishAnchor(f));
    }
    ASSERT_TRUE(mc->modelInitTransform && mc->modelFingerFinishTransform);
    mc->ResetHandMode();
    Frames(2);
    const char* shot = std::getenv("LQ_SCENE_SHOT");  // a picture for people, when asked
    // Pictures are written only when the environment variable is set, and its value is used as the
    // file name prefix.
    if (shot) host_->WriteScreenshot(std::string(shot) + "-rest.png");

    // The skin colour of the catalogue's first skin (lit: darker or lighter, same hue).
    const Color skin = Resources::Load<Material>("Materials/Hand/Skin.mat")->color();
    RenderTexture& screen = host_->backBuffer();
    // Compares the ratios g/r and b/r, which cancel out brightness: (0.8, 0.6, 0.4) and the
    // half-lit (0.4, 0.3, 0.2) both give 0.75 and 0.5. The early return for low red rejects dark
    // pixels and keeps the division away from zero.
    auto isSkin = [&](int x, int y) {
        const uint8_t* p = &screen.colorBuffer()[(size_t(y) * screen.width() + size_t(x)) * 4];
        const float r = p[0] / 255.0f, g = p[1] / 255.0f, b = p[2] / 255.0f;
        if (r < 0.2f) return false;
        return std::fabs(g / r - skin.g / skin.r) < 0.06f &&
               std::fabs(b / r - skin.b / skin.r) < 0.08f;
    };
    // The middle of the palm and somewhere on the forearm are skin; the top corner is not.
    const int w = screen.width(), h = screen.height();
    // Every fourth pixel in both directions is sampled, and more than a tenth must be skin. On a
    // 180 x 360 screen that is 45 x 90 = 4050 samples and a threshold of 405.
    int skinPixels = 0;
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4) skinPixels += isSkin(x, y);
    EXPECT_GT(skinPixels, (w / 4) * (h / 4) / 10);
    EXPECT_TRUE(isSkin(w / 2, h * 3 / 10));
    EXPECT_FALSE(isSkin(2, h - 3));

    // Opened (as the game opens it), every finger's close-up brings its nail to the middle.
    auto* animator = mc->modelObject->GetComponent<Animator>();
    // The speed is set before Play. ModelController's own opening uses the same -0.1, as its tests
    // check.
    animator->SetFloat("OpenHandSpeed", -0.1f);
    animator->Play("OpenHand", 0, 0.0f);
    Camera* camera = Camera::main();
    ASSERT_TRUE(camera);
    for (int f = 0; f < 5; ++f) {
        SCOPED_TRACE(f);
        // The jump poses the hand immediately, so the nail's bounds can be read below without
        // running a frame.
        mc->JumpFingerPos(f);
        Transform* bone = Bone(mc->modelObject.Get(), f);
        ASSERT_TRUE(bone);
        auto* nail = bone->GetChild(0)->gameObject()->GetComponent<MeshRenderer>();
        // Viewport coordinates run from 0 to 1 across the view, so (0.5, 0.5) is its centre
        // whatever the screen size.
        const Vector3 v = camera->WorldToViewportPoint(nail->bounds().center);
        EXPECT_NEAR(v.x, 0.5f, 0.05f);
        EXPECT_NEAR(v.y, 0.5f, 0.1f);
        if (shot) {
            Frames(1);
            host_->WriteScreenshot(std::string(shot) + "-close" + std::to_string(f) + ".png");
            // JumpFingerPos does not change fingerIndex, while the fix move picks its anchor from
            // it, so it has to be set here.
            mc->fingerIndex = f;
            mc->PositioningFixFingerAction();
            // The fix move takes 0.8 s, so the picture shows the hand at rest. The next pass jumps
            // to a new pose, which keeps the pictures from affecting later checks.
            Advance(0.9f);
            host_->WriteScreenshot(std::string(shot) + "-fix" + std::to_string(f) + ".png");
        }
    }
}

}  // namespace
