// Working the query dialog and the options dialog of a started program.
#pragma once

#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>

#include "kit/Suite.h"
#include "kit/Ui.h"
#include "platform/core/Properties.h"
#include "platform/core/Strings.h"
#include "platform/data/ClientDataSet.h"
#include "platform/system/Files.h"
#include "platform/ui/AlignGrid.h"
#include "platform/ui/Bars.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Pages.h"
#include "support/Build.h"

namespace tessor::kit {

class QueryFixture : public testing::Test {
protected:
    // The cells of a row of the condition grid; the connector may be left out.
    using Row = QStringList;

    // A control of the query dialog.
    template <class T = TWinControl>
    T& In(const char* name) const {
        return *dialog_->Find<T>(name);
    }
    TForm& Dialog() const { return *dialog_; }
    TStringAlignGrid& Grid() const { return In<TStringAlignGrid>("sg1"); }

    // Opens the dialog and works it; the work ends it.
    void Work(const std::function<void()>& work) {
        dialogs.Run([&](TForm& dialog) {
            dialog_ = &dialog;
            work();
        });
        Press(suite.Form(), Qt::Key_F6);
    }
    // Opens the dialog, works it, and ends it with OK's accelerator, or with Esc.
    void Query(const std::function<void()>& work, bool confirm = true) {
        Work([&] {
            work();
            Press(Dialog(), confirm ? Qt::Key_O : Qt::Key_Escape, confirm ? Qt::AltModifier : Qt::NoModifier);
        });
    }
    void Visit(const std::function<void()>& work) { Query(work, false); }

    // The condition grid offers only the fields that the browse grid shows.
    void ShowColumn(const QString& field) {
        suite.Execute(
            "REPLACE INTO FORMSETTINGS VALUES ('PKVI17', '<MT_User><Components/><gdHead><Field ID=\"" +
            field + "\"><Visible>Y</Visible></Field></gdHead></MT_User>')");
    }

    void ClickCell(int col, int row) { Click(Grid(), Grid().CellRect(col, row).topLeft() + QPoint(4, 4)); }

    // Replaces the grid's rows, by keys.
    void TypeRows(const std::vector<Row>& rows) {
        ClickTab(In<TTabSheet>("TabSheet1"));
        ClickCell(0, 1);
        for (int count = Grid().RowCount() - 1; count > 0; --count)
            Press(Dialog(), Qt::Key_Delete, Qt::ControlModifier);
        for (const Row& row : rows) {
            for (int col = 0; col < Grid().ColCount(); ++col) {
                Type(Dialog(), row.value(col));
                Press(Dialog(), Qt::Key_Return);
            }
        }
    }
    QString QueryRows(const std::vector<Row>& rows) {
        Query([&] { TypeRows(rows); });
        return Found();
    }

    void Paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        Press(Dialog(), Qt::Key_V, Qt::ControlModifier);
    }

    // The line of a field box or sort list that stands for the column.
    static int LineOf(const TStrings& items, const QString& column) {
        const auto line =
            std::ranges::find_if(items.Lines(), [&](auto& text) { return text.endsWith('\t' + column); });
        return static_cast<int>(line - items.Lines().begin());
    }
    void ChooseColumn(const QString& column) {
        ClickTab(In<TTabSheet>("TabSheet2"));
        Choose(In("cboField"), LineOf(*In<TComboBox>("cboField").Items(), column));
    }
    void TypeFreeText(const QString& text) {
        ClickTab(In<TTabSheet>("TabSheet2"));
        Fill(In("Memo1"), text);
    }
    // By keys, with the column going to the end of the chosen ones.
    void SortBy(const QString& column, bool descending) {
        Click(In("ListBox1"), QPoint(30, 8));
        Press(Dialog(), Qt::Key_Home);
        for (int line = LineOf(*In<TListBox>("ListBox1").Items(), column); line > 0; --line)
            Press(Dialog(), Qt::Key_Down);
        Press(Dialog(), Qt::Key_Right);
        Press(Dialog(), Qt::Key_Tab);
        Press(Dialog(), Qt::Key_End);
        if (descending)
            Press(Dialog(), Qt::Key_Space);
    }

    static void NameScheme(TForm& question, const QString& name) {
        Fill(*question.Find<TWinControl>("edConName"), name);
        Press(question, Qt::Key_Return);
        Press(question, Qt::Key_Return);
    }
    void SaveScheme(const QString& name) {
        dialogs.Run([&](TForm& question) { NameScheme(question, name); });
        Click(In<TControl>("btnInsert"));
    }
    void SelectScheme(int index) {
        auto& list = In<TListView>("lstCondition");
        Click(list, list.ItemRect(index).center());
    }
    QStringList SchemeMenu() const {
        QStringList captions;
        for (const TMenuItem* item : suite.Find<TMenu>("mnCondition").Items()->Items())
            captions += item->Caption();
        return captions;
    }
    QString RunScheme(int index) {
        ClickArrow(suite.Find<TToolButton>("btnQuery"));
        ClickMenu(*suite.Find<TMenu>("mnCondition").Items()->Item(index));
        return Found();
    }

    // The document types of the records in the window, in their order.
    QString Found() const {
        auto& records = suite.Find<TClientDataSet>("cdsMain");
        QStringList types;
        for (int row = 0; row < records.RecordCount(); ++row) {
            const RowPeek peek(records, row);
            types += records.FieldByName("MB002")->AsString();
        }
        return types.join(' ');
    }

    // The lines of the alert logs whose names begin like that.
    QStringList LogLines(const QString& name) const {
        QStringList lines;
        for (const QString& file : QDir(suite.Path("Log")).entryList({"Alert_" + name + '*'}))
            lines += SplitLines(QString::fromUtf8(ReadFile(suite.Path("Log/" + file))));
        lines.removeAll({});
        return lines;
    }

    static Variant ValueOf(QObject& object, const char* property) {
        return Property::Find(&object, property).value().Value();
    }

    Suite suite{kEarlierBuild};
    DialogScript dialogs;

private:
    TForm* dialog_ = nullptr;
};

}  // namespace tessor::kit
