// A save writer for the crash tests: runs one kind of the game's saves in a loop, through the
// game's own code, and prints each generation once its save has returned. The crash tests kill
// it at random moments and check what it leaves.
//
//   lq_save_writer prefs|finger|gallery DATA_DIR FIRST_GENERATION

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "foundation/WorkerPool.h"
#include "game/play/freemode/PorcessControllerFreeMode.h"
#include "game/play/gameplay/GameContoller.h"
#include "game/nail/NailSceneTypes.h"
#include "game/play/screens/SaveFinishImageWidget.h"

namespace {

void Done(long generation) {
    std::printf("%ld\n", generation);
    std::fflush(stdout);
}

// Every preference carries the generation; the long text makes each write take a while.
[[noreturn]] void Preferences(long first) {
    for (long g = first;; ++g) {
        engine::PlayerPrefs::SetInt("generation", int(g));
        engine::PlayerPrefs::SetString("text", std::to_string(g) + std::string(60000, 'p'));
        engine::PlayerPrefs::SetFloat("half", float(g) / 2);
        engine::PlayerPrefs::SetInt("after", int(g));
        if (!engine::PlayerPrefs::Save()) std::exit(3);
        Done(g);
    }
}

template <class P>
bool RunUntil(engine::HeadlessHost& host, P done) {
    for (int i = 0; i < 200; ++i) {
        if (done()) return true;
        WorkerPool::WaitIdle();
        host.RunFrame();
    }
    return done();
}

// The free-design finger save of finger 3, as the game runs it: the picture's red and green
// channels and the record's position carry the generation.
[[noreturn]] void Finger(engine::HeadlessHost& host, long first) {
    RegisterNailSceneTypes();
    OrvaneMainThreadDispatcher::Instance()->DelayLaunch = true;
    engine::GameObject* root = engine::GameObject::Create("Main");
    engine::GameObject* hand = engine::GameObject::Create("Hand", root->transform());
    auto* c = root->AddComponent<PorcessControllerFreeMode>();
    c->handModel = hand;
    c->objectPool = engine::GameObject::Create("Pool", root->transform());
    for (int f = 0; f < 5; ++f) {
        engine::GameObject* bone =
            engine::GameObject::Create("Finger" + std::to_string(f), hand->transform());
        engine::GameObject::Create("luojiadanmian", bone->transform());
        engine::GameObject::Create("luojiaxiujian", bone->transform());
        c->fingerBones.push_back(bone);
    }
    host.RunFrame();
    auto& game = GameContoller::freeModeGame();
    const int side = GameContoller::FreeModeGame::kFingerImageSize;
    for (long g = first;; ++g) {
        game.InitFixNail(3);
        game.CurrentData->NailShape = 2;
        game.CurrentData->localPosition = {float(g), 0, 0};
        auto t = std::make_shared<engine::Texture2D>(side, side);
        t->SetPixels32(std::vector<engine::Color32>(
            size_t(side) * side,
            engine::Color32{uint8_t(g & 255), uint8_t((g >> 8) & 255), 7, 255}));
        game.BaseMap = t;
        auto saving = game.CurrentData;
        game.SaveFingerData();
        if (!RunUntil(host, [&] {
                auto r = UserData::Instance().GetFingerData(3);
                return r && r->localPosition.x == float(g);
            }))
            std::exit(3);
        Done(g);
    }
}

// The finish screen's gallery picture, through the save widget: one new picture per generation.
[[noreturn]] void Gallery(engine::HeadlessHost& host, long first) {
    engine::GameObject* go = engine::GameObject::Create("SaveCamera");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color{0.2f, 0.4f, 0.6f, 1};
    auto* widget = go->AddComponent<SaveFinishImageWidget>();
    widget->SaveImageCamera = camera;
    widget->ImageWidth = widget->ImageHeight = 256;
    for (long g = first;; ++g) {
        const int before = UserData::Instance().FingerFinishCount();
        widget->Load();
        if (!RunUntil(host, [&] { return UserData::Instance().FingerFinishCount() > before; }))
            std::exit(3);
        Done(g);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: lq_save_writer prefs|finger|gallery DATA_DIR FIRST\n");
        return 2;
    }
    const std::string kind = argv[1];
    const long first = std::atol(argv[3]);
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::Application::SetPersistentDataPath(argv[2]);
    std::string error;
    auto lock = engine::DataFolderLock::Acquire(argv[2], &error);
    if (!lock) {
        std::fprintf(stderr, "lq_save_writer: %s\n", error.c_str());
        return 2;
    }
    if (kind == "prefs") Preferences(first);
    engine::HeadlessHost host(engine::HeadlessHost::Options{1.0f / 60.0f, true, 180, 360});
    engine::Resources::SetRoots({LQ_CONTENT_DIR, LQ_GENERATED_CONTENT_DIR});
    if (kind == "finger") Finger(host, first);
    if (kind == "gallery") Gallery(host, first);
    std::fprintf(stderr, "lq_save_writer: unknown kind '%s'\n", kind.c_str());
    return 2;
}
