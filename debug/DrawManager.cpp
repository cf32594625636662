/*
 * Turns pointer input into lines and erases them again. Update starts a line on the primary press,
 * adds points while it is held, and calls ClearLine while the secondary button is held. New lines
 * go to the back of lineQueue, and the erasing coroutines take them from the front. lineTemp holds
 * the line being erased and doubles as a busy flag: while it is set, no second eraser gets going.
 */
#include "debug/DrawManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {
Logger& log() {
    return Log::Get("DrawManager");
}
}  // namespace

void DrawManager::Awake() {
    if (GameObject* lines = GameObject::Find("Lines"))
        lineFather = lines->transform();
    else
        log().error("no object \"Lines\" in the scene; lines are drawn at the top level");
}

void DrawManager::Update() {
    if (Input::GetMouseButtonDown(0))
        CreateLine();
    else if (Input::GetMouseButton(0) && currentLine.Get())
        ControlLine();
    // Runs on every frame of the hold; the check at the top of BackwardRecorvery ends the surplus
    // coroutines at once.
    if (Input::GetMouseButton(1)) ClearLine();
}

std::optional<Vector3> DrawManager::PointerPoint() const {
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    Vector3 screen = Input::mousePosition();
    screen.z = 5;
    return camera->ScreenToWorldPoint(screen);
}

void DrawManager::CreateLine() {
    DrawLine* original = Line.Get();
    if (!original) {
        log().error("no line template is set; nothing is drawn");
        return;
    }
    std::optional<Vector3> point = PointerPoint();
    if (!point) {
        log().error("no main camera; nothing is drawn");
        return;
    }
    Transform* father = lineFather.Get();
    GameObject* copy = Instantiate(original->gameObject(), father);
    DrawLine* line = copy ? copy->GetComponent<DrawLine>() : nullptr;
    if (!line) return;
    copy->name = "Line";
    // The copy may bring the template's points along; the new line has to begin at the pointer.
    line->positions.clear();
    // Set before SetLinePosition, which writes to currentLine and does nothing while it is empty.
    currentLine = line;
    lineQueue.push_back(currentLine);
    SetLinePosition(*point);
    lastPos = *point;
    line->numCornerVertices = 0;
    line->startWidth = lineWidth;
    line->endWidth = lineWidth;
    if (father) copy->SetLayer(father->gameObject()->layer());
}

void DrawManager::ControlLine() {
    std::optional<Vector3> point = PointerPoint();
    if (!point) return;
    // lastPos moves only when a point is added, so slow movement adds up until it reaches the
    // distance.
    if (Vector3::Distance(*point, lastPos) >= minDetectedDistance) {
        SetLinePosition(*point);
        lastPos = *point;
    }
}

void DrawManager::SetLinePosition(Vector3 pos) {
    DrawLine* line = currentLine.Get();
    if (!line) return;
    line->SetPositionCount(line->positionCount() + 1);
    line->SetPosition(line->positionCount() - 1, pos);
}

void DrawManager::ClearLine() {
    currentLine.Reset();
    StartCoroutine(BackwardRecorvery());
}

Routine DrawManager::BackwardRecorvery() {
    if (lineTemp.Get() || lineQueue.empty()) co_return;
    lineTemp = lineQueue.front();
    lineQueue.pop_front();
    DrawLine* taken = lineTemp.Get();
    int count = taken ? taken->positionCount() : 0;
    float timer = 0;
    for (;;) {
        DrawLine* line = lineTemp.Get();
        // A line that is gone or empty ends this run. lineTemp is reset before the next coroutine
        // starts, or that one would return at once; the chain stops when the queue is empty.
        if (!line || line->positionCount() == 0) {
            if (line) {
                line->startWidth = 0;
                line->endWidth = 0;
            }
            lineTemp.Reset();
            StartCoroutine(BackwardRecorvery());
            co_return;
        }
        // With a fixed step of 0.02 and a speed of 10, one frame adds 0.2 and the next removes a
        // point: one point every two frames.
        if (timer < kTimerStep - kTimerSlack) {
            timer += Time::fixedDeltaTime() * recorverySpeed;
        } else {
            count = std::max(count - 1, 0);
            line->SetPositionCount(count);
            timer = 0;
        }
        co_await NextFrame();
    }
}

Routine DrawManager::ForwardRecorvery() {
    if (lineTemp.Get() || lineQueue.empty()) co_return;
    lineTemp = lineQueue.front();
    lineQueue.pop_front();
    // Here the line shrinks from its start: this copy loses its first point each time and is then
    // written back whole.
    positionList = lineTemp.Get() ? lineTemp->positions : std::vector<Vector3>{};
    float timer = 0;
    for (;;) {
        DrawLine* line = lineTemp.Get();
        if (!line || line->positionCount() == 0) {
            lineTemp.Reset();
            StartCoroutine(ForwardRecorvery());
            co_return;
        }
        if (timer < kTimerStep - kTimerSlack) {
            timer += Time::fixedDeltaTime() * recorverySpeed;
        } else {
            if (!positionList.empty()) positionList.erase(positionList.begin());
            line->SetPositions(positionList);
            timer = 0;
        }
        co_await NextFrame();
    }
}
