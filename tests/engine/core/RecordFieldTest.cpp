// Plain records in component fields: registered field tables, alone and in lists.
#include "CoreTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"

using namespace engine;
using namespace coretest;

namespace {

// A plain struct, neither Object nor component, that mixes references with plain values; it can be
// filled from JSON only through its registered field table.
struct Tab {
    Ref<GameObject> button;
    Ref<Transform> page;
    // Not zero, so an absent key, which leaves 7, can be told from a value that was cleared.
    int weight = 7;
    std::vector<int> marks;
};

// Has no field table on purpose: Pager registers a field of this type, and giving it a value in a
// template must be reported and leave 3 in place.
struct Unregistered {
    int value = 3;
};

struct Pager : Behaviour {
    std::vector<Tab> tabs;
    Tab spare;
    Unregistered odd;
};

// Registers the record and its component, and gathers warnings and errors in problems for the
// tests to search.
class RecordFieldTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        TypeRegistry::RegisterCoreTypes();
        // The registry can still hold the types from an earlier test in the same process. Both are
        // registered in this one branch, so finding Tab stands for Pager too.
        if (!TypeRegistry::FindRecord(typeid(Tab))) {
            TypeRegistry::RegisterRecord<Tab>("Test.Tab")
                .Field("button", &Tab::button)
                .Field("page", &Tab::page)
                .Field("weight", &Tab::weight)
                .Field("marks", &Tab::marks);
            TypeRegistry::Register<Pager>("Test.Pager")
                .Base<Behaviour>()
                .Field("tabs", &Pager::tabs)
                .Field("spare", &Pager::spare)
                .Field("odd", &Pager::odd);
        }
        Log::SetPrintEnabled(false);
        // The hook captures this, so TearDown must remove it before the fixture goes away.
        Log::SetCaptureHook([this](const LogRecord& r) {
            if (r.level >= LogLevel::Warning) problems.push_back(r.message);
        });
    }
    void TearDown() override {
        Log::SetCaptureHook(nullptr);
        Log::SetPrintEnabled(true);
        CoreTest::TearDown();
    }
    bool Reported(const std::string& text) const {
        for (const auto& m : problems)
            if (m.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> problems;
};

TEST_F(RecordFieldTest, ListsOfRecordsResolveTheirReferencesAndCopiesRebindThem) {
    // The fields name children that are written after them in the text. A path can become a Ref
    // only once the child exists, so the references have to be resolved after the tree is built.
    auto tpl = Template::Parse(R"({"root": {"name": "Pages",
        "components": [{"type": "Test.Pager", "fields": {
            "tabs": [{"button": "TabA", "page": "PageA", "weight": 1, "marks": [4, 5]},
                     {"button": "TabB"}],
            "spare": {"page": "PageB"}}}],
        "children": [{"name": "TabA"}, {"name": "PageA"}, {"name": "TabB"}, {"name": "PageB"}]}})",
                               "Pages");
    ASSERT_TRUE(tpl);
    GameObject* root = Instantiate(tpl);
    auto* pager = root->GetComponent<Pager>();
    ASSERT_NE(pager, nullptr);
    ASSERT_EQ(pager->tabs.size(), 2u);
    EXPECT_EQ(pager->tabs[0].button.Get(), root->transform()->Find("TabA")->gameObject());
    EXPECT_EQ(pager->tabs[0].page.Get(), root->transform()->Find("PageA"));
    EXPECT_EQ(pager->tabs[0].weight, 1);
    EXPECT_EQ(pager->tabs[0].marks, (std::vector<int>{4, 5}));
    EXPECT_EQ(pager->tabs[1].button.Get(), root->transform()->Find("TabB")->gameObject());
    // An absent reference stays null and is not reported, as the empty problems list below shows.
    EXPECT_FALSE(pager->tabs[1].page);
    EXPECT_EQ(pager->tabs[1].weight, 7);  // absent keys keep the defaults
    EXPECT_EQ(pager->spare.page.Get(), root->transform()->Find("PageB"));
    EXPECT_TRUE(problems.empty());

    // A copy of the live object points into the copy, not at the original's children.
    GameObject* copy = Instantiate(root);
    auto* copied = copy->GetComponent<Pager>();
    ASSERT_EQ(copied->tabs.size(), 2u);
    // Compared with the copy's own child, found by the same path; a plain copy of the Ref would
    // still give the original's TabA.
    EXPECT_EQ(copied->tabs[0].button.Get(), copy->transform()->Find("TabA")->gameObject());
    EXPECT_EQ(copied->spare.page.Get(), copy->transform()->Find("PageB"));
    EXPECT_EQ(copied->tabs[0].marks, (std::vector<int>{4, 5}));
}

TEST_F(RecordFieldTest, BadRecordValuesAreReportedAndTheRestStillApplies) {
    struct Case {
        const char* fields;
        const char* report;
        bool buttonSet;  // the good parts of the record still apply
    };
    // An unknown key, a list element that is no object, a value of the wrong type and a field of
    // an unregistered type. The second still yields one element, left at its defaults, so the list
    // size is 1 in all four cases and only the button differs.
    const Case cases[] = {
        {R"({"tabs": [{"button": "Tab", "colour": 3}]})", "has no field 'colour'", true},
        {R"({"tabs": [5]})", "is expected as a JSON object", false},
        {R"({"tabs": [{"weight": "heavy", "button": "Tab"}]})", "Test.Tab.weight: ", true},
        {R"({"tabs": [{"button": "Tab"}], "odd": {"value": 1}})", "is not registered", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // The list gathers over the whole test, so an earlier case's report could otherwise
        // satisfy this one.
        problems.clear();
        // The case's fields are pasted between two raw strings; the child "Tab" gives the button
        // paths in the table something to resolve to.
        auto tpl = Template::Parse(std::string(R"({"root": {"name": "P", "components": [
            {"type": "Test.Pager", "fields": )") +
                                       c.fields + R"(}], "children": [{"name": "Tab"}]}})",
                                   "P");
        ASSERT_TRUE(tpl);
        GameObject* root = Instantiate(tpl);
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(Reported(c.report));
        auto* pager = root->GetComponent<Pager>();
        EXPECT_EQ(pager->odd.value, 3);
        ASSERT_EQ(pager->tabs.size(), 1u);
        EXPECT_EQ(pager->tabs[0].button.Get(),
                  c.buttonSet ? root->transform()->Find("Tab")->gameObject() : nullptr);
    }
}

}  // namespace
