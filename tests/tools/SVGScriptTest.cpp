/*
 * Tests how SVG shape files become cutting zones and how the script draws them. Element ids supply
 * name, step, sub-step and plate length; BuildZones filters, sorts and groups elements by these;
 * the script then renders preview, outline and mask over successive frames and calls the listener
 * once the mask exists. The fixture instantiates the script from its template, writes shape files
 * into the test's content folder and reads rendered texels back in document coordinates. Flood
 * fill is tested apart from this, on a small texture.
 */
#include <fstream>

#include "FixingTestScene.h"
#include "engine/core/Template.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "foundation/ResourcesManager.h"
#include "game/tools/SVGImage.h"
#include "game/tools/SVGScript.h"

using namespace engine;

namespace fixing_test {
namespace {

// Stores one entry per callback, so the size of `calls` tells how often the script reported. The
// entry is the frame number when a clock is set and 0 otherwise.
class RecordingListener : public Behaviour, public ISvgShapeAnalysisListener {
public:
    std::vector<int> calls;
    std::function<int()> clock;
    void FinishSvgShapeTransformMaskImage() override { calls.push_back(clock ? clock() : 0); }
};

std::string Svg(const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)" +
           body + "</svg>";
}

class SVGScriptTest : public FixingTest {
protected:
    void SetUp() override {
        FixingTest::SetUp();
        auto tpl = ResourcesManager::Load<Template>("Other/Prefabs/SVG/SVGAnalysis.prefab");
        ASSERT_NE(tpl, nullptr);
        script = Instantiate(tpl)->GetComponent<SVGScript>();
        ASSERT_NE(script, nullptr);
        auto* owner = GameObject::Create("Controller");
        listener = owner->AddComponent<RecordingListener>();
        listener->clock = [this] { return frame(); };
    }
    // The temporary stream closes at the end of its statement, so the file is complete before the
    // script can load it. Existing text under the same name is replaced.
    void WriteAsset(const std::string& shape, const std::string& file, const std::string& text) {
        auto folder = dir / "content" / SVGScript::kShapeRoot / shape;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / file) << text;
    }
    // A shape "dot": zone 1 a disc in the middle, zone 2 a square in the top-left corner
    // (document y grows downwards), each for the short plate; a long-plate element too.
    void WriteDotShape() {
        const std::string disc = R"(<circle cx="32" cy="32" r="10" fill="#FF0000"/>)";
        const std::string square = R"(<path d="M4 4 H20 V20 H4 Z" fill="#00FF00"/>)";
        // Step 3 stands before step 1 and there is no step 2, so the script has to sort the zones
        // and count them by position, not by step number. The "-l" circle must drop out when the
        // short plate is asked for.
        WriteAsset(
            "dot", "dot.asset",
            Svg(R"(<path id="dot.3-s" d="M4 4 H20 V20 H4 Z"/><circle id="dot.1-s" cx="32" cy="32" r="10"/>)"
                R"(<circle id="dot.1-l" cx="10" cy="50" r="5"/>)"));
        WriteAsset("dot", "dot_s.asset", Svg(disc + square));
        WriteAsset("dot", "dot.1-s.asset",
                   Svg(R"(<circle cx="32" cy="32" r="10" fill="#FFFFFF"/>)"));
        WriteAsset("dot", "dot.2-s.asset", Svg(R"(<path d="M4 4 H20 V20 H4 Z" fill="#FFFFFF"/>)"));
    }
    // Texel (x, y) of a 256 target at document point (dx, dy) of the 64-unit document.
    static Color At(const std::shared_ptr<Texture>& t, float dx, float dy) {
        auto* rt = dynamic_cast<RenderTexture*>(t.get());
        EXPECT_NE(rt, nullptr);
        if (!rt) return {};
        // 256 texels over 64 units give 4 texels per unit, and y is flipped because texture row 0
        // is the bottom. Document point (12, 52) becomes x = 48, y = 255 - 208 = 47. Both
        // coordinates must lie in 0 up to but not including 64, or the read leaves the buffer.
        int x = int(dx * 4), y = 255 - int(dy * 4);
        const uint8_t* p = rt->colorBuffer().data() + (size_t(y) * 256 + size_t(x)) * 4;
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
    // Writes zones as text for comparison: "|" between zones, "," between the parts of one zone,
    // and the sub-step only when it is not 0. Step 1 followed by step 2 with two sub-parts reads
    // "1|2.1,2.2".
    static std::string Describe(const std::vector<std::vector<SvgShapeModel>>& zones) {
        std::string out;
        for (const auto& zone : zones) {
            if (!out.empty()) out += "|";
            for (size_t i = 0; i < zone.size(); ++i)
                out += (i ? "," : "") + std::to_string(zone[i].step) +
                       (zone[i].subStep ? "." + std::to_string(zone[i].subStep) : "");
        }
        return out;
    }
    SVGScript* script = nullptr;
    RecordingListener* listener = nullptr;
};

TEST_F(SVGScriptTest, ElementIdsCarryNameStepSubStepAndPlate) {
    struct Case {
        const char* id;
        const char* name;
        int step, subStep;
        bool isLong;
    };
    // The edge cases: without a dot the name stays empty but the plate suffix still counts; text
    // after the plate letter is ignored; an unreadable step leaves 0 while the sub-step after it
    // is still read.
    const Case cases[] = {{"star.2.1-l", "star", 2, 1, true}, {"star.3-s", "star", 3, 0, false},
                          {"star.3", "star", 3, 0, false},    {"frame-l", "", 0, 0, true},
                          {"star.3-l-x", "star", 3, 0, true}, {"star.x.2", "star", 0, 2, false}};
    for (const Case& c : cases) {
        SvgShapeModel m;
        m.AnalysisBaseInfoWith(c.id);
        EXPECT_EQ(m.svgShapeName, c.name) << c.id;
        EXPECT_EQ(m.step, c.step) << c.id;
        EXPECT_EQ(m.subStep, c.subStep) << c.id;
        EXPECT_EQ(m.isLongNailPlate, c.isLong) << c.id;
    }
    EXPECT_TRUE(Logged("not a zone number", LogLevel::Warning));
}

TEST_F(SVGScriptTest, ZonesFollowTheStepsOfThePlateLength) {
    struct Case {
        std::string body;
        bool isLong;
        std::string zones;
    };
    // Starts with the quote that closes the id, so the cases below can end their id text right
    // before it.
    const std::string c = R"(" cx="5" cy="5" r="2"/>)";
    const Case cases[] = {
        {"<circle id=\"s.2.1" + c + "<circle id=\"s.1" + c + "<circle id=\"s.2.2" + c, false,
         "1|2.1,2.2"},
        // Equal steps keep the document's order.
        {"<circle id=\"s.2.2" + c + "<circle id=\"s.2.1" + c, false, "2.2,2.1"},
        {"<circle id=\"s.2" + c + "<circle id=\"s.2" + c, false, "2|2"},
        {"<circle id=\"s.1-l" + c + "<circle id=\"s.2-s" + c + "<circle id=\"s.3" + c +
             "<circle id=\"s.4-x" + c,
         true, "1"},
        {"<circle id=\"s.1-l" + c + "<circle id=\"s.2-s" + c + "<circle id=\"s.3" + c +
             "<circle id=\"s.4-x" + c,
         false, "2|3|4"},
        {"<circle id=\"s.2-l" + c + "<circle id=\"frame-l" + c, true, "0|2"},
        // Other kinds carry no zone data and are dropped; a sub-part with no zone of its step
        // opens its own.
        {"<rect id=\"s.1\" width=\"3\" height=\"3\"/><ellipse id=\"s.3.1\" cx=\"5\" cy=\"5\" "
         "rx=\"2\" ry=\"1\"/>",
         false, "3.1"},
    };
    // The table pins these rules: sub-parts of one step share a zone, while two plain elements of
    // the same step stay apart ("2|2"). The long plate takes "-l" elements alone; the short plate
    // takes "-s", no suffix and an unknown suffix. An element without a step counts as 0 and so
    // comes first.
    for (const Case& k : cases) {
        auto doc = SvgDocument::Parse(Svg(k.body));
        ASSERT_TRUE(doc) << k.body;
        auto shared = std::make_shared<SvgDocument>(std::move(*doc));
        auto zones = SVGScript::BuildZones(shared, k.isLong);
        EXPECT_EQ(Describe(zones), k.zones) << k.body;
        for (const auto& zone : zones)
            for (const auto& m : zone) EXPECT_FALSE(m.svgPathList.empty());
    }
}

TEST_F(SVGScriptTest, PassesRenderPreviewOutlineAndMaskThenCallBack) {
    WriteDotShape();
    // The call itself only reads the zones; rendering is spread over the following frames. Preview
    // appears after frame 2, outline after frame 3, and mask, callback and the step increase after
    // frame 4.
    script->SetSvgShapeWithSvgName("dot", listener->gameObject(), false);
    EXPECT_EQ(script->totalStep, 2);
    EXPECT_EQ(script->currentStep, 0);
    // Two frame ends before the preview, one before each of outline and mask.
    Frames(1);
    EXPECT_EQ(script->cutPerviewImage, nullptr);
    Frames(1);
    ASSERT_NE(script->cutPerviewImage, nullptr);
    EXPECT_EQ(script->cutImage1, nullptr);
    Frames(1);
    ASSERT_NE(script->cutImage1, nullptr);
    EXPECT_TRUE(listener->calls.empty());
    Frames(1);
    ASSERT_NE(script->cutImage4, nullptr);
    ASSERT_EQ(listener->calls.size(), 1u);
    EXPECT_EQ(script->currentStep, 1);

    // Preview: the whole shape in its colours, document top at the texture top.
    EXPECT_GT(At(script->cutPerviewImage, 32, 32).r, 0.9f);
    EXPECT_GT(At(script->cutPerviewImage, 12, 12).g, 0.9f);
    // (12, 52) is the square's centre mirrored top to bottom (64 - 12 = 52), so a preview rendered
    // upside down would fail here.
    EXPECT_EQ(At(script->cutPerviewImage, 12, 52).a, 0.0f);
    // Mask of zone 1 (step 1): the disc only.
    EXPECT_EQ(At(script->cutImage4, 32, 32).a, 1.0f);
    EXPECT_EQ(At(script->cutImage4, 12, 12).a, 0.0f);
    // Outline of zone 1: dots on the circle, nothing at its centre.
    float ring = 0;
    // The outline is dotted, so a single sample may fall into a gap. Taking the highest alpha of
    // 36 points around the circle needs just one of them to hit a dot.
    for (int deg = 0; deg < 360; deg += 10) {
        float r = 10, a = float(deg) * 3.14159265f / 180.0f;
        ring = std::max(ring, At(script->cutImage1, 32 + r * std::cos(a), 32 + r * std::sin(a)).a);
    }
    EXPECT_GT(ring, 0.5f);
    EXPECT_EQ(At(script->cutImage1, 32, 32).a, 0.0f);

    // The next zone (step 3) uses mask asset 2 and renders into the same texture.
    const auto mask = script->cutImage4;
    // With currentStep at 1 this starts the second zone. No new preview is made, so two frames
    // suffice for outline and mask, and currentStep then equals totalStep.
    script->CreateDottedLineImage();
    Frames(2);
    EXPECT_EQ(listener->calls.size(), 2u);
    EXPECT_EQ(script->cutImage4, mask);
    EXPECT_EQ(At(mask, 32, 32).a, 0.0f);
    EXPECT_EQ(At(mask, 12, 12).a, 1.0f);
    EXPECT_EQ(script->currentStep, 2);
    // Warnings are allowed here; an entry at Error level or above fails the test. The lock guards
    // the log list while it is read.
    std::lock_guard lock(logMutex);
    for (const auto& r : logs) EXPECT_LT(r.level, LogLevel::Error) << r.message;
}

TEST_F(SVGScriptTest, MissingOrBrokenShapesAreLoggedAndStillCallBack) {
    struct Case {
        const char* shape;
        const char* text;  // null: no file
        const char* logged;
    };
    const Case cases[] = {{"none", nullptr, "not found"},
                          {"broken", "<svg><path id=\"broken.1\" d=\"M0 0", "not a usable SVG"},
                          {"empty", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "no zone"},
                          {"../../Prefabs/SVG/SVGAnalysis", nullptr, "not a shape name"}};
    // A shape that fails must still call back exactly once, otherwise a controller waiting for the
    // callback would hang. The list is cleared per case because all cases share one listener. A
    // name containing path parts is refused with its own message instead of being reported as not
    // found.
    for (const Case& c : cases) {
        if (c.text) WriteAsset(c.shape, std::string(c.shape) + ".asset", c.text);
        listener->calls.clear();
        script->SetSvgShapeWithSvgName(c.shape, listener->gameObject(), false);
        EXPECT_EQ(script->totalStep, 0) << c.shape;
        Frames(5);
        EXPECT_EQ(listener->calls.size(), 1u) << c.shape;
        EXPECT_TRUE(Logged(c.logged, LogLevel::Error)) << c.shape;
    }
    // A callback object that is gone only suppresses the callback.
    WriteDotShape();
    script->SetSvgShapeWithSvgName("dot", listener->gameObject(), false);
    // Destroyed after the request but before the first frame, so the passes run with a dead
    // target. They must still finish and raise currentStep to 1.
    Object::Destroy(listener->gameObject());
    Frames(5);
    EXPECT_EQ(script->currentStep, 1);
}

TEST_F(SVGScriptTest, FloodFillFillsTheTransparentRegionAroundASeed) {
    auto tex = std::make_shared<Texture2D>(16, 16, TextureFormat::RGBA32);
    // Column 8 is opaque over the full height and everything else is transparent, so a fill from
    // the left has no way round to the right side.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) tex->SetPixel(x, y, x == 8 ? Color::black : Color{0, 0, 0, 0});
    // Seed (4, 16 - 4): left of the wall.
    auto filled = script->CalculateVector2(tex, {{4, 4}});
    ASSERT_NE(filled, tex);
    EXPECT_EQ(filled->GetPixel(4, 12).a, 1.0f);
    EXPECT_EQ(filled->GetPixel(1, 1).a, 1.0f);
    EXPECT_EQ(filled->GetPixel(12, 12).a, 0.0f);  // behind the wall
    EXPECT_EQ(filled->GetPixel(0, 0).a, 0.0f);    // the border is never filled
    // A seed on an opaque pixel gives the texture back; one outside it is skipped.
    EXPECT_EQ(script->CalculateVector2(tex, {{8, 8}}), tex);
    // The only seed lies outside the 16 x 16 texture. It must not be used as an index, and the
    // call still has to return a texture.
    EXPECT_NE(script->CalculateVector2(tex, {{40, -3}}), nullptr);
}

}  // namespace
}  // namespace fixing_test
