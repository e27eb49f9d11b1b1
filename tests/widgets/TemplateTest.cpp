// Row templates: every instance a fresh copy with its own widgets, objects and components.

#include "engine/ResourceLookup.h"
#include "engine/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/SceneFile.h"
#include "engine/widgets/WidgetLink.h"

#include <gtest/gtest.h>

#include "TestComponents.h"

using namespace engine;
using namespace engine::widgets;

namespace {

// The container rows and the template rowTemplate carry the names of Screen's fields and are bound
// through them. The second template is broken on purpose, with an unknown component and a
// duplicate name, and no test instantiates it.
constexpr const char* SCENE = R"({
  "objects": [ { "name": "Managers", "components": [ { "type": "Screen" } ] } ],
  "widgets": [
    { "type": "Container", "name": "rows", "layout": "vertical", "anchor": "fill", "spacing": 4 },
    { "type": "Container", "name": "hiddenRows", "active": false }
  ],
  "templates": [
    { "type": "Panel", "name": "rowTemplate", "size": [700, 60], "components": [
        { "type": "Row", "settings": { "value": 7 } } ],
      "children": [ { "type": "Label", "name": "rowLabel", "text": "体力" } ] },
    { "type": "Panel", "name": "brokenTemplate", "components": [ { "type": "NoSuchRow" } ],
      "children": [ { "type": "Label", "name": "a" }, { "type": "Label", "name": "a" } ] }
  ]
})";

// Loads the same scene for each test. A failed assertion in SetUp keeps the test body from
// running, so the tests use the screen, its rows and its template without checking them again.
class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::Calls().clear();
        // The scene names no pictures, so it is built without a resource lookup.
        scene.Load(SceneFile::FromText({&registry, nullptr}, "rows.json", SCENE, report));
        canvas = scene.FindObjectOfType<Canvas>();
        screen = scene.FindObjectOfType<test::Screen>();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->rowTemplate, nullptr);
        ASSERT_NE(screen->rows, nullptr);
    }

    // Accepts null, so a failed Instantiate shows up as a failed check on the row and not as a
    // crash.
    static test::Row* RowOf(Widget* w) { return w ? w->GetComponent<test::Row>() : nullptr; }

    ComponentRegistry registry = test::MakeRegistry();
    Scene scene;
    std::shared_ptr<LoadReport> report = std::make_shared<LoadReport>();
    Canvas* canvas = nullptr;
    test::Screen* screen = nullptr;
};

TEST_F(TemplateTest, ProblemsInsideTemplatesShowAtLoad)
{
    // Nothing has been instantiated yet: templates are checked when the file loads, and their
    // paths start at the templates list.
    EXPECT_TRUE(report->Mentions("rows.json:/templates/1/components/0: unknown component \"NoSuchRow\""));
    EXPECT_TRUE(report->Mentions("rows.json:/templates/1/children/1 (a): duplicate name \"a\""));
    EXPECT_EQ(report->errors().size(), 2u);
    // Templates are not part of the visible tree.
    EXPECT_EQ(canvas->tree().Find("rowLabel"), nullptr);
}

TEST_F(TemplateTest, InstancesAreIndependentCopies)
{
    Widget* first = screen->rowTemplate->Instantiate(*screen->rows);
    Widget* second = screen->rowTemplate->Instantiate(*screen->rows);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(screen->rows->childCount(), 2u);
    EXPECT_EQ(screen->rows->child(0), first);

    test::Row* a = RowOf(first);
    test::Row* b = RowOf(second);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(first->gameObject(), second->gameObject());
    // The link works both ways: the widget knows its object, and the object leads back to the
    // widget.
    EXPECT_EQ(WidgetLink::Of(*first->gameObject()), first);
    // Each row's field points into its own copy, and was set before its Awake.
    EXPECT_TRUE(a->labelSeenAtAwake);
    EXPECT_TRUE(b->labelSeenAtAwake);
    EXPECT_TRUE(a->rowLabel->IsDescendantOf(*first));
    EXPECT_TRUE(b->rowLabel->IsDescendantOf(*second));
    EXPECT_EQ(a->value, 7);
    a->value = 1;
    a->rowLabel->SetText("金钱");
    // The 7 comes from the template's settings and is applied to each copy, so changing one row
    // leaves its neighbour alone.
    EXPECT_EQ(b->value, 7);
    EXPECT_EQ(b->rowLabel->text(), "体力");

    canvas->tree().UpdateLayout();
    // The second row starts below the first one's height and the gap: 60 + 4 = 64.
    EXPECT_FLOAT_EQ(second->rect().y, 64);
}

TEST_F(TemplateTest, DestroyingChildrenEmptiesAtOnceAndEndsTheirComponents)
{
    screen->rowTemplate->Instantiate(*screen->rows);
    screen->rowTemplate->Instantiate(*screen->rows);
    // The children leave the tree during this call, so the container can be refilled straight
    // away. Their components end over the following ticks, after which no buried widget may
    // remain.
    screen->rows->DestroyChildren();
    EXPECT_EQ(screen->rows->childCount(), 0u);
    EXPECT_EQ(canvas->tree().Find("rowLabel"), nullptr);
    Widget* fresh = screen->rowTemplate->Instantiate(*screen->rows);  // refill in the same frame
    scene.Tick(0.016f);
    scene.Tick(0.016f);
    scene.Tick(0.016f);
    // Two and not three: the fresh row was added before the ticks and must not be swept up with
    // the old ones.
    EXPECT_EQ(std::count(test::Calls().begin(), test::Calls().end(), "row.OnDestroy"), 2);
    EXPECT_EQ(canvas->tree().buriedCount(), 0u);
    EXPECT_EQ(screen->rows->child(0), fresh);
    EXPECT_NE(RowOf(fresh), nullptr);
}

TEST_F(TemplateTest, RowsUnderAHiddenContainerWaitToBeEnabled)
{
    auto* hidden = canvas->tree().Find<Container>("hiddenRows");
    Widget* row = screen->rowTemplate->Instantiate(*hidden);
    ASSERT_NE(RowOf(row), nullptr);
    // The row component already exists, but it is not enabled until the container above it is
    // shown.
    EXPECT_TRUE(test::Calls().empty());
    hidden->SetActive(true);
    EXPECT_EQ(test::Calls(), (std::vector<std::string>{"row.OnEnable"}));
}

TEST_F(TemplateTest, DestroyingARowsObjectTakesItsWidgetAlong)
{
    Widget* row = screen->rowTemplate->Instantiate(*screen->rows);
    screen->rowTemplate->Instantiate(*screen->rows);
    row->gameObject()->Destroy();
    // The object's destruction takes effect in the tick, and only then is the widget gone from its
    // container.
    scene.Tick(0.016f);
    EXPECT_EQ(screen->rows->childCount(), 1u);
    screen->rows->SetActive(false);  // touches the remaining row's object only
    screen->rows->SetActive(true);
    EXPECT_EQ(std::count(test::Calls().begin(), test::Calls().end(), "row.OnDestroy"), 1);
}

TEST_F(TemplateTest, CopiesOnlyIntoTheirOwnScenesTree)
{
    // This container belongs to no tree, so the template refuses with null instead of making a
    // copy outside its scene.
    Container loose("loose");
    EXPECT_EQ(screen->rowTemplate->Instantiate(loose), nullptr);
}

}  // namespace
