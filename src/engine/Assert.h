#pragma once
// A programmer's invariant: when it breaks, the program stops at once and says which one and
// where, instead of going on with a state nothing was written for. Content tables and saves
// are outside input and never come here: they are logged and skipped.

#define RD_ASSERT(condition, message) \
    ((condition) ? static_cast<void>(0) : ::engine::AssertionFailed(#condition, message, __FILE__, __LINE__))

namespace engine {

[[noreturn]] void AssertionFailed(const char* condition, const char* message, const char* file, int line);

}  // namespace engine
