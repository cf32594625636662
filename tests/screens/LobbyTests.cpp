#include <algorithm>
#include <array>

#include "ScreensFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/ui/DialogForm.h"
#include "game/data/UserData.h"
#include "game/play/gameplay/GameContoller.h"
#include "game/play/screens/CoinWidget.h"
#include "game/play/screens/LobbyProxy.h"
#include "game/play/screens/MainView.h"

using namespace engine;

namespace screenstest {
namespace {

class LobbyTest : public ScreensTest {
protected:
    MainView* OpenMenu() {
        ViewController::ShowView("MainView");
        return ViewController::GetView<MainView>("MainView");
    }
    static void Press(const std::string& path) {
        GameObject* root = GameObject::Find("MainView");
        ASSERT_NE(root, nullptr);
        Transform* t = root->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        t->gameObject()->GetComponent<Button>()->Press();
    }
    LobbyProxy* LoadLobby() {
        auto tpl = Resources::Load<Template>("Prefab/Object/Lobby.prefab");
        EXPECT_NE(tpl, nullptr);
        GameObject* go = tpl ? Instantiate(tpl) : nullptr;
        return go ? go->GetComponent<LobbyProxy>() : nullptr;
    }
};

// The artworks button by the number of saved designs and the gallery's first visit.
TEST_F(LobbyTest, ArtworksButtonLockAndSparkleFollowSavedDesigns) {
    struct Case {
        int finishCount;
        bool visited;
        bool locked;
        bool sparkle;
    };
    const Case cases[] = {
        {0, false, true, false}, {2, false, false, true}, {2, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finishCount * 10 + c.visited);
        UserData::Instance().SetFingerFinishCount(c.finishCount);
        if (c.visited) UserData::Instance().EnterArtWorks();
        MainView* v = OpenMenu();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->isArtworkLock, c.locked);
        ASSERT_NE(v->ArtworkLocked, nullptr);
        ASSERT_NE(v->ArtworkNormal, nullptr);
        EXPECT_EQ(v->ArtworkBtn->texture(), c.locked ? v->ArtworkLocked : v->ArtworkNormal);
        EXPECT_EQ(v->StarParticle->activeSelf(), c.sparkle);
        events.clear();
        Press("ArtworkBtn");
        Frames(1);
        EXPECT_FALSE(v->StarParticle->activeSelf());
        EXPECT_TRUE(Posted("ClickArtworks", "state", c.locked ? "locked" : "unlocked"));
        auto* dialog = ViewController::GetView<ZanCommon::DialogForm>("DialogForm");
        EXPECT_EQ(dialog != nullptr, c.locked);
        if (dialog) {
            EXPECT_EQ(dialog->m_txt_Message->text(), "Unlock after finishing \nyour first design.");
            EXPECT_EQ(ViewController::GetView<View>("ArtWorkView"), nullptr);
        }
        Restart();
    }
}

// The start button takes touches only after its fade; pressing it starts the free-design game.
TEST_F(LobbyTest, StartButtonFadesInThenStartsTheFreeDesignGame) {
    // Started without the manicure scene, the free-design game says once that it has no hub.
    auto started = [this] {
        return std::count_if(errors.begin(), errors.end(), [](const std::string& e) {
            return e.find("no process button hub") != std::string::npos;
        });
    };
    GameContoller::freeModeGame().gameStartTime = -1;
    LobbyProxy* lobby = LoadLobby();
    ASSERT_NE(lobby, nullptr);
    MainView* v = OpenMenu();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Banners(), 1);
    CanvasGroup* start = v->StartBtn.Get();
    EXPECT_EQ(start->alpha, 0.0f);
    EXPECT_FALSE(start->interactable);
    v->ShowStartBtn();
    Advance(0.15f);
    EXPECT_FALSE(start->interactable);
    EXPECT_GT(start->alpha, 0.0f);
    Advance(0.25f);
    EXPECT_TRUE(start->interactable);
    EXPECT_NEAR(start->alpha, 1.0f, 1e-3f);
    Press("StartBtn");
    EXPECT_EQ(started(), 1);
    EXPECT_GE(GameContoller::freeModeGame().gameStartTime, 0.0f);
    EXPECT_FALSE(lobby->gameObject()->activeSelf());
    Advance(0.4f);
    EXPECT_EQ(ViewController::GetView<MainView>("MainView"), nullptr);
    EXPECT_TRUE(Posted("StartGame"));
}

// A coin message during a count-up starts again from the value shown at that moment.
TEST_F(LobbyTest, CoinCounterCountsUpAndRestartsFromTheShownValue) {
    UserData::Instance().SetCoinsCount(100);
    MainView* v = OpenMenu();
    CoinWidget* coins = v->coinWidget.Get();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Num->text(), "100");
    UserData::Instance().SetCoinsCount(200);
    MessageBus::Broadcast("UpdateCoin");
    Advance(0.25f);
    const int shown = coins->currentCoinCount;
    EXPECT_GT(shown, 110);
    EXPECT_LT(shown, 190);
    UserData::Instance().SetCoinsCount(300);
    MessageBus::Broadcast("UpdateCoin");
    Frames(1);
    EXPECT_NEAR(coins->currentCoinCount, shown, 10);
    Advance(0.6f);
    EXPECT_EQ(coins->currentCoinCount, 300);
    EXPECT_EQ(coins->Num->text(), "300");
    // Closed, it no longer listens.
    ViewController::CloseView(v->gameObject());
    Frames(1);
    EXPECT_EQ(MessageBus::ListenerCount("UpdateCoin"), 0u);
}

// The first customer walks in from the first entry; the next enters from the later entry while
// the first, after its reaction, walks out and is destroyed.
TEST_F(LobbyTest, CustomersWalkInAndOut) {
    LobbyProxy* lobby = LoadLobby();
    ASSERT_NE(lobby, nullptr);
    int arrived = 0;
    lobby->LoadMoveIn("Character_1", [&] { ++arrived; });
    GameObject* first = lobby->InCharacter.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "Character_1");
    EXPECT_NEAR(first->transform()->position().x, lobby->FirstPos.x, 1e-3f);
    Advance(1.3f);
    EXPECT_EQ(arrived, 0);
    Advance(0.7f);  // walk 1.46 s, turn from 1.4 s for 0.5 s
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(first->transform()->position().x, lobby->StopPos.x, 1e-3f);

    lobby->LoadMoveIn("Character_1", [&] { ++arrived; });
    EXPECT_EQ(lobby->OutCharacter.Get(), first);
    EXPECT_EQ(lobby->InCharacter.Get(), nullptr);
    Advance(6.0f);  // the longest reaction is 5.5 s
    GameObject* second = lobby->InCharacter.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    Advance(2.6f);
    EXPECT_EQ(arrived, 2);
    EXPECT_EQ(lobby->OutCharacter.Get(), nullptr);
    EXPECT_NEAR(second->transform()->position().x, lobby->StopPos.x, 1e-3f);
}

// The drawn menu: the start button's pink at its place once it has faded in.
TEST_F(LobbyTest, ScreenshotShowsTheStartButton) {
    MainView* v = OpenMenu();
    ASSERT_NE(v, nullptr);
    auto at = [&](float refX, float refY) {  // reference-canvas pixels from the bottom left
        RenderTexture& back = host_->backBuffer();
        const size_t x = size_t(refX / 1080.0f * kW), y = size_t(refY / 1920.0f * kH);
        const uint8_t* px = &back.colorBuffer()[(y * kW + x) * 4];
        return std::array<int, 3>{px[0], px[1], px[2]};
    };
    Frames(1);
    const auto before = at(300, 420);
    v->ShowStartBtn();
    Advance(0.4f);
    ASSERT_TRUE(host_->WriteScreenshot(dir / "lobby.png"));
    const auto pink = at(300, 420);  // 0xFF5C8A
    EXPECT_GT(pink[0], 230);
    EXPECT_LT(pink[1], 120);
    EXPECT_GT(pink[2], 110);
    EXPECT_LT(pink[2], 170);
    EXPECT_NE(before, pink);
    // The coin counter's gold icon at the top left.
    const auto gold = at(230 - 190 + 70, 1920 - 110);
    EXPECT_GT(gold[0], 200);
    EXPECT_GT(gold[1], 150);
    EXPECT_LT(gold[2], 80);
}

}  // namespace
}  // namespace screenstest
