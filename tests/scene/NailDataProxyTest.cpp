/*
 * Checks how NailDataProxy::Load puts a saved nail picture on a surface, using real files in the
 * test's data folder. SetUp builds a root with a child renderer whose material shows the texture
 * own, plus a bone and a mesh. The tests write their files, call Load and read the result back
 * through Shown(). A good picture must replace own and an unusable one must leave it, with the
 * proxy under the bone either way.
 */
#include <filesystem>
#include <fstream>
#include <memory>

#include "SceneFixture.h"
#include "game/data/FingerNailData.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/nail/NailDataProxy.h"

using namespace engine;

namespace {

class NailDataProxyTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        // The base runs first: it sets data_, under which the image folder is made below, and
        // registers the scene's types before a component is added.
        SceneTest::SetUp();
        own = std::make_shared<Texture2D>(4, 4);
        auto material = std::make_shared<Material>(Shader::Find("Unlit/Texture"));
        material->SetMainTexture(own);
        GameObject* root = GameObject::Create("NailData");
        GameObject* surface = GameObject::Create("BaseMap", root->transform());
        surface->AddComponent<MeshFilter>();
        renderer = surface->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material);
        proxy = root->AddComponent<NailDataProxy>();
        proxy->BaseMap = renderer;
        bone = GameObject::Create("Bone");
        bone->transform()->SetPosition({1, 2, 3});
        mesh = std::make_shared<Mesh>("jiapian003");
        std::filesystem::create_directories(data_ / "Fingers");
    }

    void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        // Binary mode keeps the 0x0d 0x0a bytes of a PNG signature unchanged on every platform.
        // The stream closes on return, so the file is complete before Load reads it.
        std::ofstream out(data_ / "Fingers" / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    std::shared_ptr<Texture> Shown() const { return renderer->sharedMaterial()->mainTexture(); }

    std::shared_ptr<Texture2D> own;
    MeshRenderer* renderer = nullptr;
    NailDataProxy* proxy = nullptr;
    GameObject* bone = nullptr;
    std::shared_ptr<Mesh> mesh;
};

TEST_F(NailDataProxyTest, SavedImageIsShownOnThePlateMeshUnderTheBone) {
    Texture2D image(8, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) image.SetPixel(x, y, Color{x / 8.0f, y / 6.0f, 0.5f, 1});
    WriteFile("2.png", image.EncodeToPNG());

    FingerNailData record;
    record.FingerNum = 2;
    record.NailShape = 3;
    record.FinalMap = "2.png";
    proxy->Load(record, bone->transform(), mesh);

    EXPECT_EQ(proxy->transform()->parent(), bone->transform());
    EXPECT_EQ(renderer->GetComponent<MeshFilter>()->sharedMesh(), mesh);
    auto shown = std::dynamic_pointer_cast<Texture2D>(Shown());
    ASSERT_TRUE(shown);
    EXPECT_NE(shown, own);
    EXPECT_EQ(shown->width(), 8);
    EXPECT_EQ(shown->height(), 6);
    // Pixels lie row by row, so x 7, y 5 is index 7 + 5 * 8 = 47, the last of 48. Its colour
    // occurs once in the gradient, so a flipped picture would not match.
    EXPECT_EQ(shown->GetPixels32()[7 + 5 * 8], image.GetPixels32()[7 + 5 * 8]);
    EXPECT_TRUE(errors.empty());
}

TEST_F(NailDataProxyTest, UnreadableImagesLeaveTheSurfaceAsItWas) {
    WriteFile("1.png", {0x89, 'P', 'N', 'G', 0x0d, 0x0a});  // a truncated file
    std::ofstream(data_ / "secret.png") << "outside the image folder";
    struct Case {
        const char* finalMap;
        bool logged;
    };
    for (const Case& c : {Case{"", false}, Case{"4.png", true}, Case{"1.png", true},
                          Case{"../secret.png", true}, Case{"/etc/passwd", true}}) {
        SCOPED_TRACE(c.finalMap);
        // Logged searches all errors collected so far, so without this a message from an earlier
        // case would satisfy the later ones.
        errors.clear();
        FingerNailData record;
        record.FinalMap = c.finalMap;
        proxy->Load(record, bone->transform(), mesh);
        EXPECT_EQ(Shown(), own);
        EXPECT_EQ(Logged("NailDataProxy: 加载记录失败"), c.logged);
        EXPECT_EQ(proxy->transform()->parent(), bone->transform());
    }
}

}  // namespace
