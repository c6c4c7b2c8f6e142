// The root program form: keys, lookups and help.
#include "frame/RadicalCF.h"

#include "controls/LookupMessage.h"
#include "frame/KnlRadical.h"
#include "platform/core/Text.h"
#include "platform/data/DataSource.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FileProperties.h"
#include "query/FArray.h"
#include "support/LibVCLs.h"

namespace tessor {
namespace {

// The first digits of a help number, by the letter that tells the kind of program.
QString HelpPrefix(QChar kind) {
    // Either case of the letter will do. An empty answer makes ShowHelp do nothing.
    switch (kind.toUpper().unicode()) {
        case 'I': return "11";
        case 'Q': return kEarlierBuild ? "" : "14";
        case 'A': return kEarlierBuild ? "61" : "64";
        case 'M': return kEarlierBuild ? "81" : "84";
        default: return {};
    }
}

// A control that sits directly in a grid keeps out of this, so that the focus is not moved within
// the grid. Null is allowed.
void FocusOutsideGrid(TWinControl* control) {
    if (control && !dynamic_cast<TCustomGrid*>(control->Parent()))
        FocusIfPossible(control);
}

}  // namespace

void FocusIfPossible(TWinControl* control) {
    if (control && control->CanFocus())
        control->SetFocus();
}

// The search begins with the control itself, so a grid answers with itself. Null comes back when
// no grid encloses it.
TWinControl* GridOf(TWinControl* control) {
    while (control && !dynamic_cast<TCustomGrid*>(control))
        control = control->Parent();
    return control;
}

TDataSet* DataSetOf(QObject* component) {
    const auto* source = GetObjectPropByName<TDataSource>(component, "DataSource");
    return source ? source->DataSet() : nullptr;
}

// In a TwwDBGrid the selected column decides. Elsewhere the control's own DataSource and DataField
// properties do, and a control without a data set has no field.
TField* FieldOf(TWinControl* control) {
    if (auto* grid = dynamic_cast<TwwDBGrid*>(GridOf(control)))
        return grid->SelectedField();
    const TDataSet* dataSet = DataSetOf(control);
    return dataSet ? dataSet->FindField(GetStrPropByName(control, "DataField")) : nullptr;
}

void TfrmRadical::FormKeyDown(QObject*, int& key, TShiftState shift) {
    // F1 counts only without modifiers, whereas the lookup keys are passed on without the shift
    // state: Shift+F2 acts as F2.
    if (key == Qt::Key_F1 && shift == Qt::NoModifier)
        ShowHelp();
    else if (key == Qt::Key_V && shift == (Qt::ControlModifier | Qt::AltModifier))
        ShowFileProperties(ModulePath);
    else
        RunLookupKey(key, ActiveControl());
}

void TfrmRadical::FormKeyPress(QObject*, QChar& key) {
    // Enter moves on to the next control and is cleared so that it is not handled again as a
    // character. Within a grid it is left to the grid.
    if (key == kEnterChar && !GridOf(ActiveControl())) {
        key = {};
        Perform(WM_NEXTDLGCTL);
    }
}

void TfrmRadical::WndProc(TMessage& message) {
    TKVForm::WndProc(message);
    // The base class has handled the message by now. Besides a move, only messages that
    // LookupKeyOf turns into a nonzero key matter; they name their control in LParam, which need
    // not be the focused one.
    if (message.Msg == WM_MOVE)
        UpdateWindow(HostWindow);
    else if (int key = LookupKeyOf(message.Msg))
        RunLookupKey(key, dynamic_cast<TWinControl*>(message.LParam));
}

void TfrmRadical::RunLookupKey(int& key, TWinControl* control) {
    switch (key) {
        case Qt::Key_F2: return DoF2Key(key, control);
        case Qt::Key_F3: return DoF3Key(key, control);
        case Qt::Key_F4: return DoF4Key(key, control);
        case Qt::Key_F11: return DoF11Key(key, control);
    }
}

// Moves the focus to the control that asked, which may not have it when the request came by
// message. OpenLookup takes its text from the active control, so the focus has to be right before
// it runs.
void TfrmRadical::DoF2Key(int&, TWinControl* control) {
    FocusOutsideGrid(control);
}

void TfrmRadical::DoF3Key(int&, TWinControl* control) {
    FocusOutsideGrid(control);
}

void TfrmRadical::DoF4Key(int&, TWinControl* control) {
    FocusOutsideGrid(control);
}

void TfrmRadical::DoF11Key(int&, TWinControl* control) {
    FocusOutsideGrid(control);
}

void TfrmRadical::ShowHelp() {
    // The fourth character tells the kind and the last two the number: for "INVI02" the kind is I,
    // the prefix becomes "1102" and the module sent along is "INV".
    const QString id = GetProgID();
    const QString prefix = id.size() > 3 ? HelpPrefix(id[3]) : QString();
    if (!prefix.isEmpty() && Brokers->Manager.IsObject())
        Brokers->Manager.Call("CallHelp", VarArrayOf({id.left(3), GetHelpContext(prefix + id.right(2))}));
}

QString TfrmRadical::GetHelpContext(const QString& prefix) {
    TWinControl* control = Active() ? ActiveControl() : nullptr;
    // A help number set on the control wins and is used as it stands, without the prefix.
    if (control && control->HelpContext != 0)
        return QString::number(control->HelpContext);

    const TField* field = FieldOf(control);
    const bool inGrid = GridOf(control);
    // Characters three to five of the name: "MB002" gives "002".
    const QString number = field ? field->FieldName().mid(2, 3) : QString();
    // An empty number also covers the case of no field, so the last test can rely on having one.
    // Outside a grid only fields of cdsMain have a topic of their own; the rest get the program's
    // general one, such as "11020000".
    if (number.isEmpty() || (!kEarlierBuild && !IsDigit(number[0])) ||
        (!inGrid && field->DataSet()->Name() != "cdsMain"))
        return prefix + "0000";
    // With prefix "1102" and field MB002, a grid gives "11022002" and a single control "11021002".
    return prefix + (inGrid ? '2' : '1') + number;
}

void TfrmRadical::OpenLookup(TField& field, const QString& targetFields, F2LookupRequest request) {
    const auto* edit = Active() ? dynamic_cast<TCustomEdit*>(ActiveControl()) : nullptr;
    // What the user has typed may not have reached the field yet, so the text of the active edit
    // goes before the stored value.
    request.CurrentText = edit ? edit->Text() : field.AsString();
    // Separators of thousands would spoil the search: "1,234.5" is sent as "1234.5".
    if (field.DataType() == ftFloat)
        request.CurrentText.remove(',');
    request.ParentWindow = Handle();

    // This stands outside the try, so the log entry below covers only failures in writing the rows
    // back.
    const std::vector<Variant> rows = RowsOf(Brokers->F2GetData(request));
    try {
        // Without a list of targets, the field that asked receives the first column.
        WriteLookupRows(*field.DataSet(),
                        SplitNames(targetFields.isEmpty() ? field.FieldName() : targetFields), rows);
    } catch (const Exception& error) {
        WriteAlertLog("Class RadicalCF-461", error.Message());
        throw;
    }
}

void TfrmRadical::WriteLookupRows(TDataSet& dataSet, const QStringList& targets,
                                  const std::vector<Variant>& rows) {
    // Only the first target found in the first row is shown in the active edit; the exchange below
    // empties this pointer after one use.
    auto* unwrittenEdit = dynamic_cast<TCustomEdit*>(ActiveControl());
    for (const Variant& row : rows) {
        // Targets and columns pair up by place. A name the data set lacks is skipped but still
        // uses up its column, so the third name always receives row[2].
        for (int i = 0; i < targets.size(); ++i) {
            TField* target = dataSet.FindField(targets[i]);
            if (!target)
                continue;
            const QString value = row[i].ToTextOrEmpty();
            if (TCustomEdit* edit = std::exchange(unwrittenEdit, nullptr)) {
                edit->SetText(value);
                if constexpr (!kEarlierBuild)
                    edit->SelectAll();
            }
            // Combo dialogs bound to the field are given the text as well, wherever they stand on
            // the form.
            for (TwwDBComboDlg* comboDialog : ComponentsOf<TwwDBComboDlg>()) {
                if (comboDialog->Field() == target)
                    comboDialog->SetText(value);
            }
            StoreFieldValue(target, value);
        }
        // When several rows were chosen, each is posted and followed by a new record, so the
        // cursor ends on a fresh one after the last. A single row stays unposted for the user to
        // go on with, and no rows change nothing.
        if (rows.size() > 1) {
            dataSet.Post();
            dataSet.Append();
        }
    }
}

void TfrmRadical::OpenFieldLookup(TField& field, const QString& table, const QString& windowNo,
                                  const Variant& params) {
    OpenLookup(field, field.FieldName(), {.Table = table, .WindowNo = windowNo, .Params = params});
}

void TfrmRadical::PickPhrase(TField& field) {
    // An empty phrase leaves the field as it was.
    if (const QString phrase = Brokers->GetPhrase(field.AsString()); !phrase.isEmpty())
        StoreFieldValue(&field, phrase);
}

std::optional<QString> TfrmRadical::ShowArrayDialog(const Variant& column0, const Variant& column1) {
    // During an exchange the F2 code runs for the lookup package, so the dialog must not open. The
    // caller gets the same type of answer, without a value.
    if constexpr (!kEarlierBuild) {
        if (IsExchanging())
            return std::nullopt;
    }
    return ShowFArray(*this, column0, column1);
}

int TfrmRadical::ExecWork(const QString& program, const QString& condition) {
    Variant result;
    // Only the number is passed back; what the program leaves in result is dropped.
    return Brokers->ExecWork(program, condition, VarArrayOf({0, 0, Variant()}), result, true);
}

QString TfrmRadical::GetProgramName(const QString& programId) const {
    return Brokers->GetProgramNameByID(programId);
}

}  // namespace tessor
