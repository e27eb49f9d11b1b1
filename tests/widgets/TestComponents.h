/*
 * MakeRegistry registers the three component types under string names. Configure reads plain
 * values by key, while BindWidgets pairs names with pointer fields. Awake in Screen and Row stores
 * whether a pointer was already set, which shows if binding came first. Rows also append their
 * enable, disable and destroy events to one shared log.
 */
#pragma once
// Components for building scenes in the widget tests: they record what they saw and when.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/ComponentSettings.h"
#include "engine/widgets/WidgetBinder.h"
#include "engine/widgets/WidgetTemplate.h"
#include "engine/widgets/WidgetUser.h"

namespace test {

// Being inline, this gives every source file in the program the same static vector. Entries
// therefore carry over from one test to the next until a caller clears them through the returned
// reference.
inline std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

// A screen controller in miniature.
class Screen : public engine::Component, public engine::widgets::WidgetUser {
public:
    engine::widgets::Label* title = nullptr;
    engine::widgets::Button* btnOk = nullptr;
    engine::widgets::Panel* missingPanel = nullptr;
    engine::widgets::Slider* bar = nullptr;
    engine::widgets::Container* rows = nullptr;
    std::vector<engine::widgets::Label*> targets;
    const engine::widgets::WidgetTemplate* rowTemplate = nullptr;
    int speed = 1;
    // False has two meanings: Awake has not run, or it ran while title was still null.
    bool titleSeenAtAwake = false;

    void Configure(engine::ComponentSettings& s) override { s.Read("speed", speed); }
    void BindWidgets(engine::widgets::WidgetBinder& b) override
    {
        b.Bind("title", title);
        b.Bind("btnOk", btnOk);
        b.Bind("missingPanel", missingPanel);
        b.Bind("bar", bar);
        b.Bind("rows", rows);
        b.BindList("targets", targets);
        b.Bind("rowTemplate", rowTemplate);
    }

protected:
    void Awake() override { titleSeenAtAwake = title != nullptr; }
};

// The component of one row: it binds inside its own row.
class Row : public engine::Component, public engine::widgets::WidgetUser {
public:
    engine::widgets::Label* rowLabel = nullptr;
    int value = 0;
    bool labelSeenAtAwake = false;
    // Prefix of this row's log entries: with tag "a", enabling logs "a.OnEnable". Rows that share
    // a tag can't be told apart in the log.
    std::string tag = "row";

    void Configure(engine::ComponentSettings& s) override
    {
        s.Read("value", value);
        s.Read("tag", tag);
    }
    void BindWidgets(engine::widgets::WidgetBinder& b) override { b.Bind("rowLabel", rowLabel); }

protected:
    void Awake() override { labelSeenAtAwake = rowLabel != nullptr; }
    void OnEnable() override { Calls().push_back(tag + ".OnEnable"); }
    void OnDisable() override { Calls().push_back(tag + ".OnDisable"); }
    // The log holds its own string, so the entry stays readable after the row is gone.
    void OnDestroy() override { Calls().push_back(tag + ".OnDestroy"); }
};

// A component without widget fields.
class Plain : public engine::Component {
public:
    std::string note;
    void Configure(engine::ComponentSettings& s) override { s.Read("note", note); }
};

// Builds a new registry on each call, so tests don't share one through this function.
inline engine::ComponentRegistry MakeRegistry()
{
    engine::ComponentRegistry r;
    r.Register<Screen>("Screen");
    r.Register<Row>("Row");
    r.Register<Plain>("Plain");
    return r;
}

}  // namespace test
