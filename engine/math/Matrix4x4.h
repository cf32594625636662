/*
 * Builds, combines, applies and inverts 4x4 transforms over one flat array of 16 floats. The
 * builders fill in the elements directly, mostly starting from identity, and the multiply
 * functions apply the result to points or directions, with or without translation and the w
 * divide. Because vectors stand on the right, the rightmost matrix of a product acts first.
 * Columns 0 to 2 of an affine matrix hold the images of the x, y and z axes and column 3 the
 * translation, which is what rotation(), lossyScale() and GetPosition() read back.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// 4x4 transform matrix, column-major: m[col * 4 + row]; acts on column vectors
// (M * v). Left-handed, y up, z forward; projections look down +z and map the
// view volume to clip space with x, y, z in [-1, 1] after the w divide.
// Default-constructed is all zeros; start from Matrix4x4::identity.
struct Matrix4x4 {
    float m[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

    static const Matrix4x4 identity, zero;

    // Takes row first although storage runs by column: (0, 3) is m[12], the x translation.
    float& operator()(int row, int col) { return m[col * 4 + row]; }
    float operator()(int row, int col) const { return m[col * 4 + row]; }
    // The flat index follows storage order, so [1] is row 1 of column 0, not the next element of
    // row 0.
    float& operator[](int i) { return m[i]; }
    float operator[](int i) const { return m[i]; }

    // Element accessors named mRC (row R, column C).
    float& m00() { return m[0]; }
    float m00() const { return m[0]; }
    float& m01() { return m[4]; }
    float m01() const { return m[4]; }
    float& m02() { return m[8]; }
    float m02() const { return m[8]; }
    float& m03() { return m[12]; }
    float m03() const { return m[12]; }
    float& m10() { return m[1]; }
    float m10() const { return m[1]; }
    float& m11() { return m[5]; }
    float m11() const { return m[5]; }
    float& m12() { return m[9]; }
    float m12() const { return m[9]; }
    float& m13() { return m[13]; }
    float m13() const { return m[13]; }
    float& m20() { return m[2]; }
    float m20() const { return m[2]; }
    float& m21() { return m[6]; }
    float m21() const { return m[6]; }
    float& m22() { return m[10]; }
    float m22() const { return m[10]; }
    float& m23() { return m[14]; }
    float m23() const { return m[14]; }
    float& m30() { return m[3]; }
    float m30() const { return m[3]; }
    float& m31() { return m[7]; }
    float m31() const { return m[7]; }
    float& m32() { return m[11]; }
    float m32() const { return m[11]; }
    float& m33() { return m[15]; }
    float m33() const { return m[15]; }

    Vector4 GetColumn(int c) const { return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2], m[c * 4 + 3]}; }
    // Neighbours in a row lie four floats apart.
    Vector4 GetRow(int r) const { return {m[r], m[4 + r], m[8 + r], m[12 + r]}; }
    void SetColumn(int c, Vector4 v) {
        m[c * 4] = v.x;
        m[c * 4 + 1] = v.y;
        m[c * 4 + 2] = v.z;
        m[c * 4 + 3] = v.w;
    }
    void SetRow(int r, Vector4 v) {
        m[r] = v.x;
        m[4 + r] = v.y;
        m[8 + r] = v.z;
        m[12 + r] = v.w;
    }
    // Translation part of an affine transform.
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
        // Accumulates into a separate matrix, so a = a * b still reads the old elements of a
        // throughout.
        Matrix4x4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float s = 0;
                // Row of a times column of b, so (a * b) * v equals a * (b * v) up to rounding: b
                // is applied first.
                for (int k = 0; k < 4; ++k) s += a.m[k * 4 + row] * b.m[c * 4 + k];
                r.m[c * 4 + row] = s;
            }
        return r;
    }
    friend Vector4 operator*(const Matrix4x4& a, Vector4 v) {
        return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
                a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
                a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
                a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
    }
    // Exact element comparison.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
        for (int i = 0; i < 16; ++i)
            if (a.m[i] != b.m[i]) return false;
        return true;
    }
    friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

    // Full projective transform of a point, with the w divide.
    Vector3 MultiplyPoint(Vector3 p) const {
        Vector4 r = *this * Vector4{p.x, p.y, p.z, 1.0f};
        // A zero w has no finite image, so the result is the zero vector instead of infinities.
        // With Perspective, w is the view-space z: points in the camera plane end up here, and
        // points behind it have a negative w that flips the signs of x and y.
        float inv = r.w != 0.0f ? 1.0f / r.w : 0.0f;
        return {r.x * inv, r.y * inv, r.z * inv};
    }
    // Affine transform of a point (bottom row ignored).
    Vector3 MultiplyPoint3x4(Vector3 p) const {
        // Agrees with MultiplyPoint only while the bottom row is (0, 0, 0, 1), so projections need
        // the other method. It saves the w row and the division.
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    // Direction: no translation.
    Vector3 MultiplyVector(Vector3 v) const {
        // Scale still applies, so a unit vector may come back with another length.
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    Matrix4x4 transpose() const {
        Matrix4x4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) r.m[row * 4 + c] = m[c * 4 + row];
        return r;
    }
    float determinant() const;
    // The zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    static Matrix4x4 Inverse(const Matrix4x4& a) { return a.inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& a) { return a.transpose(); }

    static Matrix4x4 Translate(Vector3 t) {
        // Starting from identity leaves the bottom row at (0, 0, 0, 1), which keeps the matrix
        // affine.
        Matrix4x4 r = identity;
        r.m[12] = t.x;
        r.m[13] = t.y;
        r.m[14] = t.z;
        return r;
    }
    static Matrix4x4 Scale(Vector3 s) {
        Matrix4x4 r = identity;
        r.m[0] = s.x;
        r.m[5] = s.y;
        r.m[10] = s.z;
        return r;
    }
    static Matrix4x4 Rotate(Quaternion q) {
        // The formula expects a unit quaternion and doesn't normalise; another length would
        // distort the axes. A quarter turn about y (y = w = 0.7071) gives yy = wy = 0.5, so m[0] =
        // 0, m[2] = -1, m[8] = 1 and m[10] = 0: +z turns to +x.
        float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        Matrix4x4 r = identity;
        r.m[0] = 1 - 2 * (yy + zz);
        r.m[1] = 2 * (xy + wz);
        r.m[2] = 2 * (xz - wy);
        r.m[4] = 2 * (xy - wz);
        r.m[5] = 1 - 2 * (xx + zz);
        r.m[6] = 2 * (yz + wx);
        r.m[8] = 2 * (xz + wy);
        r.m[9] = 2 * (yz - wx);
        r.m[10] = 1 - 2 * (xx + yy);
        return r;
    }
    // Translation * rotation * scale.
    static Matrix4x4 TRS(Vector3 pos, Quaternion rot, Vector3 scale) {
        Matrix4x4 r = Rotate(rot);
        // Scaling whole columns equals Rotate(rot) * Scale(scale) without the full product, so
        // scale acts along the object's own axes, before rotation.
        for (int i = 0; i < 3; ++i) {
            r.m[i] *= scale.x;
            r.m[4 + i] *= scale.y;
            r.m[8 + i] *= scale.z;
        }
        // Set after the scaling, and in a column the loop doesn't touch, so the position is
        // neither scaled nor rotated.
        r.m[12] = pos.x;
        r.m[13] = pos.y;
        r.m[14] = pos.z;
        return r;
    }
    void SetTRS(Vector3 pos, Quaternion rot, Vector3 scale) { *this = TRS(pos, rot, scale); }

    // Perspective projection for a view space looking down +z; fov is the
    // vertical field of view in degrees. z = near maps to -1, z = far to +1.
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar) {
        // Cotangent of half the view angle: 90 degrees gives 1, so a point with y = z lands on the
        // top edge after the divide.
        float f = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
        float depth = zFar - zNear;
        // Starts from zeros, not identity, because m[15] must stay 0 for w to be z alone.
        Matrix4x4 r;
        // Narrows x by the aspect ratio: at 90 degrees and aspect 2, x = 2z reaches the right
        // edge.
        r.m[0] = aspect != 0.0f ? f / aspect : 0.0f;
        r.m[5] = f;
        // Together with m[14] this fixes the depth range. For near 1 and far 3 they are 2 and -3:
        // z = 1 gives (2 - 3) / 1 = -1 and z = 3 gives (6 - 3) / 3 = 1. Depth isn't linear in
        // between: z = 2 gives 0.5.
        r.m[10] = depth != 0.0f ? (zFar + zNear) / depth : 0.0f;
        // Copies view-space z into w, so the later divide shrinks distant points.
        r.m[11] = 1.0f;
        r.m[14] = depth != 0.0f ? -2.0f * zFar * zNear / depth : 0.0f;
        return r;
    }
    // Orthographic projection for a view space looking down +z.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
        Matrix4x4 r = identity;
        float w = right - left, h = top - bottom, d = zFar - zNear;
        // A volume with no width, height or depth can't be mapped, so the identity is returned
        // instead of dividing by zero.
        if (w == 0.0f || h == 0.0f || d == 0.0f) return r;
        r.m[0] = 2.0f / w;
        r.m[5] = 2.0f / h;
        r.m[10] = 2.0f / d;
        // Shifts the middle of the range to 0. For left 0 and right 10, m[0] is 0.2 and m[12] is
        // -1, so x = 0 maps to -1 and x = 10 to 1.
        r.m[12] = -(right + left) / w;
        r.m[13] = -(top + bottom) / h;
        r.m[14] = -(zFar + zNear) / d;
        return r;
    }
    // Object-to-world transform placed at from with +z towards to (a camera's
    // pose); its inverse is the view matrix.
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up) {
        return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
    }

    // Rotation part of a TRS matrix (scale removed).
    Quaternion rotation() const {
        // Dividing each axis column by its length undoes the scale TRS put there, leaving the
        // directions for FromBasis.
        Vector3 r = Vector3{m[0], m[1], m[2]}.normalized();
        Vector3 u = Vector3{m[4], m[5], m[6]}.normalized();
        Vector3 f = Vector3{m[8], m[9], m[10]}.normalized();
        return Quaternion::FromBasis(r, u, f);
    }
    // Per-axis scale of a TRS matrix.
    Vector3 lossyScale() const {
        // Lengths carry no sign, so a scale of (-1, 1, 1) reads back as (1, 1, 1).
        return {Vector3{m[0], m[1], m[2]}.magnitude(), Vector3{m[4], m[5], m[6]}.magnitude(),
                Vector3{m[8], m[9], m[10]}.magnitude()};
    }

    static bool ApproxEquals(const Matrix4x4& a, const Matrix4x4& b, float eps) {
        // The tolerance is absolute and shared by all elements, so large translations need as
        // close a match as rotation terms.
        for (int i = 0; i < 16; ++i)
            if (Mathf::Abs(a.m[i] - b.m[i]) > eps) return false;
        return true;
    }
};

// The values are listed column by column.
inline constexpr Matrix4x4 Matrix4x4::identity{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
inline constexpr Matrix4x4 Matrix4x4::zero{};

inline float Matrix4x4::determinant() const {
    const float* a = m;
    // b00 to b05 are the 2x2 minors of columns 0 and 1, b06 to b11 those of columns 2 and 3.
    // Pairing each with its complementary minor gives the determinant without expanding 3x3 ones.
    // For Scale (2, 3, 4), b00 = 6, b11 = 4 and the other products vanish, giving 24.
    float b00 = a[0] * a[5] - a[1] * a[4], b01 = a[0] * a[6] - a[2] * a[4];
    float b02 = a[0] * a[7] - a[3] * a[4], b03 = a[1] * a[6] - a[2] * a[5];
    float b04 = a[1] * a[7] - a[3] * a[5], b05 = a[2] * a[7] - a[3] * a[6];
    float b06 = a[8] * a[13] - a[9] * a[12], b07 = a[8] * a[14] - a[10] * a[12];
    float b08 = a[8] * a[15] - a[11] * a[12], b09 = a[9] * a[14] - a[10] * a[13];
    float b10 = a[9] * a[15] - a[11] * a[13], b11 = a[10] * a[15] - a[11] * a[14];
    return b00 * b11 - b01 * b10 + b02 * b09 + b03 * b08 - b04 * b07 + b05 * b06;
}

inline Matrix4x4 Matrix4x4::inverse() const {
    const float* a = m;
    // Same minors as in determinant(), kept here because the elements of the inverse reuse them; a
    // change to one set must be made in both.
    float b00 = a[0] * a[5] - a[1] * a[4], b01 = a[0] * a[6] - a[2] * a[4];
    float b02 = a[0] * a[7] - a[3] * a[4], b03 = a[1] * a[6] - a[2] * a[5];
    float b04 = a[1] * a[7] - a[3] * a[5], b05 = a[2] * a[7] - a[3] * a[6];
    float b06 = a[8] * a[13] - a[9] * a[12], b07 = a[8] * a[14] - a[10] * a[12];
    float b08 = a[8] * a[15] - a[11] * a[12], b09 = a[9] * a[14] - a[10] * a[13];
    float b10 = a[9] * a[15] - a[11] * a[13], b11 = a[10] * a[15] - a[11] * a[14];
    float det = b00 * b11 - b01 * b10 + b02 * b09 + b03 * b08 - b04 * b07 + b05 * b06;
    // Tests for exactly zero, so a nearly singular matrix is still inverted, with very large
    // elements. The finite check catches overflow and NaN in the input.
    if (det == 0.0f || !std::isfinite(det)) return zero;
    float id = 1.0f / det;
    Matrix4x4 r;
    // Each element is a signed cofactor, already transposed into place, over the determinant. For
    // Scale (2, 3, 4), m[0] = 3 * 4 / 24 = 0.5.
    r.m[0] = (a[5] * b11 - a[6] * b10 + a[7] * b09) * id;
    r.m[1] = (a[2] * b10 - a[1] * b11 - a[3] * b09) * id;
    r.m[2] = (a[13] * b05 - a[14] * b04 + a[15] * b03) * id;
    r.m[3] = (a[10] * b04 - a[9] * b05 - a[11] * b03) * id;
    r.m[4] = (a[6] * b08 - a[4] * b11 - a[7] * b07) * id;
    r.m[5] = (a[0] * b11 - a[2] * b08 + a[3] * b07) * id;
    r.m[6] = (a[14] * b02 - a[12] * b05 - a[15] * b01) * id;
    r.m[7] = (a[8] * b05 - a[10] * b02 + a[11] * b01) * id;
    r.m[8] = (a[4] * b10 - a[5] * b08 + a[7] * b06) * id;
    r.m[9] = (a[1] * b08 - a[0] * b10 - a[3] * b06) * id;
    r.m[10] = (a[12] * b04 - a[13] * b02 + a[15] * b00) * id;
    r.m[11] = (a[9] * b02 - a[8] * b04 - a[11] * b00) * id;
    r.m[12] = (a[5] * b07 - a[4] * b09 - a[6] * b06) * id;
    r.m[13] = (a[0] * b09 - a[1] * b07 + a[2] * b06) * id;
    r.m[14] = (a[13] * b01 - a[12] * b03 - a[14] * b00) * id;
    r.m[15] = (a[8] * b03 - a[9] * b01 + a[10] * b00) * id;
    return r;
}

}  // namespace engine
