// A user who presses keys and clicks at random, in whatever window, dialog or menu is in front.
#pragma once

#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <set>

#include "kit/OpenedFiles.h"
#include "kit/Seeded.h"

class QEventLoop;
class QWidget;

namespace tessor::kit {

// While one lives, no document reaches a program of the desktop.
using NoDesktop = OpenedFiles;

class Monkey : public QObject {
public:
    explicit Monkey(Dice& dice) : dice_(dice) {}

    // Makes that many moves, and then leaves every dialog and menu.
    void Run(int moves);

    // Called between moves when no dialog is open, and no handler of the program is running.
    std::function<void()> OnIdle = [] {};
    // Called after the last move, whatever is open then.
    std::function<void()> OnLastMove = [] {};

private:
    void Schedule();
    void Step();
    void Leave();
    void PlanMove(QWidget& front);
    void PlanKey(QKeyCombination keys, const QString& text = {});
    void PlanText(const QString& text);
    void PlanNewRecord();
    void PlanMouse(QWidget& front);
    QPoint PickSpot(QWidget& front);

    Dice& dice_;
    const NoDesktop noDesktop_;
    // A move is a few events, each of which may open a dialog that receives the next.
    std::deque<std::function<void()>> events_;
    // The levels of the event loops in which a step has not returned yet.
    std::set<int> stepping_;
    // Each run favours one command, and so gets deep into what lies behind it.
    QKeyCombination habit_;
    QEventLoop* loop_ = nullptr;
    int baseLevel_ = 0;
    int movesLeft_ = 0;
};

}  // namespace tessor::kit
