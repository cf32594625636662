/*
 * Opens and closes developer screens by type name and runs their registered operations from
 * console buttons. The type name is also the name of the screen's object, so finding an object by
 * that name is how Toggle and Call know whether a screen is showing; no other state is kept.
 */
#include "debug/DebugScreens.h"

#include <stdexcept>

#include "debug/DevScreenTypes.h"
#include "debug/QorClientDebug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Serialization.h"
#include "engine/core/TypeRegistry.h"
#include "engine/plugins/DebugConsole.h"

const std::vector<std::string>& DebugScreens::Names() {
    static const std::vector<std::string> names = {
        "Fps", "DrawFps", "Demo", "LoginDemo", "InitDemo", "GameEventDemo", "PaintContactLogger"};
    return names;
}

void DebugScreens::RegisterWithConsole() {
    // Both registrations must come before the loop, which looks each type up to list its
    // operations.
    RegisterDebugTypes();
    RegisterDevScreenTypes();
    for (const std::string& name : Names()) {
        engine::DebugConsole::AddButton("Show " + name, [name] { Toggle(name); });
        // The screen's own operations (what its buttons would call), on the shown screen.
        const engine::TypeInfo* type = engine::TypeRegistry::Find(name);
        // An unregistered type keeps its Show button, and pressing that logs the error in Toggle.
        if (!type) continue;
        // The operation's name is copied into the callback, so the button doesn't refer back to
        // the loop variable.
        for (const engine::OperationInfo& op : type->operations)
            engine::DebugConsole::AddButton(name + "." + op.name, [name, op = op.name] {
                if (!Call(name, op))
                    throw std::runtime_error("show " + name + " first (\"press Show " + name +
                                             "\")");
            });
    }
}

bool DebugScreens::Call(const std::string& typeName, const std::string& operation) {
    engine::GameObject* shown = engine::GameObject::Find(typeName);
    const engine::TypeInfo* type = engine::TypeRegistry::Find(typeName);
    if (!shown || !type) return false;
    engine::Component* component = shown->GetComponent(typeName);
    const engine::OperationInfo* op = type->FindOperation(operation);
    if (!component || !op) return false;
    // Operations run with an empty argument, since a button press has none to give.
    op->invoke(*component, engine::OperationArg{});
    return true;
}

// True means the switch worked, whether the screen was shown or hidden.
bool DebugScreens::Toggle(const std::string& typeName) {
    if (!engine::TypeRegistry::Find(typeName)) {
        engine::Log::Get("DebugScreens").error("no screen type \"{}\" is registered", typeName);
        return false;
    }
    if (engine::GameObject* shown = engine::GameObject::Find(typeName)) {
        engine::Object::Destroy(shown);
        return true;
    }
    engine::GameObject* go = engine::GameObject::Create(typeName);
    // Keeps the screen open when the game loads another scene.
    engine::SceneManager::DontDestroyOnLoad(go);
    if (!go->AddComponent(typeName)) {
        engine::Log::Get("DebugScreens").error("the screen \"{}\" cannot be made", typeName);
        // Without this the empty object would remain, and the next press would take it for a
        // showing screen and merely remove it.
        engine::Object::Destroy(go);
        return false;
    }
    return true;
}
