#pragma once
// Notifications from the transfer workers to the transfer dialog. The
// callback runs on the worker and returns only once the dialog has handled
// the notice, so each one is seen before the worker goes on.
#include <cstdint>
#include <functional>

#include "platform/message.h"

enum StbNotifyCode : int {
    STB_NOTIFY_TEXT = 0, // status text (param unused, text set)
    STB_NOTIFY_PROGRESS = 1, // param kStbProgressRange: range 0..value; otherwise position value
    STB_NOTIFY_STATE = 2, // value 0 busy, non-zero idle
    STB_NOTIFY_FINISHED = 3, // value: COM_Finish status
    STB_NOTIFY_DONE = 4, // transfer completed: close with OK
    STB_NOTIFY_POWER_KEY = 5, // value 1: show the red power-key instruction
};

constexpr intptr_t kStbProgressRange = 2;

struct StbNotice {
    int code = STB_NOTIFY_TEXT;
    int value = 0;
    intptr_t param = 0;
    platform::Message text; // empty for none
};

using StbNotifyFn = std::function<void(const StbNotice&)>;
