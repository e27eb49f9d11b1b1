// The shared confirmation panel's prompts on a screen controller with a stat model: which
// vital stat a warning names, the notices, the prompts no flow of the game asks yet (lunch),
// and the fixed order in which its buttons serve questions that are open at the same time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StatManager.h"
#include "game/TestScene.h"
#include "ui/GameUI.h"

namespace {

using engine::widgets::Button;
using engine::widgets::Label;
using engine::widgets::Panel;

class Prompts : public ::testing::Test {
protected:
    Prompts()
    {
        world.scene->Load([this](engine::Scene& s) {
            engine::GameObject& o = s.CreateObject("Managers");
            stats = o.AddComponent<game::StatManager>();
            ui = o.AddComponent<game::GameUI>();
            auto& prompt = ui->panel<game::PromptPanel>();
            prompt.continueConfirmPanel = &panel;
            prompt.continueConfirmTitle = &title;
            prompt.continueConfirmText = &text;
            prompt.continueConfirmTips = &tips;
            prompt.continueConfirmBtnLabel = &confirmLabel;
            prompt.btnConfirmContinue = &confirm;
            prompt.btnCancelContinue = &cancel;
            prompt.continueConfirmCancelLabel = &cancelLabel;
        });
        world.Start();
    }

    void SetVitals(int power, int health, int spirit)
    {
        stats->ForceSet(game::stat::POWER, power);
        stats->ForceSet(game::stat::HEALTH, health);
        stats->ForceSet(game::stat::SPIRIT, spirit);
    }

    // What the panel asks: title, text, confirm label, and the cancel label when offered.
    std::string Asks() const
    {
        if (!panel.activeSelf()) return "closed";
        std::string out = title.text() + " | " + text.text() + " | " + confirmLabel.text();
        if (cancel.activeSelf() && cancelLabel.activeSelf()) out += " | " + cancelLabel.text();
        return out;
    }

    std::function<void()> Note(std::string what)
    {
        return [this, what] { answered.push_back(what); };
    }

    TestScene world;
    Panel panel{"continueConfirmPanel"};
    Label& title = panel.AddChild<Label>("continueConfirmTitle");
    Label& text = panel.AddChild<Label>("continueConfirmText");
    Label& tips = panel.AddChild<Label>("continueConfirmTips");
    Button& confirm = panel.AddChild<Button>("btnConfirmContinue");
    Label& confirmLabel = confirm.AddChild<Label>("continueConfirmBtnLabel");
    Button& cancel = panel.AddChild<Button>("btnCancelContinue");
    Label& cancelLabel = cancel.AddChild<Label>("continueConfirmCancelLabel");
    game::StatManager* stats = nullptr;
    game::GameUI* ui = nullptr;
    std::vector<std::string> answered;
};

// The warning names the stat whose fix card the scheduler puts next: the first of stamina,
// health and spirit at 20 or below, whichever is lowest.
TEST_F(Prompts, AWarningNamesTheStatWhoseFixFollowsOrLetsTheEventGoOn)
{
    const struct {
        int power, health, spirit;
        const char* asks;
    } cases[] = {
        {15, 15, 30, "体力警报 | 当前体力过低，需要找点吃的补充一下。 | 找点吃的 | 不管了"},
        {30, 12, 12, "健康警报 | 当前健康过低，建议去买点药恢复一下。 | 去买药 | 不管了"},
        {19, 5, 25, "体力警报 | 当前体力过低，需要找点吃的补充一下。 | 找点吃的 | 不管了"},
        {50, 50, 10, "精力警报 | 当前精力过低，需要休息放松一下。 | 放松一下 | 不管了"},
        {20, 50, 50, "体力警报 | 当前体力过低，需要找点吃的补充一下。 | 找点吃的 | 不管了"},
        {21, 21, 21, "closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asks);
        answered.clear();
        SetVitals(c.power, c.health, c.spirit);
        tips.SetActive(true);
        ui->ShowLowStatWarningBeforeEvent(*stats, Note("fix it"), Note("carry on"));
        EXPECT_EQ(Asks(), c.asks);
        if (!panel.activeSelf()) {
            EXPECT_EQ(answered, std::vector<std::string>{"fix it"});  // nothing to warn about: straight on
            continue;
        }
        EXPECT_FALSE(tips.activeSelf());
        EXPECT_TRUE(answered.empty());
        ASSERT_TRUE(cancel.Click());
        EXPECT_EQ(answered, std::vector<std::string>{"carry on"});
        EXPECT_EQ(Asks(), "closed");
    }
}

TEST_F(Prompts, NoticesAndTheLunchCheckOnlyConfirm)
{
    const struct {
        int power, health, spirit;
        const char* asks;
    } notices[] = {
        {10, 50, 50, "体力警报 | 请注意，当前体力过低，请注意补充体力。 | 我知道了"},
        {50, 10, 50, "健康警报 | 请注意，当前健康过低，请注意恢复健康。 | 我知道了"},
        {50, 50, 10, "精力警报 | 请注意，当前精力过低，请注意调节精力。 | 我知道了"},
        {50, 50, 50, "closed"},
    };
    for (const auto& c : notices) {
        SCOPED_TRACE(c.asks);
        SetVitals(c.power, c.health, c.spirit);
        ui->CheckLowStatWarningPopup();
        EXPECT_EQ(Asks(), c.asks);
        confirm.Click();
        EXPECT_EQ(Asks(), "closed");
    }

    ui->ShowLunchCheckPrompt(Note("lunch"));
    EXPECT_EQ(Asks(), "午休时间 | 已经过了中午，该去午休了。 | 去午休");
    ASSERT_TRUE(confirm.Click());
    EXPECT_EQ(answered, std::vector<std::string>{"lunch"});
    // Answered, the panel gives its next question the cancel button back.
    EXPECT_TRUE(cancel.activeSelf());
    EXPECT_TRUE(cancelLabel.activeSelf());
}

TEST_F(Prompts, QuestionsOpenAtOnceAreServedInTheFixedOrder)
{
    // Asked one after the other before any answer; each answer closes the panel, so it is
    // opened again for the question still waiting.
    SetVitals(10, 50, 50);
    ui->ShowSaveCorruptedNotice();
    ui->ShowLunchCheckPrompt(Note("lunch"));
    ui->ShowSleepCheckPrompt(Note("sleep"));
    ui->ShowLowStatWarningBeforeEvent(*stats, Note("eat"), Note("carry on"));
    for (int i = 0; i < 4; ++i) {
        panel.SetActive(true);
        ASSERT_TRUE(confirm.Click());
    }
    EXPECT_EQ(answered, (std::vector<std::string>{"eat", "sleep", "lunch"}));
    EXPECT_EQ(Asks(), "closed");

    // A warning cancelled leaves nothing behind for the next confirm to run.
    answered.clear();
    ui->ShowLowStatWarningBeforeEvent(*stats, Note("eat"), Note("carry on"));
    ASSERT_TRUE(cancel.Click());
    ui->ShowSleepCheckPrompt(Note("sleep"));
    ASSERT_TRUE(confirm.Click());
    EXPECT_EQ(answered, (std::vector<std::string>{"carry on", "sleep"}));
}

TEST_F(Prompts, ThePanelShowsTheQuestionItsConfirmAnswersAndThenTheNext)
{
    ui->ShowLunchCheckPrompt(Note("lunch"));
    ui->ShowSleepCheckPrompt(Note("sleep"));
    EXPECT_EQ(Asks(), "夜深了 | 时间已到深夜，该休息了。 | 去睡觉");
    ASSERT_TRUE(confirm.Click());
    EXPECT_EQ(answered, std::vector<std::string>{"sleep"});
    EXPECT_EQ(Asks(), "午休时间 | 已经过了中午，该去午休了。 | 去午休");
    ASSERT_TRUE(confirm.Click());
    EXPECT_EQ(Asks(), "closed");
}

}  // namespace
