#pragma once

// Stops the run where a property fails, whatever the build does with asserts.
inline void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}
