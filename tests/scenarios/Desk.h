// A user at the program's window: what they press, and what they see.
#pragma once

#include <gmock/gmock.h>

#include "kit/Suite.h"
#include "kit/Ui.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Bars.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Pages.h"
#include "support/Build.h"

namespace tessor::kit {

class Desk : public testing::Test {
protected:
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Press(suite.Form(), key, modifiers);
    }
    void Ctrl(int key) { Key(key, Qt::ControlModifier); }
    // Types over the focused text, and presses Enter.
    void Enter(const QString& text) {
        Fill(*suite.Form().ActiveControl(), text);
        Key(Qt::Key_Return);
    }
    // The same in another edit, on whichever page it is.
    void Enter(const QString& edit, const QString& text) {
        Fill(Reach(edit), text);
        Key(Qt::Key_Return);
    }
    // Turns to the control's page.
    TWinControl& Reach(const QString& name) {
        auto& control = suite.Find<TWinControl>(name);
        for (TTabSheet* page : suite.Find<TPageControl>("pgHead").Pages()) {
            if (page->ContainsControl(&control) && page != page->PageControl()->ActivePage())
                ClickTab(*page);
        }
        return control;
    }
    void FocusOn(const QString& edit) { Click(Reach(edit), QPoint(4, 4)); }
    void GoTo(const QString& documentType) {
        Ctrl(Qt::Key_H);
        for (int left = 60; Value("MB002") != documentType; --left) {
            ASSERT_GT(left, 0) << "There is no setting " << documentType.toStdString();
            Ctrl(Qt::Key_N);
        }
    }
    // Starts a record and fills in all that it needs.
    void BeginRecord(const QString& documentType) {
        Key(Qt::Key_F5);
        Enter(documentType);
        Enter("9101");
        if constexpr (!kEarlierBuild) {
            Enter("edMB009", "6601");
            Enter("edMB008", "6601");
        }
    }
    // Presses a key that brings one message box, answers that, and gives its text.
    QString Asks(int key, TModalResult answer = mrOk) {
        dialogs.Answer(answer);
        Key(key);
        return dialogs.TakeTexts().join('\n');
    }

    QString Focus() const {
        const TWinControl* control = suite.Form().ActiveControl();
        return control ? control->Name() : QString();
    }
    QString Page() const { return suite.Find<TPageControl>("pgHead").ActivePage()->Name(); }
    QString Text(const QString& edit) const { return suite.Find<TCustomEdit>(edit).Text(); }
    bool Enabled(const QString& control) const { return suite.Find<TControl>(control).Enabled(); }
    QString Mode() const { return suite.Find<TStatusBar>("Status").Panel(0).Text(); }
    QString Counter() const { return suite.Find<TStatusBar>("Status").Panel(3).Text(); }
    // Those of the record commands that are enabled, such as "Add Query".
    QString Commands() const {
        QStringList commands;
        for (const QString name : {"Add", "Query", "Edit", "Delete", "Print", "OK"}) {
            EXPECT_EQ(Enabled("btn" + name), suite.Find<TMenuItem>("mi" + name).Enabled())
                << name.toStdString();
            if (Enabled("btn" + name))
                commands += name;
        }
        return commands.join(' ');
    }
    TClientDataSet& Data() const { return suite.Find<TClientDataSet>("cdsMain"); }
    TwwDBGrid& Grid() const { return suite.Find<TwwDBGrid>("gdHead"); }
    // Fields of the current record, joined by "|".
    QString Value(const QString& fields) const {
        QStringList texts;
        for (const QString& name : fields.split(','))
            texts += Data().FieldByName(name)->AsString();
        return texts.join('|');
    }
    QString Required(const QString& label) { return suite.Message("E000003", label); }

    Suite suite{kEarlierBuild};
    DialogScript dialogs;
};

}  // namespace tessor::kit
