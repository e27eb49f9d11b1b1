/*
 * Fills and shows the two result panels and turns closing them into a request that a waiting
 * sequence picks up. The close buttons and the key handler hide nothing themselves: they set one
 * flag shared by both panels, and the wait from WaitForClose ends when it sees the flag. Hiding
 * the panels, clearing the change rows and reporting the open state to the event manager are
 * separate calls left to the caller.
 */
#include "ui/panels/ResultPanel.h"

#include <fmt/format.h>

#include <utility>

#include "event/EventManager.h"
#include "ui/ScreenContext.h"
#include "ui/widgets/ScrollingText.h"
#include "ui/widgets/WidgetOps.h"

namespace game {
namespace {

// Asks for the whole hierarchy, so a widget that is active itself but sits in a hidden parent
// counts as not shown.
bool Shown(const engine::widgets::Widget* w) { return w && w->activeInHierarchy(); }

bool Usable(const engine::widgets::Button* b) { return Shown(b) && b->interactable(); }

}  // namespace

void ResultPanel::Wire()
{
    OnClick(btnCloseResult, [this] { _closeRequested = true; });
    OnClick(btnCloseSpecialResult, [this] { _closeRequested = true; });
}

void ResultPanel::OnSceneStart() { ui::SetShown(resultPanel, false); }

void ResultPanel::SetOpen(bool open) const
{
    if (ctx().eventManager) ctx().eventManager->SetResultPanelOpen(open);
}

void ResultPanel::ShowResult(const std::string& title, const std::string& des, const std::string& imageName,
                             const EventData* card)
{
    ui::SetShown(resultPanel, true);
    ui::SetText(resultTitleText, title);
    // The card's text is used when the given text is empty and there is a card; without a card an
    // empty text stays empty. The picture below follows the same rule.
    ui::ShowBodyText(resultDesText, des.empty() && card ? card->eventDes : des);
    // The bed stays a bed: no office desk behind a result that has no picture of its own.
    ui::SetPicture(resultImage, ctx().LoadEventImage(imageName.empty() && card ? card->eventImage : imageName));
    ui::SetShown(resultText, false);
}

void ResultPanel::ShowSpecial(const ChoiceOption& c)
{
    ui::SetShown(specialResultPanel, true);
    ui::SetShown(btnCloseSpecialResult, true);
    ui::SetPicture(specialResultImage, ctx().LoadSpecialEventImage(c.eventImage));
    ui::SetText(specialResultTitleText, c.resultText);
    ui::SetScrollingText(specialResultDescText, c.des);
    const ChangeRows& rows = ctx().rows;
    rows.SpawnWorkRows(c.statModifiers, specialChangeContainer);
    rows.SpawnMoneyRow(c.statModifiers, specialChangeContainer);
    rows.SpawnOtherRows(c.statModifiers, specialChangeContainer);
    if (!c.npcRelation.empty()) rows.SpawnNpcRows(c.npcRelation, specialChangeContainer);
}

void ResultPanel::ShowFortune(const FortuneResult& result, bool special)
{
    // Both variants share the steps below, so the target widgets are chosen once here; any of them
    // may be null.
    const std::optional<Picture> picture = ctx().LoadFortuneImage(result.resultImageName);
    Panel* panel = special ? specialResultPanel : resultPanel;
    Label* title = special ? specialResultTitleText : resultTitleText;
    Label* desc = special ? specialResultDescText : resultDesText;
    Image* image = special ? specialResultImage : resultImage;
    ui::SetShown(panel, true);
    ui::SetText(title, result.title);
    ui::ShowBodyText(desc, result.desc);
    if (image) {
        ui::SetPicture(image, picture);
        // A fortune without a picture hides the image, so the picture of an earlier result does
        // not stay on screen.
        image->SetActive(picture.has_value());
    }
    if (special) {
        ui::SetShown(resultText, false);
    } else {
        // On the plain panel the title and description also run together in the scrolling text, a
        // blank line between them; the special variant hides that text.
        ui::SetScrollingText(resultText, result.title + "\n\n" + result.desc);
        ui::SetShown(resultText, true);
    }
}

void ResultPanel::ShowWorkSummary(int workProgress)
{
    resultPanel->SetActive(true);
    ui::SetText(resultTitleText, "工作完成度");
    // At 99 the text reads 99/100 with the remark that the target was missed; from 100 upwards it
    // is the closing thanks without a number.
    ui::ShowBodyText(resultDesText, workProgress < 100 ? fmt::format("今日工作完成度: {}/100，未达标", workProgress)
                                                       : std::string("今日工作已完成，辛苦了！"));
    ui::SetPicture(resultImage, std::nullopt);
    ui::SetShown(resultText, false);
    ui::SetShown(btnCloseResult, true);
    ui::SetShown(btnCloseSpecialResult, false);
}

void ResultPanel::HideResult() { ui::SetShown(resultPanel, false); }

void ResultPanel::HideSpecial() { ui::SetShown(specialResultPanel, false); }

// A step of its own, because hiding the special panel leaves its rows in the container.
void ResultPanel::ClearSpecialRows() { ChangeRows::Clear(specialChangeContainer); }

bool ResultPanel::CloseFromKey()
{
    // The panel and its button must both be shown and the button enabled, so the key can do no
    // more than a tap could. The answer tells the caller whether the key was used.
    const bool closable = (Shown(specialResultPanel) && Usable(btnCloseSpecialResult)) ||
                          (Shown(resultPanel) && Usable(btnCloseResult));
    if (closable) _closeRequested = true;
    return closable;
}

engine::WaitUntil ResultPanel::WaitForClose()
{
    // A request made before this wait is dropped, or a leftover tap would close the next result at
    // once. The exchange below takes the flag as it reads it, so one request ends one wait.
    _closeRequested = false;
    return engine::WaitUntil{[this] { return std::exchange(_closeRequested, false); }};
}

}  // namespace game
