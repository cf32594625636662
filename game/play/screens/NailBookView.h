#pragma once

#include <memory>

#include "game/data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/ui/View.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

// The nail book ("NailBookView"): pages of design slots turned forwards and backwards with a
// page-turn animation of 1 s. Selecting any slot shows Next, which leaves the free-design screen
// for the guided game (its one stored design, whatever slot was chosen).
class NailBookView : public View {
public:
    engine::Ref<engine::GameObject> BookPagePrefab;  // page template (an inactive child)
    engine::Ref<engine::Animator> PageAnim;
    engine::Ref<engine::Animator> PageChildAnim;
    engine::Ref<engine::Transform> NextPageParent;
    engine::Ref<engine::Transform> CurrPageParent;
    engine::Ref<engine::GameObject> NextBtn;
    engine::Ref<engine::GameObject> currentPage;
    engine::Ref<engine::GameObject> nextPage;
    // A page turn is running (shared by every book).
    static inline bool isPlayChangePage = false;

    void Init(const ViewData& data) override;
    void Close() override;
    void CreateFirstPage();
    void OnBtnNextPage();
    void OnBtnLastPage();
    void OnSelectItem(const std::shared_ptr<GameData::BaseRes>& item);
    void OnBtnNext();
    static bool IsPlayChangePage() { return isPlayChangePage; }

private:
    engine::GameObject* MakePage();
    void Trigger(const char* name);
    engine::Routine DelayHide(bool isShowLast);
};
