// Building scenes from scene files: widgets, objects, components, binding by name, and the
// problems a file can have, each reported with its place while the rest still loads.

#include "engine/ResourceLookup.h"
#include "engine/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Container.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SceneFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TestComponents.h"
#include "support/TempFolder.h"

using namespace engine;
using namespace engine::widgets;

namespace {

// Each test gets its own content folder, registry and scene. The constructor writes the star
// picture after the lookup has been made, so the lookup has to find files that appear later than
// itself.
class SceneFileTest : public ::testing::Test {
protected:
    SceneFileTest()
    {
        std::filesystem::create_directories(content / "Gallery");
        std::ofstream(content / "Gallery" / "star.svg") << "<svg xmlns='http://www.w3.org/2000/svg'/>";
    }

    // Builds the scene from text and runs a layout pass so that tests can read rects at once. Each
    // load starts the report afresh: later loads in one test find it empty after failed ones. A
    // failed assertion here leaves only this helper, not the calling test.
    void Load(const std::string& text)
    {
        scene.Load(SceneFile::FromText({&registry, &resources}, "test.json", text, report));
        canvas = scene.FindObjectOfType<Canvas>();
        ASSERT_NE(canvas, nullptr);
        canvas->tree().UpdateLayout();
    }

    // Looks in the tree of the canvas from the latest Load. With duplicate names the first widget
    // is returned, and a missing one gives null, so tests that read through the result depend on
    // the widget being there.
    template <class T>
    T* Widget(std::string_view name)
    {
        return canvas->tree().Find<T>(name);
    }

    // Members are built in the order they are declared, so the folder must stand before the lookup
    // that takes its path. The scene comes after the lookup and registry whose addresses its
    // builder receives, and is therefore destroyed before them.
    TempFolder content;
    ResourceLookup resources{content.Path()};
    ComponentRegistry registry = test::MakeRegistry();
    Scene scene;
    std::shared_ptr<LoadReport> report = std::make_shared<LoadReport>();
    // Only Load refreshes this pointer. After a direct scene.Load or a reload, the canvas has to
    // be looked up again.
    Canvas* canvas = nullptr;
};

TEST_F(SceneFileTest, BuildsWidgetsObjectsAndBindsFieldsByName)
{
    Load(R"({
      "background": "#202020",
      "styles": { "big": { "fontSize": 48, "bold": true } },
      "objects": [ { "name": "Managers", "components": [
          { "type": "Screen", "settings": { "speed": 3 }, "bind": { "targets": ["t1", "t2"] } } ] } ],
      "widgets": [
        { "type": "Panel", "name": "card", "anchor": "fill", "color": "#FFFFFF", "children": [
          { "type": "Label", "name": "title", "style": "big", "text": "新人策划", "anchor": "top",
            "pos": [0, 40], "size": [600, 80], "align": "center" },
          { "type": "Button", "name": "btnOk", "anchor": "bottom", "pos": [0, -40], "size": [300, 100],
            "text": "好的" },
          { "type": "Slider", "name": "bar", "min": 0, "max": 100, "value": 60, "fill": "#7EBF6D" },
          { "type": "Image", "name": "star", "picture": "Gallery/star" },
          { "type": "Container", "name": "rows", "layout": "vertical", "spacing": 8 },
          { "type": "Label", "name": "t1" }, { "type": "Label", "name": "t2" } ] } ]
    })");
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(report->empty()) << report->errors().front();
    auto* screen = scene.FindObjectOfType<test::Screen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->speed, 3);
    // There is no bind entry for title, btnOk, bar or rows: a field without one takes the widget
    // that carries its own name.
    ASSERT_NE(screen->title, nullptr);
    EXPECT_TRUE(screen->titleSeenAtAwake);  // bound before Awake
    EXPECT_EQ(screen->title->text(), "新人策划");
    EXPECT_FLOAT_EQ(screen->title->fontSize(), 48);
    EXPECT_TRUE(screen->title->bold());
    // The reference space is 720 by 1280, so a centred title starts at (720 - 600) / 2 = 60. For
    // btnOk below, y is 1280 - 40 - 100 = 1140.
    EXPECT_EQ(screen->title->rect(), (Rect{60, 40, 600, 80}));
    ASSERT_NE(screen->btnOk, nullptr);
    EXPECT_EQ(screen->btnOk->rect(), (Rect{210, 1140, 300, 100}));
    // A button's text lives in a child label, named after the button with Label added.
    EXPECT_EQ(Widget<Label>("btnOkLabel")->text(), "好的");
    EXPECT_FLOAT_EQ(screen->bar->value(), 60);
    EXPECT_EQ(screen->missingPanel, nullptr);  // the scene has none: left empty, no complaint
    EXPECT_EQ(screen->targets.size(), 2u);
    EXPECT_NE(screen->rows, nullptr);
    // The file gives the picture's name without an extension; the lookup turns it into the full
    // path of the svg.
    EXPECT_EQ(Widget<Image>("star")->picture().file(), (content / "Gallery" / "star.svg").string());
    EXPECT_EQ(canvas->tree().background().ToHtml(), "#202020");
}

TEST_F(SceneFileTest, BindEntriesRenameLeaveEmptyOrReport)
{
    Load(R"({
      "objects": [ { "name": "M", "components": [ { "type": "Screen", "bind": {
          "title": "heading", "btnOk": "heading", "bar": null, "targets": ["heading", "ghost"],
          "rowTemplate": "noSuchTemplate", "colour": "x" } } ] } ],
      "widgets": [ { "type": "Label", "name": "heading" }, { "type": "Slider", "name": "bar" } ]
    })");
    auto* screen = scene.FindObjectOfType<test::Screen>();
    EXPECT_EQ(screen->title, Widget<Label>("heading"));
    EXPECT_EQ(screen->btnOk, nullptr);
    EXPECT_EQ(screen->bar, nullptr);  // null: left empty on purpose although "bar" exists
    // The unknown ghost is dropped from the list, not kept as a null entry.
    EXPECT_EQ(screen->targets.size(), 1u);
    EXPECT_TRUE(report->Mentions("bind.btnOk: widget \"heading\" is a Label, not a Button"));
    EXPECT_TRUE(report->Mentions("bind.targets: no widget named \"ghost\""));
    EXPECT_TRUE(report->Mentions("bind.rowTemplate: no row template named \"noSuchTemplate\""));
    EXPECT_TRUE(report->Mentions("bind.colour: no field of that name to bind"));
    // The exact count also proves silence: neither the deliberate null for bar nor the fields
    // without a matching widget add an error.
    EXPECT_EQ(report->errors().size(), 4u);
}

TEST_F(SceneFileTest, ProblemsAreReportedWithTheirPlaceAndTheRestLoads)
{
    Load(R"({
      "objects": [ { "name": "Managers", "components": [
          { "type": "Plain", "settings": { "note": "first" } },
          { "type": "GameManagr" },
          { "type": "Screen", "settings": { "speed": "fast" } },
          { "type": "Plain", "settings": { "note": 5 } } ] } ],
      "widgets": [ { "type": "Panel", "name": "root", "anchor": "fill", "children": [
          { "type": "Label", "name": "title", "text": "一" },
          { "type": "Label", "name": "subtitle", "text": "二", "fontSize": "big", "colour": "#FFFFFF" },
          { "type": "Label", "name": "title", "text": "三" },
          { "type": "Gizmo", "name": "odd" },
          { "type": "Image", "name": "pic", "picture": "Gallery/nothing", "anchor": "middle" },
          { "type": "Button", "name": "after" } ] } ]
    })");
    // A place is the file, the path of the node within the JSON and, for a named widget, its name
    // in brackets; the setting follows after a dot.
    const std::vector<std::string> expected = {
        "test.json:/objects/0/components/1: unknown component \"GameManagr\"",
        "test.json:/objects/0/components/2 Screen.speed: expected a 32-bit integer, found \"fast\"",
        "test.json:/objects/0/components/3 Plain.note: expected a text, found 5",
        "test.json:/widgets/0/children/1 (subtitle).fontSize: expected a number from 1 to 400, found \"big\"",
        "test.json:/widgets/0/children/1 (subtitle).colour: unknown setting",
        "test.json:/widgets/0/children/2 (title): duplicate name \"title\" (first at "
        "test.json:/widgets/0/children/0 (title))",
        "test.json:/widgets/0/children/3 (odd): unknown widget type \"Gizmo\" (Panel, Label, Button, Image, Slider "
        "or Container)",
        "test.json:/widgets/0/children/4 (pic).anchor: expected a preset such as \"fill\" or \"top-left\", or "
        "[minX, minY, maxX, maxY], found \"middle\"",
        "test.json:/widgets/0/children/4 (pic).picture: no picture named \"Gallery/nothing\" in the content folder",
    };
    for (const auto& line : expected) EXPECT_TRUE(report->Mentions(line)) << line;
    // Each problem is reported once, and nothing follows from it: the count would catch a second
    // message caused by the first.
    EXPECT_EQ(report->errors().size(), expected.size());

    // Everything else is there.
    const GameObject* managers = scene.Find("Managers");
    ASSERT_NE(managers, nullptr);
    // Only the unknown type is left out of the four. Components with a bad setting are still
    // created and keep that field's default, which is why speed is 1 below.
    EXPECT_EQ(managers->components().size(), 3u);
    EXPECT_EQ(managers->GetComponent<test::Plain>()->note, "first");
    EXPECT_EQ(managers->GetComponent<test::Screen>()->speed, 1);
    auto* subtitle = Widget<Label>("subtitle");
    ASSERT_NE(subtitle, nullptr);
    EXPECT_EQ(subtitle->text(), "二");
    EXPECT_FLOAT_EQ(subtitle->fontSize(), 28);
    EXPECT_EQ(Widget<Label>("title")->text(), "一");  // the first of the two
    EXPECT_NE(Widget<Button>("after"), nullptr);
    // Of the six children only the Gizmo is missing. The second title is reported but still built.
    EXPECT_EQ(canvas->tree().Find("root")->children().size(), 5u);
}

TEST_F(SceneFileTest, UnreadableFilesLeaveAnEmptySceneAndSayWhere)
{
    Load("{\n  \"widgets\": [\n    { \"type\": \"Label\",, }\n  ]\n}");
    ASSERT_EQ(report->errors().size(), 1u);
    // The place is line and column: on the third line, column 23 is the second of the two commas.
    EXPECT_EQ(report->errors()[0], "test.json:3:23: not valid JSON");
    EXPECT_TRUE(canvas->tree().root().children().empty());

    scene.Load(SceneFile::Builder({&registry, &resources}, "scenes/absent.json", report));
    EXPECT_TRUE(report->Mentions("scenes/absent.json: cannot read the scene file"));
    // The fixture's canvas belongs to the earlier load, so the new one is asked for here. Even a
    // file that cannot be read yields a scene with a canvas.
    EXPECT_NE(scene.FindObjectOfType<Canvas>(), nullptr);

    scene.Load(SceneFile::Builder({&registry, &resources}, "../outside.json", report));
    EXPECT_TRUE(report->Mentions("cannot read"));
}

// A chain of panels, each the only child of the one before.
std::string NestedPanels(int levels)
{
    // Each level opens an object and an array, and the wrapper opens two more, so n levels nest 2n
    // + 2 deep.
    std::string text = R"({ "widgets": [)";
    for (int i = 0; i < levels; ++i) text += R"({ "type": "Panel", "children": [)";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text + "]}";
}

TEST_F(SceneFileTest, FilesThatCannotBeBuiltSafelyAreRefusedWithTheirPlace)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    // 1e400 is too large for a double, so the parser refuses the whole file before any setting is
    // checked. In the 3000 level text the wrapper takes 14 characters and each level 32. After 99
    // levels the depth is exactly 200, so the next brace, at 14 + 99 * 32 + 1 = 3183, is the first
    // one too deep.
    const std::vector<Case> cases = {
        {R"({ "widgets": [ { "type": "Slider", "value": 1e400 } ] })", "test.json: not valid JSON: number overflow"},
        {NestedPanels(3000), "test.json:1:3183: nested deeper than 200 levels; the file is not loaded"},
        {NestedPanels(50000), "nested deeper than 200 levels"},
        {"[1, 2]", "test.json:/: a scene file is a JSON object, found array"},
    };
    for (const auto& c : cases) {
        Load(c.text);
        // Refusal is all or nothing: the file is marked unreadable and no widget from its outer
        // levels remains.
        EXPECT_TRUE(report->unreadable()) << c.expected;
        EXPECT_TRUE(report->Mentions(c.expected)) << report->errors().front();
        EXPECT_TRUE(canvas->tree().root().children().empty());
    }
    // Brackets inside texts do not count.
    Load(R"({ "widgets": [ { "type": "Label", "text": ")" + std::string(300, '[') + R"(\"" } ] })");
    // The text holds 300 brackets, beyond the limit of 200 if they counted. It ends in an escaped
    // quote, which the depth count must not take for the end of the string.
    EXPECT_FALSE(report->unreadable());
    // 90 levels nest 182 deep, just under the limit, and have to load without complaint.
    Load(NestedPanels(90));
    EXPECT_TRUE(report->empty()) << report->errors().front();
}

TEST_F(SceneFileTest, StylesAreMergedWithoutTheirNodesChildren)
{
    Load(R"({ "styles": { "card": { "color": "#FF0000", "children": [ { "type": "Label" } ] } },
              "widgets": [ { "type": "Panel", "name": "outer", "style": "card", "children": [
                  { "type": "Panel", "name": "inner", "style": "card" } ] } ] })");
    // The one child is outer's own. If the style's children were merged as well, inner would have
    // gained a label.
    EXPECT_EQ(Widget<Panel>("outer")->children().size(), 1u);
    EXPECT_TRUE(Widget<Panel>("inner")->children().empty());
    EXPECT_EQ(Widget<Panel>("inner")->color().ToHtml(), "#FF0000");
    EXPECT_TRUE(report->Mentions("(outer).children: unknown setting"));
}

TEST_F(SceneFileTest, NumbersOutsideTheirRangeAreReportedAndKeepTheDefault)
{
    Load(R"({ "widgets": [ { "type": "Container", "name": "grid", "layout": "grid", "size": [300, 300],
                             "spacing": -100, "cell": [0, 1e39], "columns": 1e12, "children": [
        { "type": "Label", "name": "big", "text": "字", "fontSize": 1e30, "minFontSize": -4, "opacity": 2 },
        { "type": "Panel", "name": "far", "pos": [3e38, 0], "size": [1e6, 10], "anchor": [0, 0, 1e20, 1] },
        { "type": "Slider", "name": "bar", "min": -1e300, "value": 1e10 } ] } ] })");
    // A pair is checked as a whole and gives one message, even where both numbers are bad, as in
    // cell. Values such as 1e39 fit a double but not a float, so the check has to come before any
    // narrowing.
    const std::vector<std::string> expected = {
        "(grid).spacing: expected a number from 0 to 10000, found -100",
        "(grid).cell: expected [x, y] (each from 1 to 10000), found [0,1e+39]",
        "(grid).columns: expected a whole number from 0 to 1000, found 1000000000000",
        "(big).fontSize: expected a number from 1 to 400, found 1e+30",
        "(big).minFontSize: expected a number from 0 to 400, found -4",
        "(big).opacity: expected a number from 0 to 1, found 2",
        "(far).pos: expected [x, y] (each from -100000 to 100000), found [3e+38,0]",
        "(far).size: expected [x, y] (each from -100000 to 100000), found [1000000.0,10]",
        "(far).anchor: expected a preset",
        "(bar).min: expected a number from -1000000000 to 1000000000",
        "(bar).value: expected a number from -1000000000 to 1000000000",
    };
    for (const auto& line : expected) EXPECT_TRUE(report->Mentions(line)) << line;
    EXPECT_EQ(report->errors().size(), expected.size());
    EXPECT_FLOAT_EQ(Widget<Label>("big")->fontSize(), 28);
    EXPECT_FLOAT_EQ(Widget<Label>("big")->opacity(), 1);
    // The valid 0 is not kept on its own: one bad number rejects the pair, and the position stays
    // at its default.
    EXPECT_EQ(Widget<Panel>("far")->layout().position, (Vec2{0, 0}));
}

TEST_F(SceneFileTest, AGridWithoutSpacingOrWidthStillPlacesItsCells)
{
    Load(R"({ "widgets": [ { "type": "Container", "name": "grid", "layout": "grid", "spacing": 0, "cell": [1, 1],
                             "children": [ { "type": "Panel", "name": "a" }, { "type": "Panel", "name": "b" } ] } ] })");
    auto* grid = Widget<Container>("grid");
    // With cells 1 wide, a gap of -5 would make the step between columns -4, and no column count
    // could be worked out from that. A scene file gets an error for a negative gap, while the
    // setter raises it to zero.
    grid->SetSpacing({-5, -5});  // code may ask; the grid keeps zero
    canvas->tree().UpdateLayout();
    EXPECT_EQ(grid->spacing(), (Vec2{0, 0}));
    EXPECT_EQ(Widget<Panel>("b")->rect().w, 1);
}

TEST_F(SceneFileTest, ShowingAndHidingAWidgetEnablesAndDisablesItsComponents)
{
    // The call log is shared by all tests in the program, so it must be emptied before the load
    // whose calls are to be counted.
    test::Calls().clear();
    Load(R"({ "widgets": [ { "type": "Panel", "name": "panel", "active": false, "children": [
        { "type": "Panel", "name": "inner", "components": [ { "type": "Row", "settings": { "tag": "inner" } } ] } ] } ] })");
    EXPECT_TRUE(test::Calls().empty());  // inactive from the start: not enabled
    auto* panel = Widget<Panel>("panel");
    panel->SetActive(true);
    panel->SetActive(false);
    Widget<Panel>("inner")->SetActive(false);
    panel->SetActive(true);  // inner stays hidden
    // Showing the panel enables inner and hiding it disables inner. Hiding inner under a hidden
    // panel logs nothing, and neither does showing the panel again, because a component runs only
    // while its widget and the parents above are active.
    EXPECT_EQ(test::Calls(), (std::vector<std::string>{"inner.OnEnable", "inner.OnDisable"}));
}

TEST_F(SceneFileTest, ReloadBuildsEverythingAfresh)
{
    Load(R"({ "objects": [ { "name": "M", "components": [ { "type": "Screen" } ] } ],
              "widgets": [ { "type": "Label", "name": "title", "text": "原文" } ] })");
    auto* before = scene.FindObjectOfType<test::Screen>();
    before->title->SetText("改过");
    scene.RequestReload();
    // The request is carried out by the next tick. It replaces the old objects, so the pointer
    // taken before must not be used from here on and the component is looked up again.
    scene.Tick(1.0f / 60);
    auto* after = scene.FindObjectOfType<test::Screen>();
    ASSERT_NE(after, nullptr);
    ASSERT_NE(after->title, nullptr);
    EXPECT_EQ(after->title->text(), "原文");
}

// Records what a component sees from inside Update, one entry a frame. The canvas must be set
// before the first tick, since it is used without a null check.
class KeyWatcher : public Component {
public:
    Canvas* canvas = nullptr;
    std::vector<bool> seen;

protected:
    void Update() override { seen.push_back(canvas->GetKeyDown(Key::F1)); }
};

TEST_F(SceneFileTest, AKeyIsDownForTheOneFrameAfterItsPress)
{
    Load(R"({ "widgets": [] })");
    auto* watcher = scene.CreateObject("watcher").AddComponent<KeyWatcher>();
    watcher->canvas = canvas;
    scene.Tick(0.016f);
    canvas->PressKey(Key::F1);
    // A press made between frames is held back until the next tick, so every component sees it
    // during the same whole frame.
    EXPECT_FALSE(canvas->GetKeyDown(Key::F1));
    scene.Tick(0.016f);
    scene.Tick(0.016f);
    // One entry for each tick: before the press, the frame after it, and the frame after that,
    // when the key has been cleared.
    EXPECT_EQ(watcher->seen, (std::vector<bool>{false, true, false}));
}

}  // namespace
