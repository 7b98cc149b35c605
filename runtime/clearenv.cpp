/*
 * Empties the environment, leaving __environ null, and frees the strings the library made.
 */
#include "runtime/env.h"

VELA_EXPORT int clearenv()
{
    char **old = __environ;
    __environ = nullptr;
    if (old)
        for (; *old; old++)
            vela::env_record(*old, nullptr);
    return 0;
}
