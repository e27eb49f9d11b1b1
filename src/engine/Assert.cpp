/*
 * Logs the broken condition with its place and message, then aborts without stack unwinding.
 */
#include "engine/Assert.h"

#include <cstdlib>

#include "engine/Log.h"

namespace engine {

void AssertionFailed(const char* condition, const char* message, const char* file, int line)
{
    Log::Error("{}:{}: {} ({} is false)", file, line, message, condition);
    std::abort();
}

}  // namespace engine
