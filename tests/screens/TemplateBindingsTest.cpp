// Every control of the screens' templates is wired: a button, toggle or slider calls at least one
// operation, each call names an object of the template, a component on it and an operation that
// component has, and the control has a graphic that takes touches.

#include <fstream>
#include <nlohmann/json.hpp>

#include "ScreensFixture.h"
#include "services/ads/AdsTypes.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/FoundationTypes.h"

namespace screenstest {
namespace {

using nlohmann::json;

// A member of an object node, or `fallback` when the node is not an object or lacks it.
json Get(const json& node, const char* key, json fallback) {
    // An explicit null counts as a missing member.
    if (!node.is_object() || !node.contains(key) || node[key].is_null()) return fallback;
    return node[key];
}
// A member of another kind, such as a number, gives an empty text instead of throwing.
std::string Name(const json& node, const char* key) {
    const json v = Get(node, key, "");
    return v.is_string() ? v.get<std::string>() : "";
}

// Returns a pointer into the parsed document, valid as long as that document lives. Among children
// of the same name the first one wins.
const json* Child(const json& node, const std::string& name) {
    if (!node.is_object() || !node.contains("children") || !node["children"].is_array())
        return nullptr;
    for (const auto& c : node["children"])
        if (Name(c, "name") == name) return &c;
    return nullptr;
}

// The node at a path relative to the root ("" is the root itself); null when there is none.
const json* At(const json& root, const std::string& path) {
    const json* node = &root;
    size_t start = 0;
    while (node && start < path.size()) {
        const size_t slash = path.find('/', start);
        // Without a further slash the count is larger than what is left, and substr cuts it to the
        // rest of the path. For "a/b" the parts are "a" from position 0 and "b" from position 2.
        const std::string part = path.substr(start, slash - start);
        // A missing part makes node null, which ends the loop and becomes the result.
        node = Child(*node, part);
        start = slash == std::string::npos ? path.size() : slash + 1;
    }
    return node;
}

bool HasComponent(const json& node, const std::string& type) {
    for (const auto& c : Get(node, "components", json::array())) {
        // Walks from the component's own type up through its bases, so a call that names a base
        // class matches a derived component. An unregistered type matches nothing.
        for (const engine::TypeInfo* t = engine::TypeRegistry::Find(Name(c, "type")); t;
             t = t->base)
            if (t->name == type) return true;
    }
    return false;
}

// One touchable graphic anywhere in the subtree is enough, so a button whose image sits on a child
// passes. A graphic that does not mention raycastTarget counts as touchable.
bool TakesTouches(const json& node) {
    for (const auto& c : Get(node, "components", json::array())) {
        const std::string type = Name(c, "type");
        if ((type == "Image" || type == "RawImage" || type == "Text") &&
            Get(Get(c, "fields", json::object()), "raycastTarget", true).get<bool>())
            return true;
    }
    for (const auto& c : Get(node, "children", json::array()))
        if (TakesTouches(c)) return true;
    return false;
}

// root stays the same through the recursion because call targets are paths from the top, while
// node moves down. Faults are gathered rather than asserted, so one run lists them all.
void CheckControls(const json& root, const json& node, const std::string& where,
                   std::vector<std::string>& faults) {
    for (const auto& c : Get(node, "components", json::array())) {
        const std::string type = Name(c, "type");
        if (type != "Button" && type != "Toggle" && type != "Slider") continue;
        const json fields = Get(c, "fields", json::object());
        const json calls = Get(fields, type == "Button" ? "onClick" : "onValueChanged", json());
        // A missing list arrives as null, which is not an array, and so reports the same fault as
        // an empty one.
        if (!calls.is_array() || calls.empty())
            faults.push_back(where + ": " + type + " calls nothing");
        for (const auto& call : calls.is_array() ? calls : json::array()) {
            const std::string target = Name(call, "target"), comp = Name(call, "component"),
                              op = Name(call, "operation");
            // An empty target resolves to the root object.
            const json* t = At(root, target);
            const engine::TypeInfo* info = engine::TypeRegistry::Find(comp);
            if (!t)
                faults.push_back(where + ": no object '" + target + "'");
            else if (!HasComponent(*t, comp))
                faults.push_back(where + ": no " + comp + " on '" + target + "'");
            else if (!info || !info->FindOperation(op))
                faults.push_back(where + ": " + comp + " has no operation " + op);
        }
        // Checked once per control, outside the loop over its calls.
        if (!TakesTouches(node)) faults.push_back(where + ": nothing takes the touch");
    }
    // The name is appended at each level, so a fault reads like "Root/Panel/Close: ...".
    for (const auto& child : Get(node, "children", json::array()))
        CheckControls(root, child, where + "/" + Name(child, "name"), faults);
}

class TemplateBindingsTest : public ScreensTest {};

TEST_F(TemplateBindingsTest, EveryControlCallsAnOperationOfItsTemplate) {
    // The checks look types up by name, so these registrations, on top of those made in SetUp,
    // have to come before the first template.
    RegisterFoundationTypes();
    RegisterAdsTypes();
    for (const char* path :
         {"Prefab/UI/View/NailBookView.prefab", "Prefab/UI/View/FreeModeFinishView.prefab",
          "Prefab/UI/View/ArtWorkView.prefab", "Prefab/UI/View/DialogForm.prefab",
          "Prefab/UI/View/UnlockItemForm.prefab", "Prefab/UI/View/ToastForm.prefab",
          "Prefab/UI/View/MainView.prefab", "Prefab/UI/Widget/PoseSelectWidget.prefab",
          "Prefab/UI/Widget/PoserWidget.prefab", "Prefab/UI/Widget/ScreenShotWidget.prefab",
          "Prefab/UI/Widget/SaveFinishImageWidget.prefab"}) {
        SCOPED_TRACE(path);
        // Read straight from the content folder, past the resource roots, because the check needs
        // the raw JSON and not a built object.
        std::ifstream in(std::string(LQ_CONTENT_DIR) + "/" + path);
        ASSERT_TRUE(in) << path;
        // With exceptions turned off, malformed text gives a discarded value, which the next line
        // turns into a test failure.
        const json doc = json::parse(in, nullptr, false);
        ASSERT_FALSE(doc.is_discarded());
        const json& root = doc.at("root");
        for (const auto& c : Get(root, "components", json::array()))
            EXPECT_NE(engine::TypeRegistry::Find(Name(c, "type")), nullptr) << Name(c, "type");
        std::vector<std::string> faults;
        CheckControls(root, root, Name(root, "name"), faults);
        // Comparing with an empty list, instead of testing for emptiness, makes a failure print
        // every fault.
        EXPECT_EQ(faults, std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace screenstest
