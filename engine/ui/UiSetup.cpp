/*
 * Registers the UI components with the type registry and connects the UI to the frame.
 * RegisterUiTypes describes the components under string names, with their bases, properties and
 * callable operations, and adds the font loader; a flag makes later calls return at once.
 * InstallUiFrame feeds touches to the EventSystem, adds the stage that processes them, answers the
 * gestures' question whether a point is over the UI, and installs the canvas and GUI drawing. The
 * two functions share no state here. The registered names are what a lookup goes by, so they
 * matter more than the members' own names.
 */
#include "engine/ui/UiSetup.h"

#include "engine/core/FrameStages.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Font.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Gui.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {
// A field set through a setter of the component.
template <class T, class M>
void Prop(TypeBuilder<T>& b, const char* name, M (T::*get)() const, void (T::*set)(M)) {
    // M is deduced from both member pointers and must come out the same, so a getter by value and
    // a setter by const reference don't fit here and need lambdas through Property. T must match
    // too: a pointer to an inherited member has the base's type, so such a member is registered on
    // the base. The pointers are captured by value, since this function's parameters are gone once
    // it returns.
    b.template Property<M>(
        name, [get](const T& o) { return (o.*get)(); }, [set](T& o, const M& v) { (o.*set)(v); });
}

// Works on the builder of any type that has padding and childAlignment. Padding is copied whole in
// both directions, so setting it replaces all four sides at once.
template <class T>
void RegisterLayoutGroupFields(TypeBuilder<T>& b) {
    b.template Property<RectOffset>(
         "padding", [](const T& g) { return g.padding; },
         [](T& g, const RectOffset& p) { g.padding = p; })
        .Field("childAlignment", &T::childAlignment);
}
}  // namespace

// nlohmann::json finds this by argument-dependent lookup, so it stays in RectOffset's namespace
// and out of the unnamed one above. It takes either an array of four numbers or an object with
// named sides.
void from_json(const nlohmann::json& j, RectOffset& r) {
    if (j.is_array() && j.size() == 4) {
        // get<int> throws on an element of the wrong kind, such as a string.
        r = {j[0].get<int>(), j[1].get<int>(), j[2].get<int>(), j[3].get<int>()};
        return;
    }
    // A missing side becomes 0 and doesn't keep its earlier value: {"left": 4} gives 4, 0, 0, 0.
    // An array of another length also lands here, and value() throws for anything that isn't an
    // object.
    r.left = j.value("left", 0);
    r.right = j.value("right", 0);
    r.top = j.value("top", 0);
    r.bottom = j.value("bottom", 0);
}
// Writes the object form with all four keys, which from_json reads back unchanged; the array form
// is accepted as input but not produced.
void to_json(nlohmann::json& j, const RectOffset& r) {
    j = {{"left", r.left}, {"right", r.right}, {"top", r.top}, {"bottom", r.bottom}};
}

void RegisterUiTypes() {
    // Set before the registrations start, so a repeated or nested call returns at once and no type
    // is registered twice from here.
    static bool done = false;
    if (done) return;
    done = true;
    // The base chains below start at Transform and Behaviour, so the core types go in first. The
    // same order holds further down: a UI base stands before the types that name it, as Graphic
    // before Image and Selectable before Button. Keep that order when adding a type.
    TypeRegistry::RegisterCoreTypes();

    {
        // Prop is used here so that a write runs the setter and whatever it does on a change.
        // Field, used for many members below, is given the data member itself and no setter to
        // run.
        auto b = TypeRegistry::Register<RectTransform>("RectTransform").Base<Transform>();
        Prop(b, "anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin);
        Prop(b, "anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax);
        Prop(b, "pivot", &RectTransform::pivot, &RectTransform::SetPivot);
        Prop(b, "sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
        Prop(b, "anchoredPosition", &RectTransform::anchoredPosition,
             &RectTransform::SetAnchoredPosition);
        Prop(b, "offsetMin", &RectTransform::offsetMin, &RectTransform::SetOffsetMin);
        Prop(b, "offsetMax", &RectTransform::offsetMax, &RectTransform::SetOffsetMax);
    }
    {
        auto b = TypeRegistry::Register<Canvas>("Canvas").Base<Behaviour>();
        b.Field("renderMode", &Canvas::renderMode)
            .Field("worldCamera", &Canvas::worldCamera)
            .Field("planeDistance", &Canvas::planeDistance)
            .Field("sortingOrder", &Canvas::sortingOrder)
            .Field("overrideSorting", &Canvas::overrideSorting)
            .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
        b.Property<std::string>(
            "sortingLayerName", [](const Canvas& c) { return c.sortingLayerName(); },
            [](Canvas& c, const std::string& n) { c.SetSortingLayerName(n); });
    }
    TypeRegistry::Register<CanvasScaler>("CanvasScaler")
        .Base<Behaviour>()
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
    TypeRegistry::Register<CanvasGroup>("CanvasGroup")
        .Base<Behaviour>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha);
    TypeRegistry::Register<GraphicRaycaster>("GraphicRaycaster")
        .Base<Behaviour>()
        .Field("blockingObjects", &GraphicRaycaster::blockingObjects)
        .Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
    {
        auto b = TypeRegistry::Register<Graphic>("Graphic").Base<Behaviour>();
        Prop(b, "color", &Graphic::color, &Graphic::SetColor);
        // A material left null makes UiRenderer draw the graphic with its default UI material.
        b.Field("raycastTarget", &Graphic::raycastTarget).Field("material", &Graphic::material);
        b.Operation("SetNativeSize", &Graphic::SetNativeSize);
    }
    {
        auto b = TypeRegistry::Register<Image>("Image").Base<Graphic>();
        b.Property<std::shared_ptr<Sprite>>(
            "sprite", [](const Image& i) { return i.sprite(); },
            [](Image& i, const std::shared_ptr<Sprite>& s) { i.SetSprite(s); });
        b.Field("type", &Image::type)
            .Field("preserveAspect", &Image::preserveAspect)
            .Field("fillCenter", &Image::fillCenter)
            .Field("fillMethod", &Image::fillMethod)
            .Field("fillClockwise", &Image::fillClockwise)
            .Field("fillOrigin", &Image::fillOrigin)
            .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
        Prop(b, "fillAmount", &Image::fillAmount, &Image::SetFillAmount);
        b.Operation("SetFillAmount", &Image::SetFillAmount);
    }
    {
        auto b = TypeRegistry::Register<RawImage>("RawImage").Base<Graphic>();
        b.Property<std::shared_ptr<Texture>>(
            "texture", [](const RawImage& i) { return i.texture(); },
            [](RawImage& i, const std::shared_ptr<Texture>& t) { i.SetTexture(t); });
        b.Field("uvRect", &RawImage::uvRect);
    }
    {
        auto b = TypeRegistry::Register<Text>("Text").Base<Graphic>();
        b.Property<std::string>(
            "text", [](const Text& t) { return t.text(); },
            [](Text& t, const std::string& s) { t.SetText(s); });
        // A null font is replaced by Font::Default(), so clearing the property puts the text back
        // on the default font.
        b.Property<std::shared_ptr<Font>>(
            "font", [](const Text& t) { return t.font(); },
            [](Text& t, const std::shared_ptr<Font>& f) { t.SetFont(f ? f : Font::Default()); });
        Prop(b, "fontSize", &Text::fontSize, &Text::SetFontSize);
        Prop(b, "lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing);
        Prop(b, "alignment", &Text::alignment, &Text::SetAlignment);
        Prop(b, "horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow);
        Prop(b, "verticalOverflow", &Text::verticalOverflow, &Text::SetVerticalOverflow);
        b.Field("supportRichText", &Text::supportRichText)
            .Field("resizeTextForBestFit", &Text::resizeTextForBestFit);
        b.Operation("SetText", &Text::SetText);
    }
    TypeRegistry::Register<RichText>("RichText").Base<Text>();
    TypeRegistry::Register<GuiBehaviour>("GuiBehaviour").Base<Behaviour>();
    TypeRegistry::Register<Mask>("Mask").Base<Behaviour>().Field("showMaskGraphic",
                                                                 &Mask::showMaskGraphic);
    TypeRegistry::Register<RectMask2D>("RectMask2D").Base<Behaviour>();
    {
        auto b = TypeRegistry::Register<Selectable>("Selectable").Base<Behaviour>();
        b.Field("transition", &Selectable::transition)
            .Field("targetGraphic", &Selectable::targetGraphic);
        Prop(b, "interactable", &Selectable::interactable, &Selectable::SetInteractable);
        // colors is one struct with several members; flat properties let one colour be set while
        // the others stay as they are. Setting pressedColor, for example, leaves normalColor and
        // disabledColor untouched.
        b.Property<Color>(
            "normalColor", [](const Selectable& s) { return s.colors.normalColor; },
            [](Selectable& s, const Color& c) { s.colors.normalColor = c; });
        b.Property<Color>(
            "pressedColor", [](const Selectable& s) { return s.colors.pressedColor; },
            [](Selectable& s, const Color& c) { s.colors.pressedColor = c; });
        b.Property<Color>(
            "disabledColor", [](const Selectable& s) { return s.colors.disabledColor; },
            [](Selectable& s, const Color& c) { s.colors.disabledColor = c; });
        b.Operation("SetInteractable", &Selectable::SetInteractable);
    }
    // The property reads and writes just onClick.persistent, so setting it leaves the rest of the
    // event alone. Toggle, Slider and ScrollRect expose onValueChanged in the same way.
    TypeRegistry::Register<Button>("Button")
        .Base<Selectable>()
        .Property<PersistentCallList>(
            "onClick", [](const Button& b) { return b.onClick.persistent; },
            [](Button& b, const PersistentCallList& l) { b.onClick.persistent = l; })
        .Operation("Press", &Button::Press);
    {
        auto b = TypeRegistry::Register<Toggle>("Toggle").Base<Selectable>();
        b.Field("graphic", &Toggle::graphic);
        // Writing the property uses the setter without notification, so filling in a stored state
        // doesn't pass for a change the user made. The SetIsOn operation below binds the other
        // setter.
        Prop(b, "isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify);
        b.Property<Ref<ToggleGroup>>(
            "group", [](const Toggle& t) { return Ref<ToggleGroup>(t.group()); },
            [](Toggle& t, const Ref<ToggleGroup>& g) { t.SetGroup(g.Get()); });
        b.Property<PersistentCallList>(
            "onValueChanged", [](const Toggle& t) { return t.onValueChanged.persistent; },
            [](Toggle& t, const PersistentCallList& l) { t.onValueChanged.persistent = l; });
        b.Operation("SetIsOn", &Toggle::SetIsOn);
    }
    TypeRegistry::Register<ToggleGroup>("ToggleGroup")
        .Base<Behaviour>()
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    {
        auto b = TypeRegistry::Register<Slider>("Slider").Base<Selectable>();
        b.Field("fillRect", &Slider::fillRect)
            .Field("handleRect", &Slider::handleRect)
            .Field("direction", &Slider::direction);
        Prop(b, "minValue", &Slider::minValue, &Slider::SetMinValue);
        Prop(b, "maxValue", &Slider::maxValue, &Slider::SetMaxValue);
        Prop(b, "wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers);
        // As with Toggle's isOn, the property sets the value without notifying, and the SetValue
        // operation is the other way in.
        Prop(b, "value", &Slider::value, &Slider::SetValueWithoutNotify);
        b.Property<PersistentCallList>(
            "onValueChanged", [](const Slider& s) { return s.onValueChanged.persistent; },
            [](Slider& s, const PersistentCallList& l) { s.onValueChanged.persistent = l; });
        b.Operation("SetValue", &Slider::SetValue);
    }
    {
        auto b = TypeRegistry::Register<ScrollRect>("ScrollRect").Base<Behaviour>();
        b.Field("content", &ScrollRect::content)
            .Field("viewport", &ScrollRect::viewport)
            .Field("horizontal", &ScrollRect::horizontal)
            .Field("vertical", &ScrollRect::vertical)
            .Field("movementType", &ScrollRect::movementType)
            .Field("elasticity", &ScrollRect::elasticity)
            .Field("inertia", &ScrollRect::inertia)
            .Field("decelerationRate", &ScrollRect::decelerationRate)
            .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
        b.Property<PersistentCallList>(
            "onValueChanged", [](const ScrollRect& s) { return s.onValueChanged.persistent; },
            [](ScrollRect& s, const PersistentCallList& l) { s.onValueChanged.persistent = l; });
    }
    TypeRegistry::Register<LoopScrollRect>("LoopScrollRect")
        .Base<ScrollRect>()
        .Field("itemSnapEnable", &LoopScrollRect::itemSnapEnable)
        .Field("viewPortSnapPivot", &LoopScrollRect::viewPortSnapPivot)
        .Field("itemSnapPivot", &LoopScrollRect::itemSnapPivot)
        .Field("smoothDumpRate", &LoopScrollRect::smoothDumpRate);
    // The size entries drop the members' Value suffix, and priority is registered as
    // layoutPriority. The string is the name a lookup uses, so a member can be renamed together
    // with its pointer here, but a changed string breaks whatever refers to the old one.
    TypeRegistry::Register<LayoutElement>("LayoutElement")
        .Base<Behaviour>()
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidthValue)
        .Field("minHeight", &LayoutElement::minHeightValue)
        .Field("preferredWidth", &LayoutElement::preferredWidthValue)
        .Field("preferredHeight", &LayoutElement::preferredHeightValue)
        .Field("flexibleWidth", &LayoutElement::flexibleWidthValue)
        .Field("flexibleHeight", &LayoutElement::flexibleHeightValue)
        .Field("layoutPriority", &LayoutElement::priority);
    {
        auto b = TypeRegistry::Register<LayoutGroup>("LayoutGroup").Base<Behaviour>();
        RegisterLayoutGroupFields(b);
    }
    {
        // The spacing and child settings live on this shared base, so the horizontal and vertical
        // groups register nothing more. GridLayoutGroup names LayoutGroup as its base and
        // registers a spacing of its own.
        auto b = TypeRegistry::Register<HorizontalOrVerticalLayoutGroup>(
                     "HorizontalOrVerticalLayoutGroup")
                     .Base<LayoutGroup>();
        b.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
            .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
            .Field("childForceExpandHeight",
                   &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
            .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
            .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
            .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
    }
    TypeRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup")
        .Base<HorizontalOrVerticalLayoutGroup>();
    TypeRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup")
        .Base<HorizontalOrVerticalLayoutGroup>();
    TypeRegistry::Register<GridLayoutGroup>("GridLayoutGroup")
        .Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
    TypeRegistry::Register<ContentSizeFitter>("ContentSizeFitter")
        .Base<Behaviour>()
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
    TypeRegistry::Register<EventSystem>("EventSystem")
        .Base<Behaviour>()
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
    {
        // Entries as one field per event type: "PointerClick": [<persistent calls>].
        auto b = TypeRegistry::Register<EventTrigger>("EventTrigger").Base<Behaviour>();
        // The position in this list is the enum value: the loop casts the index to
        // EventTriggerType, so PointerEnter is 0, PointerClick 4 and Cancel 16. The order must
        // match the enum; a name added or moved here without the same change there would bind a
        // property to another event.
        static const char* const kNames[] = {"PointerEnter",
                                             "PointerExit",
                                             "PointerDown",
                                             "PointerUp",
                                             "PointerClick",
                                             "Drag",
                                             "Drop",
                                             "Scroll",
                                             "UpdateSelected",
                                             "Select",
                                             "Deselect",
                                             "Move",
                                             "InitializePotentialDrag",
                                             "BeginDrag",
                                             "EndDrag",
                                             "Submit",
                                             "Cancel"};
        for (int i = 0; i < int(std::size(kNames)); ++i) {
            const auto type = EventTriggerType(i);
            b.Property<PersistentCallList>(
                kNames[i],
                [type](const EventTrigger& t) {
                    // The first entry with this event type wins; a second one of the same type
                    // isn't read.
                    for (const auto& e : t.triggers)
                        if (e.eventID == type) return e.callback.persistent;
                    return PersistentCallList{};
                },
                [type](EventTrigger& t, const PersistentCallList& l) {
                    // An empty list written to a trigger without entries does nothing, so the
                    // write alone adds no entry. Once there is an entry, an empty list goes
                    // through too, which lets a write clear calls set earlier: with PointerClick
                    // filled, writing [] to it empties it.
                    if (!l.empty() || !t.triggers.empty()) t.GetOrAdd(type).callback.persistent = l;
                });
        }
    }

    // Sits behind the done flag as well, so this function adds the loader once. A .ttf or .otf
    // asset is built from its bytes in memory, with its origin passed along.
    Resources::RegisterLoader<Font>("Font", {".ttf", ".otf"}, [](const AssetSource& s) {
        return Font::FromMemory(s.data, s.origin);
    });
}

void InstallUiFrame() {
    EventSystem::SetPointerSource([] {
        // Built anew on each call, with one entry per touch in the order Input lists them; no
        // touches give an empty list.
        std::vector<EventSystem::PointerInput> out;
        for (const Touch& t : Input::touches()) {
            EventSystem::PointerInput p;
            p.fingerId = t.fingerId;
            p.position = t.position;
            // Mapped case by case with no cast, so the two enums need not number their phases
            // alike.
            switch (t.phase) {
                case TouchPhase::Began:
                    p.phase = EventSystem::Phase::Began;
                    break;
                case TouchPhase::Moved:
                    p.phase = EventSystem::Phase::Moved;
                    break;
                case TouchPhase::Stationary:
                    p.phase = EventSystem::Phase::Stationary;
                    break;
                case TouchPhase::Ended:
                    p.phase = EventSystem::Phase::Ended;
                    break;
                case TouchPhase::Canceled:
                    p.phase = EventSystem::Phase::Canceled;
                    break;
            }
            out.push_back(p);
        }
        return out;
    });
    // Registered by name with AddOrReplace, so calling InstallUiFrame again replaces the stage and
    // doesn't process the events twice a frame.
    FrameStages::AddOrReplace(FramePhase::UIEvents, "UIEvents",
                              [] { EventSystem::ProcessFrame(); });
    Gestures::SetUiQuery([](int, Vector2 position) {
        Gestures::UiHit hit;
        if (!EventSystem::current()) return hit;  // no UI events, nothing is over the UI
        const RaycastResult top = EventSystem::RaycastTop(position);
        // overUi tells whether RaycastTop found a hit; element is copied in either case, so a
        // caller should look at overUi first.
        hit.overUi = top.isValid();
        hit.element = top.gameObject;
        return hit;
    });
    // UiRenderer keeps its hook handles, so a repeated call adds no second pair of hooks.
    UiRenderer::Install();
    GUI::Install();  // after the canvases, so it draws on top
}

}  // namespace engine
