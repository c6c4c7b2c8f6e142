// An empty form whose dialogs are scripted, and a log of what its handlers saw.
#pragma once

#include <gtest/gtest.h>

#include "kit/Printers.h"
#include "kit/Ui.h"
#include "platform/ui/Application.h"

namespace tessor {

class FormFixture : public testing::Test {
protected:
    FormFixture() { form->SetSize(560, 400); }

    TNotifyEvent Logs(const QString& entry) {
        return [this, entry](QObject*) { log += entry; };
    }

    // The entries since the last call, joined by blanks.
    QString TakeLog() { return std::exchange(log, {}).join(' '); }

    QString Focus() const { return form->ActiveControl() ? form->ActiveControl()->Name() : "(none)"; }

    QStringList log;
    kit::DialogScript dialogs;
    Scoped<TForm> form;
};

}  // namespace tessor
