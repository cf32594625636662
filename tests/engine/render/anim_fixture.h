/*
 * Gives animation tests an empty world and a scratch folder as the only Resources root. A test
 * writes its files with Write and loads them by the same relative path; TearDown destroys the
 * objects and deletes the folder.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Resources.h"
#include "engine/render/Animator.h"

namespace animtest {

// Content written to a scratch folder that Resources reads from, and an empty world.
class AnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Lifecycle::DestroyAll();
        engine::SceneManager::Reset();
        // The process id and test name keep parallel runs apart.
        root = std::filesystem::temp_directory_path() /
               ("lq-anim-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root);
        engine::Resources::ResetForTests();
        engine::Resources::SetRoots({root});
        engine::TypeRegistry::RegisterCoreTypes();
        engine::RegisterAnimationTypes();
    }
    void TearDown() override {
        engine::Lifecycle::DestroyAll();
        engine::Resources::ResetForTests();
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root / path).parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a load.
        std::ofstream(root / path, std::ios::binary) << text;
    }

    // Empty until SetUp has run; a derived SetUp must call this one before Write.
    std::filesystem::path root;
};

}  // namespace animtest
