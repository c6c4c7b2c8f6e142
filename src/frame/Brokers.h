// A program form's gateway to the shell: its manager, validator, lookup window and counter. Whatever needs a
// component that is missing answers empty, false or -1.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "frame/MessageCodes.h"
#include "platform/core/Component.h"
#include "platform/core/Variant.h"
#include "platform/ui/Dialogs.h"
#include "support/SettingTypes.h"

namespace tessor {

class TDataSet;
class TfrmRadical;

// The caller's part of a request to the shell's lookup window.
struct F2LookupRequest {
    QString Table;
    QString WindowNo;
    Variant Params;
    QString CurrentText;
    bool Flag3 = false;
    bool Flag9 = false;
    TWindowHandle ParentWindow = 0;  // 0 for the form's own
    QString Text11;
    QString Text12;
    QString Text13;
};

// A check of the shell's validator.
struct ValidatorCheck {
    const char* Table;
    const char* Number;
};

// The scope of user settings that hold for every program.
constexpr char kAllPrograms[] = "********************";

class TBrokers : public TComponent {
    Q_OBJECT

public:
    explicit TBrokers(TfrmRadical* owner);

    // Obtains the components from the manager, and reads the program's record.
    bool InitShellComponents();
    // Raises when the shell does not answer; the second then answers the standard product.
    int GetProductID() const;
    int ProductIDOrDefault() const;

    // The company's system parameters. Names compare without regard to case.
    bool LoadSysParams();
    void SetSysParam(const QString& name, const QString& value);
    QString GetSysParam(const QString& name) const;

    QString ServerItem(const QString& name) const;
    int GetMaxRecord() const;

    void LoadProgramRecord();
    const QString& GetProgramName() const { return programName_; }
    const QString& GetPrintKey() const { return printKey_; }
    // The ID itself for a program that the program table lacks.
    QString GetProgramNameByID(const QString& programId) const;

    // Messages
    QString GetMessageText(const QString& kind, const QString& code) const;
    // A warning that is not answered with OK ends in the silent abort, unless abortOnCancel is cleared.
    int ShowMsg(MessageCode message, const std::vector<Variant>& args = {}, bool abortOnCancel = true,
                TMsgDlgBtn defaultButton = mbOK) const;
    // Shows the message, and aborts.
    [[noreturn]] void Refuse(MessageCode message, const std::vector<Variant>& args = {}) const;

    // The lookup window. F2GetData answers the chosen rows, or a blank value.
    Variant F2GetData(const F2LookupRequest& request) const;
    // Empty when nothing was chosen.
    QString GetPhrase(const QString& text) const;
    Variant ShowCharaters(int mode = 0, bool flag = false, const QString& user = {},
                          const QString& company = {}, TWindowHandle parentWindow = 0) const;
    QString GetCalcValue(const QString& value) const;  // current build only

    // The validator. Both answer the matched row or rows; nothing when none matched or the call failed.
    std::optional<Variant> CheckValue(ValidatorCheck check, const Variant& params) const;
    std::optional<Variant> QueryData(ValidatorCheck check, const Variant& params) const;
    // "unKnow" when there is no next number.
    QString QueryMaxSeq(const TDataSet& dataSet, const QString& table, const QString& keyFields,
                        const QString& extra) const;

    // The counter's named server functions.
    Variant CallServer(const QString& name, const Variant& params) const;
    // The rows of a query on the company's database, each an array of the listed columns.
    std::vector<Variant> SimpleSql(const QString& sql, const QString& columns) const;
    // The XML text of a section of the user's settings for this program; empty when there is none.
    QString GetUserDefine(const QString& section) const;
    Variant SetUserDefine(const QString& scope, const QString& path, const QString& value) const;

    // Runs another program. A negative answer is the reason why it did not run.
    int ExecWork(const QString& program, const Variant& condition, const Variant& runArray, Variant& result,
                 bool showErrors) const;

    QString ProgramID;
    QString UserID;
    QString UserGroup;
    QString CompanyID;
    QString Database;
    QStringList ServerData;
    bool ProgramFlag = false;
    int ProgramKind = 0;

    // In this order, so that the components are released before their manager.
    Variant Manager;
    Variant Counter;
    Variant Validator;
    Variant Zavlo;

private:
    QString ToInterface(const QString& text) const;
    // The buttons' captions go through the conversion table, unless the box is about that table.
    int ShowMessageDialog(QString text, TMsgDlgType type, const TMsgDlgButtons& buttons,
                          TMsgDlgBtn defaultButton, bool captionsByTable = true) const;
    Variant LookupExchange(const F2LookupRequest& request) const;  // current build only
    void PrepareValidator() const;
    std::optional<Variant> AskValidator(const char* member, ValidatorCheck check, Variant params) const;

    TfrmRadical& form_;
    QString programName_;
    QString printKey_;
    QStringList programTexts_;
    QStringList sysParams_;
};

// The elements of an array; none for any other value.
std::vector<Variant> RowsOf(const Variant& answer);

}  // namespace tessor
