/*
 * Keeps the open questions sorted by their enum value, at most one of each kind, with the front
 * one on the panel. An answer removes the front and emits OnChanged before its action runs, so the
 * action finds the queue already moved on and may ask again.
 */
#include "ui/Prompt.h"

#include <algorithm>
#include <utility>

namespace game {

void PromptQueue::Ask(Prompt prompt)
{
    const Question q = prompt.question;
    auto same = std::find_if(_open.begin(), _open.end(), [q](const Prompt& p) { return p.question == q; });
    if (same != _open.end()) {
        *same = std::move(prompt);
    } else {
        // With LowStat and Lunch open, Sleep goes in before Lunch; when no later question is open,
        // the new one goes last.
        auto later = std::find_if(_open.begin(), _open.end(), [q](const Prompt& p) { return p.question > q; });
        _open.insert(later, std::move(prompt));
    }
    OnChanged.Emit();
}

void PromptQueue::Drop(Question question)
{
    const auto gone = std::erase_if(_open, [question](const Prompt& p) { return p.question == question; });
    if (gone > 0) OnChanged.Emit();
}

bool PromptQueue::IsOpen(Question question) const
{
    return std::any_of(_open.begin(), _open.end(), [question](const Prompt& p) { return p.question == question; });
}

// The queue must not be empty; both callers check first.
Prompt PromptQueue::TakeShowing()
{
    Prompt head = std::move(_open.front());
    _open.erase(_open.begin());
    OnChanged.Emit();
    return head;
}

void PromptQueue::Confirm()
{
    if (_open.empty()) return;
    const Prompt answered = TakeShowing();
    if (answered.onConfirm) answered.onConfirm();
}

void PromptQueue::Cancel()
{
    if (_open.empty() || !_open.front().cancelLabel) return;
    const Prompt answered = TakeShowing();
    if (answered.onCancel) answered.onCancel();
}

// Also met when the question is dropped or was never open.
engine::WaitUntil PromptQueue::Answered(Question question) const
{
    return engine::WaitUntil{[this, question] { return !IsOpen(question); }};
}

}  // namespace game
