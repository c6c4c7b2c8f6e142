/*
 * Treats nested waits of one thread as a single wait. The outermost Waiting registers itself in
 * current, Slice measures against its due time, and its destructor takes the sign away if it was
 * shown. All threads share waitSign, but each has its own current.
 */
#include "platform/core/Waiting.h"

#include <algorithm>
#include <limits>

namespace tessor {
namespace {

thread_local Waiting* current = nullptr;
std::function<void(bool shown)> waitSign;

int Milliseconds(const QDeadlineTimer& deadline) {
    if (deadline.isForever())
        return -1;
    return static_cast<int>(std::clamp<qint64>(deadline.remainingTime(), 0, std::numeric_limits<int>::max()));
}

}  // namespace

Waiting::Waiting() : outermost_(!current) {
    if (outermost_)
        current = this;
}

Waiting::~Waiting() {
    if (!outermost_)
        return;
    current = nullptr;
    if (shown_ && waitSign)
        waitSign(false);
}

int Waiting::Slice(const QDeadlineTimer& deadline) {
    Waiting* const wait = current;
    if (!wait || wait->shown_)
        return Milliseconds(deadline);
    // With 5000 ms left, the first slice is at most 300 ms, so that the caller comes back in time
    // to show the sign.
    if (!wait->due_.hasExpired())
        return Milliseconds(std::min(deadline, wait->due_));
    wait->shown_ = true;
    if (waitSign)
        waitSign(true);
    return Milliseconds(deadline);
}

void SetWaitSign(std::function<void(bool shown)> sign) {
    waitSign = std::move(sign);
}

}  // namespace tessor
