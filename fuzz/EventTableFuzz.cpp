// Lines of the events table: every row read stays within what the scheduler can use.

#include "FuzzInput.h"
#include "engine/Text.h"
#include "event/EventTableReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    int lineNum = 0;
    for (const std::string_view line : engine::text::Split(fuzz::AsText(data, size), '\n')) {
        // The number goes up before parsing, so lines that yield no event are counted too and the
        // first line is 1.
        const auto e = game::EventTableReader::ParseLine(line, ++lineNum);
        if (!e) continue;
        // An hour of -1 is accepted, a minute of -1 is not.
        if (e->triggerHour < -1 || e->triggerHour > 23 || e->triggerMinute < 0 || e->triggerMinute > 59) {
            fuzz::Fail("trigger time outside a day");
        }
        // Written as a negated range so that NaN, which fails both comparisons, is reported as
        // well.
        if (!(e->weight >= 0.0f && e->weight <= 10000.0f)) fuzz::Fail("weight out of bounds");
        for (const auto* o : {&e->yesOption, &e->noOption}) {
            if (o->timeCostMinutes < 0 || o->timeCostMinutes > 24 * 60) fuzz::Fail("time cost out of bounds");
        }
    }
    return 0;
}
