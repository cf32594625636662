/*
 * GoogleTest finds these PrintTo overloads through the namespace of the printed type, so they must
 * stay in that namespace; inline lets several test files include them.
 */
#pragma once

#include <ostream>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Readable failure messages for math values.
namespace engine {
inline void PrintTo(Vector2 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(Vector3 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(Quaternion q, std::ostream* os) {
    // Adds the Euler angles, since raw quaternion components are hard to read as a rotation.
    Vector3 e = q.eulerAngles();
    *os << "q(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ") euler(" << e.x << ", "
        << e.y << ", " << e.z << ")";
}
inline void PrintTo(Color c, std::ostream* os) {
    *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace engine
