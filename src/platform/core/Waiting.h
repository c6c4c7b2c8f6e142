// The sign that this thread waits on another process, as for a server's answer: shown once the wait has
// lasted a moment, and gone when the wait ends.
//     const Waiting waiting;
//     while (!socket.waitForReadyRead(Waiting::Slice(deadline))) ...
#pragma once

#include <QDeadlineTimer>
#include <QtGlobal>
#include <functional>

namespace tessor {

class [[nodiscard]] Waiting {
public:
    // After this, the user is shown that the program waits.
    static constexpr int kMomentMs = 300;

    Waiting();
    Q_DISABLE_COPY_MOVE(Waiting)
    ~Waiting();

    // How long a blocking wait of this thread may last before it calls again, never beyond the deadline; -1
    // for ever. Once the moment of the thread's wait is over, it shows the sign.
    static int Slice(const QDeadlineTimer& deadline);

private:
    QDeadlineTimer due_{kMomentMs};
    bool outermost_;  // a wait inside another is part of that one
    bool shown_ = false;
};

// What shows the sign and takes it away again; the user interface sets a wait cursor. Without one, nothing
// shows.
void SetWaitSign(std::function<void(bool shown)> sign);

}  // namespace tessor
