#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonLimits.h"

namespace engine {
namespace {

TEST(JsonLimits, DepthCountsBracketsOutsideTextsOnly) {
    const JsonLimits limits{64, 3};
    struct Case {
        std::string text;
        bool within;
    };
    const Case cases[] = {
        {R"([[[1]]])", true},
        {R"([[[[1]]]])", false},
        {R"({"a":{"b":{"c":1}}})", true},
        {R"({"a":{"b":{"c":{}}}})", false},
        {R"(["[[[[[[", "{{{{"])", true},  // brackets inside texts
        {R"(["\"[[[[", [[1]]])", true},   // an escaped quote does not end the text
        {R"(["\\", [[[1]]]])", false},    // an escaped backslash does
        {"]]]]][[[", true},               // not JSON, but shallow: the parser refuses it
        {std::string(65, ' '), false},    // over the size
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckJsonLimits(c.text, limits).empty(), c.within) << c.text;
}

TEST(JsonLimits, ParseWithinSaysWhyItRefused) {
    std::string why;
    EXPECT_TRUE(ParseJsonWithin(std::string(300, '['), JsonLimits{}, &why).is_discarded());
    EXPECT_NE(why.find("nested"), std::string::npos);
    EXPECT_TRUE(ParseJsonWithin("{\"a\":", JsonLimits{}, &why).is_discarded());
    EXPECT_EQ(why, "not valid JSON");
    auto ok = ParseJsonWithin<nlohmann::ordered_json>(R"({"b":1,"a":2})", JsonLimits{}, &why);
    EXPECT_EQ(ok.dump(), R"({"b":1,"a":2})");
    EXPECT_TRUE(why.empty());
}

}  // namespace
}  // namespace engine
