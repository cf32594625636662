#pragma once

// The main screen's canvas script as the hand sees it on its `mainCanvas` object. The game's
// `CanvasScript` implements it; the hand finds it with `GetComponent<ICanvasScript>()`.
class ICanvasScript {
public:
    virtual ~ICanvasScript() = default;
    virtual void SetStartButtonAction(bool show) = 0;
};
