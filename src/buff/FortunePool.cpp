/*
 * Keeps the fortune outcomes in one static table and draws from it by weight.
 */
#include "buff/FortunePool.h"

#include <span>

#include "engine/WeightedPick.h"

namespace game {

const std::vector<FortuneResult>& FortunePool::Results()
{
    using enum BuffTarget;
    // Built on the first call and kept until the program ends, so references into it stay valid.
    // The weights add up to 100, so each reads as a percentage; keep the sum when changing one, or
    // the others shift too.
    static const std::vector<FortuneResult> results{
        {"鸿运当头", "后续事件中，正面属性增加的数值×200%。持续5个回合。", "Fortune_greatLuck", 5.0f, Increase, 2.0f, 5,
         "Buff_Fortune"},
        {"厄运退散", "后续事件中，属性减少的数值×20%。持续5个回合。", "Fortune_wardOff", 5.0f, Decrease, 0.2f, 5,
         "Buff_WardOff"},
        {"小确幸", "后续事件中，属性增加的数值×150%。持续3个回合。", "Fortune_smallLuck", 20.0f, Increase, 1.5f, 3,
         "Buff_SmallFortune"},
        {"小辟邪", "后续事件中，属性减少的数值×50%。持续3个回合。", "Fortune_smallWard", 20.0f, Decrease, 0.5f, 3,
         "Buff_WardSmall"},
        {"普普通通", "无事发生，平平淡淡才是真。", "Fortune_normal", 30.0f, std::nullopt, 1.0f, 0, ""},
        {"小倒霉", "后续事件中，属性增加的数值×50%。持续3个回合。", "Fortune_smallBad", 15.0f, Increase, 0.5f, 3,
         "Buff_BadLuck"},
        {"倒霉到家", "后续事件中，属性减少的数值×200%。持续3个回合。", "Fortune_bigBad", 5.0f, Decrease, 2.0f, 3,
         "Buff_VeryBad"},
    };
    return results;
}

// Returns a reference into the static table, not a copy.
const FortuneResult& FortunePool::Roll(engine::RandomSource* random)
{
    return engine::PickWeighted(
        std::span<const FortuneResult>(Results()), [](const FortuneResult& r) { return r.probability; }, random);
}

}  // namespace game
