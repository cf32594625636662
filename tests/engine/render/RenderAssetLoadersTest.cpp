/*
 * Writes real files to a scratch folder, points Resources at it and loads them back through the
 * registered texture and mesh loaders. SetUp clears the folder, resets Resources, sets the root
 * and registers the loaders, so the paths given to Load resolve against files the test has just
 * written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/render/RenderAssetLoaders.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const std::string kTriangle = R"({"vertices": [0,0,0, 0,1,0, 1,0,0], "submeshes": [[0,1,2]]})";

void Write(const fs::path& file, const std::string& data) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << data;
}

class RenderAssetLoadersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root_ = fs::temp_directory_path() / ("lq_render_assets_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        Resources::ResetForTests();
        Resources::SetRoots({root_});
        RegisterRenderAssetLoaders();
    }
    void TearDown() override {
        Resources::ResetForTests();
        fs::remove_all(root_);
    }
    fs::path root_;
};

}  // namespace

TEST_F(RenderAssetLoadersTest, TexturesAndMeshesLoadByResourcePath) {
    Texture2D tex(3, 2);
    // Texel (2, 1) is the far corner of a 3x2 image, so rows flipped on the way through PNG would
    // put the red at (2, 0).
    tex.SetPixel(2, 1, Color::red);
    const auto png = tex.EncodeToPNG();
    Write(root_ / "Textures/nail.png", std::string(png.begin(), png.end()));
    Write(root_ / "Models/Hand/plate.mesh.json", kTriangle);

    auto loaded = Resources::Load<Texture2D>("Textures/nail");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name, "nail");
    EXPECT_EQ(loaded->width(), 3);
    EXPECT_EQ(loaded->GetPixel(2, 1), Color::red);

    auto mesh = Resources::Load<Mesh>("Models/Hand/plate");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->name, "plate");
    EXPECT_EQ(mesh->vertexCount(), 3);
    // Compares pointers: the full file name and the short path must lead to one shared mesh.
    EXPECT_EQ(Resources::Load<Mesh>("Models/Hand/plate.mesh.json"), mesh);
}

TEST_F(RenderAssetLoadersTest, BadFilesGiveNullAndAMessage) {
    // The eight signature bytes are correct, so decoding has to fail on what follows them.
    Write(root_ / "Textures/broken.png", "\x89PNG\r\n\x1a\nnope");
    Write(root_ / "Models/broken.mesh.json", "{\"vertices\": [");
    LogCapture capture;
    EXPECT_EQ(Resources::Load<Texture2D>("Textures/broken"), nullptr);
    EXPECT_EQ(Resources::Load<Mesh>("Models/broken"), nullptr);
    EXPECT_TRUE(capture.Contains("Textures/broken.png", LogLevel::Error));
    EXPECT_TRUE(capture.Contains("malformed JSON", LogLevel::Error));
}
