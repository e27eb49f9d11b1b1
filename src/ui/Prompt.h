#pragma once
// The questions of the shared confirmation panel. Each is one value: what the panel shows
// and what each button does. Questions open at the same time wait in a queue kept in a fixed
// order, and the panel shows the first; answering it runs its action and brings up the next.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Sequence.h"
#include "engine/Signal.h"

namespace game {

// In the order the panel serves them when several are open.
enum class Question {
    LowStat,        // a vital stat is low: fix it before the next event, or only told
    Sleep,          // late at night: off to bed
    Lunch,          // past noon: the lunch break
    SalaryRaise,    // the day's rating raised the daily wage
    Resign,         // the heads-up strip's resign button
    SaveCorrupted,  // the continued character was dead; a new game runs
    Achievement,    // achievements the settlement unlocked
    StoreRecovered, // the store was rebuilt from damage: what came back
    TableUnreadable, // the events table cannot be read: nothing can be played
    Menu,           // the main menu's start-over or continue question
    SlotOverwrite,  // a filled save slot is about to be written over
};

struct Prompt {
    // A question with a confirm button only; the tips line and the cancel button are added
    // by setting their fields.
    Prompt(Question q, std::string title_, std::string text_, std::string confirm, std::function<void()> onConfirm_ = {})
        : question(q), title(std::move(title_)), text(std::move(text_)), confirmLabel(std::move(confirm)),
          onConfirm(std::move(onConfirm_))
    {
    }

    Question question;
    std::string title;
    std::string text;
    std::optional<std::string> tips;         // absent: the tips line is hidden
    std::string confirmLabel;
    std::optional<std::string> cancelLabel;  // absent: no cancel button
    std::function<void()> onConfirm;
    std::function<void()> onCancel;
};

class PromptQueue {
public:
    // A question already open is replaced by the new one of its kind.
    void Ask(Prompt prompt);
    void Drop(Question question);
    bool IsOpen(Question question) const;
    // The question on the panel; null when none is open.
    const Prompt* Showing() const { return _open.empty() ? nullptr : &_open.front(); }

    // Answer the question on the panel; a cancel where it offers none does nothing.
    void Confirm();
    void Cancel();

    // For a sequence: `co_await prompts.Answered(Question::Sleep)`.
    engine::WaitUntil Answered(Question question) const;

    // The question on the panel changed, or none is left.
    engine::Signal<> OnChanged;

private:
    Prompt TakeShowing();

    std::vector<Prompt> _open;  // in the order of Question
};

}  // namespace game
