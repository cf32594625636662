#include <gtest/gtest.h>

#include <string>

#include "services/backend/QorJson.h"
#include "services/backend/QorSwitcherConfig.h"

namespace {

std::string Nested(size_t depth) {
    return "{\"a\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// A hostile answer (nested 70 000 deep, or larger than any real answer) is refused as a bad
// answer instead of overflowing the stack when the tree is copied into the record.
TEST(QorJsonLimits, DeepOrHugeAnswersAreRefusedAndOrdinaryOnesRead) {
    struct Case {
        const char* what;
        std::string text;
        bool accepted;
    };
    const Case cases[] = {
        {"ordinary", R"({"a":[[1,{"b":"]]]]"}]]})", true},
        {"nested to the limit", Nested(127), true},
        {"nested one too deep", Nested(128), false},
        {"nested 70000 deep", Nested(70000), false},
        {"larger than any answer", "{\"a\":\"" + std::string(9u << 20, 'x') + "\"}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.accepted) {
            QorJsonValue v = QorJson::Parse<QorJsonValue>(c.text);
            EXPECT_TRUE(v.is_object());
        } else {
            EXPECT_THROW(QorJson::Parse<QorJsonValue>(c.text), QorJsonError);
        }
    }
    EXPECT_FALSE(QorSwitcherConfig::FromJson(Nested(70000)));
}

}  // namespace
