/*
 * Shows a caption and a gauge while work runs on the thread that also serves the windows.
 * ShowProgress prepares the window and waits briefly for it to appear, and StepProgress then
 * advances the gauge by one for each finished piece of work.
 */
#include "maintenance/ShowStatusCF.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace tessor {
namespace {

constexpr int kLongestWaitForWindow = 200;  // milliseconds

// Lets the window system show and paint. Keys and clicks wait until the work is done.
void KeepWindowsAlive() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

TfrmShowStatus::TfrmShowStatus(TComponent* owner) : TKVForm(owner) {
    SetCaption("Status");
    SetClientSize(501, 65);
    BorderStyle = bsSingle;
    BorderIcons = biSystemMenu;

    Add<TBevel>("Bevel1", {4, 4, 493, 57});
    Label1 = Add<TLabel>("Label1", {QPoint(20, 10), QSize()});
    Label1->SetCaption("处理进度");
    StatusBar = Add<TGauge>("StatusBar", {20, 32, 460, 21});
    StatusBar->ForeColor = clBlue;
}

void TfrmShowStatus::ShowProgress(const QString& caption, int min, int max) {
    SetCaption(KvConverter->ToUI(caption));
    Label1->SetCaption(Caption());
    KvConverter->ConvertFont(Label1, GetUIConversion());
    StatusBar->SetVisible(min != 0 || max != 0);
    StatusBar->SetMaxValue(max);
    StatusBar->SetMinValue(min);
    StatusBar->SetProgress(min);
    Show();
    // The time limit keeps a window that never becomes active from holding up the work.
    for (const QDeadlineTimer wait(kLongestWaitForWindow); !Active() && !wait.hasExpired();)
        KeepWindowsAlive();
    Repaint();
}

void TfrmShowStatus::StepProgress() {
    // Events are handled only when the percentage changes: with limits 0 and 10000, that is about
    // 100 times instead of 10000.
    const int shown = StatusBar->PercentDone();
    StatusBar->SetProgress(StatusBar->Progress() + 1);
    if (StatusBar->PercentDone() != shown)
        KeepWindowsAlive();
}

}  // namespace tessor
