#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "foundation/UtilSet.h"
#include "services/assets/AssetConfigHandle.h"
#include "services/assets/AssetUpdateManager.h"
#include "support/TestWorld.h"

// A headless host with a temporary app-content folder and a temporary persistent store, and a
// recorder of the package layer's messages.
class PackageTest : public lqtest::HostTest {
protected:
    void SetUp() override {
        Clean();
        host_ = &Host();
        root_ = lqtest::FreshTestFolder("lq_assets");
        app_ = root_ / "app";
        store_ = root_ / "store";
        std::filesystem::create_directories(app_);
        std::filesystem::create_directories(store_);
        engine::Application::SetStreamingAssetsPath(app_.string());
        engine::Application::SetPersistentDataPath(store_.string());
        engine::Log::SetPrintEnabled(std::getenv("LQ_TEST_PRINT") != nullptr);
        for (const char* name :
             {"CHECK_APPVERSION", "UPDATE_MESSAGE", "UNPACK_COMPLETE", "UPDATE_COMPLETE"}) {
            engine::MessageBus::Subscribe<std::string>(
                name, [this, n = std::string(name)](const std::string&) { messages.push_back(n); });
        }
        engine::MessageBus::Subscribe<int, int>("UPDATE_EXTRACT", [this](int i, int n) {
            messages.push_back("UPDATE_EXTRACT " + std::to_string(i) + "/" + std::to_string(n));
        });
        engine::MessageBus::Subscribe<AssetUpdaterDownloadInfo>(
            "UPDATE_PROGRESS",
            [this](const AssetUpdaterDownloadInfo&) { messages.push_back("UPDATE_PROGRESS"); });
    }

    void TearDown() override {
        Clean();
        engine::Log::SetPrintEnabled(true);
        engine::Application::ResetForTests();
        std::filesystem::remove_all(root_);
    }

    static void Clean() {
        lqtest::ResetEngineWorld();
        AssetConfigHandle::Clear();
        GamePlayManager::ClearAllGame();
        GamePlayManager::CurrentGameName = "mainshell";
        engine::PlayerPrefs::DeleteAll();
    }

    static void Write(const std::filesystem::path& p, const std::string& text) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static std::string Md5(const std::string& text) { return UtilSet::MD5String(text); }

    struct File {
        std::string name;
        std::string content;
    };
    // The app content of package `game` at `version`: its files and the two lists.
    void AppPackage(const std::string& game, const std::string& version,
                    const std::vector<File>& files, bool isSplit = false) {
        std::string list = "{\"assetNodes\":[{\"gameName\":\"" + game + "\",\"assetFiles\":[";
        for (size_t i = 0; i < files.size(); ++i) {
            if (files[i].name.find("..") == std::string::npos && files[i].name[0] != '/')
                Write(app_ / files[i].name, files[i].content);
            list += (i ? "," : "") + std::string("{\"fileName\":\"") + files[i].name +
                    "\",\"md5\":\"" + Md5(files[i].content) +
                    "\",\"size\":" + std::to_string(files[i].content.size()) + "}";
        }
        list += "]}]}";
        Write(app_ / "assetList.txt", list);
        Write(app_ / "assetVersion.txt",
              "{\"assetGameVersions\":[{\"gameName\":\"" + game + "\",\"version\":\"" + version +
                  "\",\"isSplit\":" + (isSplit ? "true" : "false") + ",\"isPreload\":false}]}");
    }

    // Runs the package once in a fresh loading pass and steps until it completes.
    void RunPass(const std::string& game = "mainshell") {
        messages.clear();
        AssetConfigHandle::Clear();
        GamePlayManager::ClearAllGame();
        AssetUpdateManager::Instance()->Clear();
        completed = false;
        GamePlayManager::RunGame(game, [this] { completed = true; });
        Frames(40);
    }

    std::vector<std::string> messages;
    bool completed = false;
    std::filesystem::path root_, app_, store_;
};
