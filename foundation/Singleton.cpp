/*
 * Turns a type's demangled name into the dotted object name, which the off-thread miss report also
 * prints.
 */
#include "foundation/Singleton.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

std::string SingletonObjectName(const std::type_info& type) {
    std::string name = engine::DemangledName(type);
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            // Steps over the second colon, so "A::B" gives "A.B"; a lone colon is copied
            // unchanged.
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

void ReportOffThreadMiss(const std::type_info& type) {
    engine::Log::Get("Singleton")
        .error("{} asked for on another thread before it exists", SingletonObjectName(type));
}
