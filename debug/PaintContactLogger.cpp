/*
 * Each handler hands its own marker to Line, so the log tells the contacts apart: aaa and bbb for
 * trigger enter and exit, cccc and ddd for collision enter and exit.
 */
#include "debug/PaintContactLogger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

// The prefix brings its own blanks: " aaa   " with other "Nail" and own name "Brush" gives " aaa
// Nail       Brush".
std::string PaintContactLogger::Line(const char* prefix, const engine::GameObject& other) const {
    return prefix + other.name + "       " + gameObject()->name;
}

void PaintContactLogger::OnTriggerEnter(const engine::GameObject& other) {
    engine::Debug::Log(Line(" aaa   ", other));
}

void PaintContactLogger::OnTriggerExit(const engine::GameObject& other) {
    engine::Debug::Log(Line(" bbb   ", other));
}

void PaintContactLogger::OnCollisionEnter(const engine::GameObject& other) {
    engine::Debug::Log(Line(" cccc   ", other));
}

void PaintContactLogger::OnCollisionExit(const engine::GameObject& other) {
    engine::Debug::Log(Line(" ddd   ", other));
}
