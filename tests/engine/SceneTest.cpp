/*
 * Checks how a scene drives its components from creation to destruction. Probe appends its
 * callbacks to the shared list g_calls, and the tests build objects inside Load, advance the scene
 * with Tick and compare the list. Destroying an object and reloading the scene take effect only at
 * the end of a Tick, so many checks come in pairs around one. The list is shared by all tests
 * here, which is why SetUp empties it. The last two tests cover settings and creation by name,
 * without using the scene.
 */
#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/ComponentSettings.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> g_calls;

class Probe : public Component {
public:
    std::string tag = "probe";
    int framesSeen = 0;

    void Configure(ComponentSettings& s) override { s.Read("tag", tag); }

protected:
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    // Only counts, so that g_calls holds state changes and the expected lists do not depend on the
    // number of frames.
    void Update() override { ++framesSeen; }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

// Keeps what GetComponent returned during Awake, so a test can tell whether the Probe beside it
// was already there.
class Sibling : public Component {
public:
    Probe* seenAtAwake = nullptr;

protected:
    void Awake() override { seenAtAwake = GetComponent<Probe>(); }
};

// Adds a missing sibling at creation, like a controller that brings its managers along.
class Adder : public Component {
protected:
    void Awake() override
    {
        if (!GetComponent<Probe>()) AddComponent<Probe>();
    }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    Scene scene;
};

}  // namespace

TEST_F(SceneTest, LifecycleOrder)
{
    scene.Load([](Scene& s) {
        auto& o = s.CreateObject("A");
        // The tag is set after AddComponent returns, yet "a.Awake" is expected below. So Awake
        // must wait until the load function is done, which gives it time to set fields.
        o.AddComponent<Probe>()->tag = "a";
    });
    // No Start yet; that comes with a Tick.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    scene.Tick(0.016f);
    scene.Tick(0.016f);
    auto* a = scene.FindObjectOfType<Probe>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->framesSeen, 2);

    // Drops Awake, OnEnable and Start, leaving only the changes made from here on.
    g_calls.clear();
    a->SetEnabled(false);
    scene.Tick(0.016f);
    EXPECT_EQ(a->framesSeen, 2);
    a->SetEnabled(true);
    a->gameObject().SetActive(false);
    a->gameObject().SetActive(true);
    a->gameObject().Destroy();
    EXPECT_EQ(scene.Find("A"), nullptr);      // no longer found...
    EXPECT_EQ(scene.objects().size(), 1u);    // ...but removed only at the end of the frame
    scene.Tick(0.016f);
    EXPECT_TRUE(scene.objects().empty());
    // The first pair comes from SetEnabled, the second from SetActive on the object, and the last
    // two from Destroy. Start is not repeated on enabling again.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.OnDisable", "a.OnEnable",
                                                 "a.OnDisable", "a.OnDestroy"}));
    // Compares with 0.016f on purpose: the float widened to double is not the same number as the
    // double 0.016.
    EXPECT_DOUBLE_EQ(scene.DeltaTime(), 0.016f);
}

TEST_F(SceneTest, SiblingsSeeEachOtherAtAwakeWhateverTheOrder)
{
    scene.Load([](Scene& s) {
        auto& o = s.CreateObject("Managers");
        // Added before the Probe, so seenAtAwake would be null if Awake ran as soon as a component
        // was added.
        o.AddComponent<Sibling>();
        o.AddComponent<Probe>();
    });
    auto* sib = scene.FindObjectOfType<Sibling>();
    ASSERT_NE(sib, nullptr);
    EXPECT_EQ(sib->seenAtAwake, scene.FindObjectOfType<Probe>());
}

TEST_F(SceneTest, ComponentAddedDuringAwakeIsAwokenOnce)
{
    // Adder puts a Probe on the object while the scene is still waking its components. One Awake
    // and one OnEnable show that the newcomer is neither skipped nor woken twice.
    scene.Load([](Scene& s) { s.CreateObject("M").AddComponent<Adder>(); });
    EXPECT_EQ(g_calls, (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
    scene.Tick(0.0f);
    EXPECT_EQ(g_calls.back(), "probe.Start");
}

TEST_F(SceneTest, ReloadAtEndOfFrameCreatesEverythingAfresh)
{
    scene.Load([](Scene& s) { s.CreateObject("A").AddComponent<Probe>(); });
    scene.Tick(0.0f);
    Probe* first = scene.FindObjectOfType<Probe>();
    first->framesSeen = 99;
    scene.RequestReload();
    EXPECT_EQ(scene.FindObjectOfType<Probe>(), first);  // not before the frame ends
    g_calls.clear();
    scene.Tick(0.0f);
    // The old components are fully gone before the new ones wake. The new Probe has no Start here
    // because it was created at the end of this Tick.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"probe.OnDisable", "probe.OnDestroy", "probe.Awake",
                                                 "probe.OnEnable"}));
    Probe* second = scene.FindObjectOfType<Probe>();
    ASSERT_NE(second, nullptr);
    // The mark of 99 is gone, which proves a new instance. Comparing addresses would not, as the
    // allocator may reuse the old one.
    EXPECT_EQ(second->framesSeen, 0);
    EXPECT_EQ(scene.loadCount(), 2u);
}

TEST_F(SceneTest, SequencesOfADestroyedComponentStop)
{
    int steps = 0;
    scene.Load([](Scene& s) { s.CreateObject("A").AddComponent<Probe>(); });
    Probe* p = scene.FindObjectOfType<Probe>();
    auto loop = [&]() -> Sequence {
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    };
    SequenceHandle h = p->StartSequence(loop());
    EXPECT_TRUE(scene.HasPendingWork());
    scene.Tick(0.0f);
    p->gameObject().Destroy();
    scene.Tick(0.0f);
    scene.Tick(0.0f);
    EXPECT_FALSE(h.Running());
    // One step inside StartSequence and one in the first Tick. The third comes in the second Tick,
    // because the destroyed object stays until that frame ends.
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(scene.HasPendingWork());
}

TEST_F(SceneTest, SettingsReadKnownKeysAndReportBadOnes)
{
    LogCapture log;
    nlohmann::json values = {{"tag", 5}, {"tga", "typo"}};
    ComponentSettings settings(values, "scenes/test.json: A/Probe");
    Probe p;
    p.Configure(settings);
    // Has to follow Configure: a key counts as unknown when nothing has asked for it. "tag" was
    // asked for but has the wrong type, so it is reported once and the default stays.
    settings.ReportUnreadKeys();
    EXPECT_EQ(p.tag, "probe");
    ASSERT_EQ(settings.errors().size(), 2u);
    EXPECT_EQ(settings.errors()[0], "scenes/test.json: A/Probe.tag: expected a text, found 5");
    EXPECT_EQ(settings.errors()[1], "scenes/test.json: A/Probe.tga: unknown setting");
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST_F(SceneTest, RegistryCreatesByName)
{
    ComponentRegistry registry;
    registry.Register<Probe>("Probe");
    EXPECT_TRUE(registry.Knows("Probe"));
    // The created component is a temporary that lives to the end of this statement, so the pointer
    // may only be tested here, not kept.
    EXPECT_NE(dynamic_cast<Probe*>(registry.Create("Probe").get()), nullptr);
    EXPECT_EQ(registry.Create("Nope"), nullptr);
}
