// The broker: the shell's objects, the parameters, and messages.
#include "frame/Brokers.h"

#include <algorithm>

#include "frame/RadicalCF.h"
#include "platform/core/Format.h"
#include "platform/core/Scope.h"
#include "platform/core/Strings.h"
#include "platform/core/Text.h"
#include "platform/system/CodePage.h"
#include "platform/system/Host.h"
#include "platform/ui/Application.h"
#include "platform/ui/Buttons.h"
#include "support/Language_Convert.h"
#include "support/LibStrs.h"

namespace tessor {
namespace {

// The product assumed when the manager cannot be asked for one.
constexpr int kStandardProduct = 3;
constexpr int kLargestPacket = 40;
constexpr ValidatorCheck kProgramRecord{"ADMMB", "06"};

struct DialogStyle {
    TMsgDlgType Type;
    TMsgDlgButtons Buttons;
};

// The kind of a message decides its icon and buttons. An unknown kind gets a plain dialog with OK.
DialogStyle StyleOf(char kind) {
    switch (kind) {
        case 'E': return {mtError, {mbOK}};
        case 'T': return {mtError, {mbYes, mbNo, mbCancel, mbYesToAll}};
        case 'C':
        case 'W': return {mtWarning, {mbOK, mbCancel}};
        case 'D': return {mtWarning, {mbYes, mbNo, mbCancel}};
        case 'I': return {mtInformation, {mbOK}};
        case 'Q': return {mtConfirmation, {mbOK, mbCancel}};
        default: return {mtCustom, {mbOK}};
    }
}

}  // namespace

std::vector<Variant> RowsOf(const Variant& answer) {
    // An answer that is not an array counts as no rows, so callers need only test for empty.
    return answer.IsArray() ? std::vector(answer.Items().begin(), answer.Items().end())
                            : std::vector<Variant>();
}

TBrokers::TBrokers(TfrmRadical* owner) : TComponent(owner), form_(*owner) {}

bool TBrokers::InitShellComponents() {
    if (!Manager.IsObject())
        return false;
    const auto obtain = [this](Variant& component, const char* member) {
        // Objects already obtained are kept, so a repeated call after a failure asks only for
        // those still lacking.
        if (!component.IsObject())
            component = Manager.Call(member);
    };
    // A failure in any of these steps, including the program record, ends in three beeps and a
    // false result.
    const bool obtained = Attempt([&] {
        obtain(Validator, "Com_Validator");
        obtain(Zavlo, "Com_Zavlo");
        obtain(Counter, "Com_Counter");
        LoadProgramRecord();
    });
    for (int beeps = obtained ? 0 : 3; beeps > 0; --beeps)
        Beep();
    return obtained;
}

int TBrokers::GetProductID() const {
    return Manager.Get("ProductID").ToInt();
}

int TBrokers::ProductIDOrDefault() const {
    int product = kStandardProduct;
    Attempt([&] { product = GetProductID(); });
    return product;
}

bool TBrokers::LoadSysParams() {
    const Variant table = Counter.IsObject() ? Counter.Call("GetSysInfo", CompanyID) : Variant();
    if (VarIsBlank(table))
        return false;
    // The second dimension runs over the parameters; row 0 holds the names and row 1 the values.
    // Parameters set earlier under other names stay.
    for (int i = 0; i <= table.High(2); ++i)
        SetSysParam(table.At(0, i).ToTextOrEmpty(), table.At(1, i).ToTextOrEmpty());
    return true;
}

void TBrokers::SetSysParam(const QString& name, const QString& value) {
    if (!name.isEmpty())
        SetValueOf(sysParams_, name, value);
}

QString TBrokers::GetSysParam(const QString& name) const {
    return ValueOf(sysParams_, name);
}

QString TBrokers::ServerItem(const QString& name) const {
    return ValueOf(ServerData, name);
}

int TBrokers::GetMaxRecord() const {
    // "25" gives 25 and "100" gives 40. A missing or unreadable item gives 0.
    return std::min(StrToIntDef(ServerItem("MAX_RECORD"), 0), kLargestPacket);
}

void TBrokers::LoadProgramRecord() {
    // Positions in the record: the texts take elements 2 to 6, followed by Flag at 7, Kind at 8
    // and EnglishName at 9.
    enum Element { Name, PrintKey, FirstText, Flag = 7, Kind, EnglishName };
    programName_.clear();
    QStringList record;
    for (const Variant& value :
         RowsOf(CheckValue(kProgramRecord, VarArrayOf({ProgramID, Database})).value_or(Variant())))
        record += value.ToTextOrEmpty();
    // Without a record the program name stays empty, while the other fields keep what they had.
    if (record.isEmpty())
        return;
    programName_ =
        record.value(form_.HasEnglishInterface() && record.size() > EnglishName ? EnglishName : Name);
    printKey_ = record.value(PrintKey);
    programTexts_ = record.mid(FirstText, Flag - FirstText);
    ProgramFlag = record.value(Flag) == "Y";
    // "W", "E" and "Z" give 1, 2 and 3. Anything else gives 0, because indexOf then answers -1.
    ProgramKind = static_cast<int>(QStringList{"W", "E", "Z"}.indexOf(record.value(Kind))) + 1;
}

QString TBrokers::GetProgramNameByID(const QString& programId) const {
    const QString sql = "SELECT MB002,MB011,MB012,MB013 FROM ADMMB WHERE MB001=" + QuotedStr(programId);
    const auto rows =
        RowsOf(CallServer("SimpleSQL", VarArrayOf({sql, "MB002,MB011,MB012,MB013", Database, "N"})));
    // The column index follows the order of the SELECT: 0 is MB002 and 1 is MB011, taken for the
    // English interface. A program that is not found is shown by its ID.
    return rows.empty() ? programId : rows[0][form_.HasEnglishInterface() ? 1 : 0].ToTextOrEmpty();
}

QString TBrokers::GetMessageText(const QString& kind, const QString& code) const {
    return Manager.IsObject() ? Manager.Call("GetMessage", kind, code).ToTextOrEmpty() : QString();
}

QString TBrokers::ToInterface(const QString& text) const {
    try {
        switch (form_.GetUIConversion()) {
            case cvBIG5ToGB: return ConvertBIG5ToGB(text);
            case cvGBToBIG5: return ConvertGBToBIG5(text);
            default: return text;
        }
    } catch (const ELanguageTableError& error) {
        // Only the conversion that finds the file damaged raises; later ones leave their texts as they are.
        const QString pattern = form_.GetLangText("TfrmRadical", "sLanguageTableDamaged",
                                                  "文件%s第%s行的“%s”不是有效的字符代码，"
                                                  "以后的信息将不经简繁转换显示。");
        const Variant args[] = {error.FileName, error.Line, error.Entry};
        // The last argument keeps the button captions away from ToInterface, whose conversion has
        // just failed.
        ShowMessageDialog(FormatLeniently(pattern, std::span<const Variant>(args)), mtWarning, {mbOK}, mbOK,
                          false);
        return text;
    }
}

int TBrokers::ShowMsg(MessageCode message, const std::vector<Variant>& args, bool abortOnCancel,
                      TMsgDlgBtn defaultButton) const {
    const char kind = message.Kind[0];
    // Kind 'T' borrows the texts of kind "E" and adds the question whether to continue. The text
    // is converted before the arguments are filled in, so they appear as they were passed.
    QString text = ToInterface(GetMessageText(kind == 'T' ? "E" : message.Kind, message.Code));
    if (form_.GetUICodePage() == kBIG5CodePageText || form_.GetSystemCodePage() == kBIG5CodePageText)
        text += "    ";
    text = FormatLeniently(text + ' ', args);
    if (kind == 'T')
        text += "\r\n" + form_.GetLangText("TfrmRadical", "sContinue", ToInterface("是否继续?"), false);

    const DialogStyle style = StyleOf(kind);
    const int answer = ShowMessageDialog(text, style.Type, style.Buttons, defaultButton);
    // Among the kinds with a Cancel button, only 'W' can abort here; for the others the caller
    // must look at the answer. Abort leaves by an exception, so AfterMessage is not run.
    if (kind == 'W' && answer != mrOk && abortOnCancel)
        Abort();
    form_.AfterMessage();
    return answer;
}

// Does not return to its caller, whichever button closes the message.
void TBrokers::Refuse(MessageCode message, const std::vector<Variant>& args) const {
    ShowMsg(message, args);
    Abort();
}

int TBrokers::ShowMessageDialog(QString text, TMsgDlgType type, const TMsgDlgButtons& buttons,
                                TMsgDlgBtn defaultButton, bool captionsByTable) const {
    // The room is added before the dialog is created, because the dialog is built from this text.
    if (form_.GetUIConversion() != cvNone || SystemCodePage() != kCodePageGB)
        text += "      ";
    const Scoped<TMessageForm> dialog(nullptr, text, type, buttons);
    dialog->SetCaption(form_.Caption());
    for (TButton* button : dialog->Buttons()) {
        // With the English interface the buttons keep the captions the dialog gave them.
        if (!form_.HasEnglishInterface())
            button->SetCaption(captionsByTable ? ToInterface(DlgButtonCaption(button->Name()))
                                               : form_.ToUI(DlgButtonCaption(button->Name())));
        // Set for each button, which also clears a default the dialog chose itself. The default
        // button comes first in the tab order. If defaultButton is not among the buttons, none is
        // the default.
        button->SetDefault(button->Name() == DialogButtonName(defaultButton));
        if (button->Default())
            button->SetTabOrder(0);
    }
    TCodeConverter::SetFontCharset(form_.GetUIConversion(), dialog->Font());
    return dialog->ShowModal();
}

}  // namespace tessor
