#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class GradualFade;
class PaintableTexture;
}  // namespace engine

// Bakes two crossing colour ramps (bottom to top, left to right, each within its zone and shifted
// by its offset) into a copy of a paintable texture, as the target of its gradual fade.
class FourColorGradient : public engine::Behaviour {
public:
    engine::Ref<engine::PaintableTexture> m_PaintableTexture;
    engine::Ref<engine::GradualFade> m_GradientFade;
    engine::Color m_colorTop = engine::Color::white, m_colorBottom = engine::Color::white;
    engine::Color m_colorLeft = engine::Color::white, m_colorRight = engine::Color::white;
    float m_gradientOffsetVertical = 0, m_gradientOffsetHorizontal = 0;
    float m_gradientZoneMinVertical = 0, m_gradientZoneMaxVertical = 1;
    float m_gradientZoneMinHorizontal = 0, m_gradientZoneMaxHorizontal = 1;

    engine::Color colorTop() const { return m_colorTop; }
    engine::Color colorBottom() const { return m_colorBottom; }
    engine::Color colorLeft() const { return m_colorLeft; }
    engine::Color colorRight() const { return m_colorRight; }
    // A different value is stored and rebaked; an equal one does nothing.
    void SetColorTop(engine::Color c) { SetColor(m_colorTop, c); }
    void SetColorBottom(engine::Color c) { SetColor(m_colorBottom, c); }
    void SetColorLeft(engine::Color c) { SetColor(m_colorLeft, c); }
    void SetColorRight(engine::Color c) { SetColor(m_colorRight, c); }
    float gradientOffsetVertical() const { return m_gradientOffsetVertical; }
    float gradientOffsetHorizontal() const { return m_gradientOffsetHorizontal; }
    // Kept within [-1, 1]; a different value is stored and rebaked.
    void SetGradientOffsetVertical(float v) { SetOffset(m_gradientOffsetVertical, v); }
    void SetGradientOffsetHorizontal(float v) { SetOffset(m_gradientOffsetHorizontal, v); }

    void Refresh() { CopyTexture(); }
    void CopyTexture();
    int bakes() const { return bakes_; }

private:
    void SetColor(engine::Color& field, engine::Color c);
    void SetOffset(float& field, float v);
    int bakes_ = 0;
};
