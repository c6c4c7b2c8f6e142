// The root data module: connection, audit columns and checks.
#include "frame/RadicalCD.h"

#include "frame/KnlRadical.h"
#include "frame/RadicalCF.h"
#include "platform/core/Automation.h"
#include "platform/core/Scope.h"
#include "platform/core/Strings.h"
#include "platform/core/Text.h"
#include "platform/system/Host.h"
#include "support/LanguageController.h"
#include "support/LibVCLs.h"
#include "support/WelkorINI.h"

namespace tessor {
namespace {

// Limits the count kept in FLAG: 998 is followed by 999, and 999 by 0.
constexpr int kFlagPeriod = 1000;

// Label is the text used when the language file has none under LanguageKey. IsDate gives the
// column the date display in InitAuditFields.
struct AuditColumn {
    const char* Name;
    const char* LanguageKey;
    const char* Label;
    bool IsDate = false;
};

constexpr AuditColumn kAuditColumns[] = {
    {"COMPANY", "sCompany", "公司编号"}, {"CREATOR", "sCreator", "录入者"},
    {"USR_GROUP", "sGroup", "组编号"},   {"CREATE_DATE", "sCreateDate", "录入日期", true},
    {"MODIFIER", "sModifier", "更改者"}, {"MODI_DATE", "sModiDate", "更改日期", true},
    {"FLAG", "sFlag", "标识"},
};

// Only plain numbers go unquoted. SQL would read the text of a date, 2024-03-05, as arithmetic, while a
// column of any type compares with a quoted value.
bool IsWrittenUnquoted(TFieldType type) {
    constexpr TFieldType kTypes[] = {ftSmallint, ftInteger, ftWord, ftFloat, ftBCD, ftAutoInc};
    return std::ranges::count(kTypes, type) > 0;
}

}  // namespace

bool IsAuditField(const QString& name) {
    // Asked for every field at each set-up of the query dialog, so the column names stay Latin-1 views.
    return std::ranges::any_of(kAuditColumns, [&](const AuditColumn& column) {
        return SameText(name, QLatin1StringView(column.Name));
    });
}

TdmRadical::TdmRadical(TComponent* owner)
    : TDataModule(owner),
      SOB(AddComponent<TSimpleObjectBroker>("SOB")),
      MIDAS(AddComponent<TSocketConnection>("MIDAS")),
      cdsSaveCondition(AddComponent<TClientDataSet>("cdsSaveCondition")) {
    OnCreate = {this, &TdmRadical::DataModuleCreate};
    OnDestroy = {this, &TdmRadical::DataModuleDestroy};

    cdsSaveCondition->RemoteServer = MIDAS;
    cdsSaveCondition->ProviderName = "pvdConSave";
    cdsSaveCondition->IndexDefs.push_back({"Index1", "NCONDITION;CREATOR;PROGRAMME"});
    cdsSaveCondition->SetIndexName("Index1");
    cdsSaveCondition->ValidateWithMask = true;
    if constexpr (!kEarlierBuild)
        AddLookupConnection();
}

TfrmRadical& TdmRadical::Form() const {
    // The cast is not checked at run time, so the module has to be created with a TfrmRadical as
    // its owner.
    return static_cast<TfrmRadical&>(*Owner());
}

// Closes the connection and detaches its broker, so that the address set by the caller decides. On
// the local machine the server object is created directly through automation, without opening the
// socket.
void TdmRadical::OpenConnection(TSocketConnection& connection) {
    connection.SetConnected(false);
    connection.ObjectBroker = nullptr;
    if (IsLocalHost(connection.Address))
        connection.SetAppServer(CreateAutomationObject(connection.ServerName));
    else
        connection.SetConnected(true);
}

bool TdmRadical::Connect() {
    // What was opened over an earlier connection cannot fetch over the new one.
    for (TClientDataSet* dataSet : ComponentsOf<TClientDataSet>()) {
        if (dataSet->RemoteServer == MIDAS)
            dataSet->Close();
    }
    const TWelkorIniC settings;
    // Without readable settings or a server list, the address stays empty and the default port is
    // used. Otherwise the first listed server is taken, its address from row 0 and its port from
    // row 1.
    const bool listed = settings.ErrorCode.isEmpty() && settings.Servers.IsArray();
    MIDAS->Address = listed ? settings.Servers.At(0, 0).ToText() : QString();
    MIDAS->Port = listed ? settings.Servers.At(1, 0).ToInt() : kDefaultServerPort;
    OpenConnection(*MIDAS);
    AppServer = MIDAS->AppServer();
    // Without a server object nothing below can be called, and the data sets closed above stay
    // closed.
    if (!AppServer.IsObject())
        return false;

    // The values go by position, so their order is part of the agreement with the server's
    // Connect. The two numbers travel as texts like the rest.
    const Variant identity =
        VarArrayOfTexts({Brokers->ProgramID, Brokers->UserID, Brokers->CompanyID, Brokers->Database,
                         Variant(ConnectFlag).ToText(), Variant(Brokers->ProgramFlag).ToText()});
    const int answer = AppServer.Call("Connect", identity).ToInt();
    Brokers->ServerData = SplitLines(AppServer.Call("SvrData").ToTextOrEmpty());
    if constexpr (!kEarlierBuild)
        ConnectLookup();
    // Nested sets take their records from a field of their parent, so the main data is opened
    // first. This happens whatever the server answered; the answer decides the result alone.
    OpenMainData();
    OpenNestedDataSets();
    return answer == 0;
}

void TdmRadical::Disconnect() {
    MIDAS->SetConnected(false);
    if constexpr (!kEarlierBuild)
        DisconnectLookup();
}

void TdmRadical::OpenNestedDataSets() {
    for (TClientDataSet* dataSet : ComponentsOf<TClientDataSet>()) {
        if (dataSet->DataSetField() && !dataSet->Active())
            dataSet->Open();
    }
}

bool TdmRadical::ApplyUpdates(TClientDataSet& dataSet) {
    return ApplyDataSetUpdates(dataSet);
}

void TdmRadical::ReloadSavedConditions() {
    if (!AppServer.IsObject())
        return;
    // The server loads the conditions of this user and program first. Closing and opening the data
    // set then fetches them in place of the rows it held.
    AppServer.Call("LoadTable", VarArrayOf({Brokers->UserID, Brokers->ProgramID}));
    cdsSaveCondition->Close();
    cdsSaveCondition->Open();
    cdsSaveCondition->First();
}

bool TdmRadical::FindSavedCondition(const QString& storedName) {
    // The values follow the order of the fields in Index1: condition name, creator, program. A
    // change to either has to be made in both.
    return cdsSaveCondition->FindKey({storedName, Brokers->UserID, Brokers->ProgramID});
}

void TdmRadical::ReadServerDate() {
    if (!AppServer.IsObject())
        return;
    try {
        ServerDate = AppServer.Call("Whatis", "TODAY").ToText();
    } catch (const ESocketError&) {
        // Over a line that has failed, nothing typed now could be stored.
        throw;
    } catch (const Exception&) {
        // When the server answers with an error, the local clock stands in, written like 20240305.
        ServerDate = Now().toString("yyyyMMdd");
    }
}

// Writes who created or changed a record, and when. A new record gets FLAG -1, which
// NormaliseFlags makes 1 at saving. The next edit turns 1 into -2, and further calls before the
// next save find the minus sign and change nothing, so the count rises once for each save and not
// for each edit.
void TdmRadical::StampAuditFields(TDataSet& dataSet) {
    const TField* flag = dataSet.FindField("FLAG");
    // A data set without a FLAG column gets -1 and is left alone as if already stamped. An empty
    // FLAG counts as 0, so a new record is stamped.
    const qint64 count = flag ? StrToIntDef(flag->AsString(), 0) : -1;
    // The minus sign marks a record that was already stamped since its last save.
    if (count < 0)
        return;
    const auto stamp = [&](const char* column, const QString& text) {
        StoreFieldValue(dataSet.FindField(column), text);
    };
    if (dataSet.State() == dsInsert) {
        stamp("COMPANY", Brokers->CompanyID);
        stamp("CREATOR", Brokers->UserID);
        stamp("CREATE_DATE", ServerDate);
        stamp("USR_GROUP", Brokers->UserGroup);
        stamp("FLAG", "-1");
    } else if (dataSet.State() == dsEdit) {
        stamp("MODIFIER", Brokers->UserID);
        stamp("MODI_DATE", ServerDate);
        // The minus sign applies before the remainder, which keeps the sign in C++: a count of 41
        // gives -42 % 1000, that is -42.
        stamp("FLAG", QString::number(-(count + 1) % kFlagPeriod));
    }
}

void TdmRadical::InitAuditFields(TDataSet& dataSet) {
    const ControlsDisabled quiet(&dataSet);
    for (const AuditColumn& column : kAuditColumns) {
        TField* field = dataSet.FindField(column.Name);
        // A data set need not have all the audit columns; those it lacks are passed over.
        if (!field)
            continue;
        field->SetDisplayLabel(GetLangMsg(dtClient, "TdmRadical", column.LanguageKey, column.Label));
        if (column.IsDate)
            field->OnGetText = {this, &TdmRadical::DateTimeFieldGetText};
    }
}

void TdmRadical::ShowAuditFields(TDataSet& dataSet, bool show) {
    const ControlsDisabled quiet(&dataSet);
    for (const AuditColumn& column : kAuditColumns) {
        if (TField* field = dataSet.FindField(column.Name)) {
            field->SetVisible(show);
            // Shown audit columns are read-only. Hiding them makes them writable again, so
            // stamping is not held up by the read-only state.
            field->SetReadOnly(show);
        }
    }
}

// The label of the field fills the message. A silent check passes both tests, so its caller learns
// the outcome from the return value alone.
void TdmRadical::Report(CheckKind kind, MessageCode error, MessageCode warning, const TField& field) const {
    if (kind == CheckKind::Error)
        Brokers->Refuse(error, {field.DisplayLabel()});
    if (kind == CheckKind::Warning)
        Brokers->ShowMsg(warning, {field.DisplayLabel()});
}

// The result has three forms. No value means that the check found nothing, an empty Variant means
// that the field is empty and nothing was asked, and otherwise it is the row found.
std::optional<Variant> TdmRadical::CheckFieldValue(TField& field, ValidatorCheck check, const Variant& params,
                                                   CheckKind kind) {
    if (field.AsString().isEmpty())
        return Variant();
    // An array of parameters is sent as it is, and a single value is wrapped into one. Blank
    // parameters are replaced by the field's own text, which is the usual case of looking up what
    // was typed.
    const bool blank = VarIsBlank(params) || (params.IsText() && IsBlank(params.ToText()));
    auto row = Brokers->CheckValue(
        check, params.IsArray() ? params : VarArrayOf({blank ? field.AsString() : params}));
    if (!row)
        Report(kind, msg::kValueNotFound, msg::kAcceptUnknownValue, field);
    return row;
}

std::optional<Variant> TdmRadical::LookupFieldValue(TField& field, ValidatorCheck check,
                                                    const Variant& params) {
    return CheckFieldValue(field, check, params, CheckKind::Silent);
}

// Checks the field and copies the row found into the target fields by position: with targets
// "A,B", A gets row[0] and B gets row[1]. Returns whether the value was accepted; a refused value
// leaves the targets as they were.
bool TdmRadical::CheckValueAndFill(TField& field, ValidatorCheck check, const QString& targetFields,
                                   const Variant& params, CheckKind kind) {
    const auto row = CheckFieldValue(field, check, params, kind);
    TDataSet& dataSet = *field.DataSet();
    // Outside an edit the check still gives its result, but no field may be written.
    if (!row || !dataSet.IsEditing())
        return row.has_value();
    const bool cleared = field.AsString().isEmpty();
    const QStringList targets = SplitNames(targetFields);
    // An emptied field empties its targets too, so no name stays behind from the former value. An
    // answer that is not an array has no columns to copy. A target that the data set lacks is
    // skipped without shifting the others.
    for (int i = 0; i < targets.size() && (cleared || row->IsArray()); ++i) {
        if (TField* target = dataSet.FindField(targets[i]))
            StoreFieldValue(target, cleared ? QString() : (*row)[i].ToTextOrEmpty());
    }
    return true;
}

std::optional<std::vector<Variant>> TdmRadical::CheckValueList(TField& field, ValidatorCheck check,
                                                               const Variant& params) {
    const auto row = LookupFieldValue(field, check, params);
    return row ? std::optional(RowsOf(*row)) : std::nullopt;
}

// Here a row found is the bad outcome, the reverse of CheckFieldValue: it means that the key is
// taken. An empty field, or a data set that is not being edited, passes without asking the server.
bool TdmRadical::CheckDuplicateKey(TField& field, ValidatorCheck check, const QString& keyFields,
                                   CheckKind kind) {
    const TDataSet& dataSet = *field.DataSet();
    if (!dataSet.IsEditing() || field.AsString().isEmpty())
        return true;
    const QStringList key =
        FieldTexts(dataSet, SplitNames(keyFields.isEmpty() ? field.FieldName() : keyFields));
    if (!Brokers->CheckValue(check, VarArrayOfTexts(key)))
        return true;
    Report(kind, msg::kValueExists, msg::kAcceptExistingValue, field);
    return false;
}

// Builds the condition that finds the current record again. Fields "a.MB001,MB002" with alias "T",
// a text X and an integer 5 give a.MB001='X' and T.MB002=5.
QString TdmRadical::BuildKeyWhere(const TDataSet& dataSet, const QString& fields, const QString& targets,
                                  const QString& alias) {
    QStringList pendingTargets = SplitNames(targets.isEmpty() ? fields : targets);
    QStringList comparisons;
    for (const QString& name : SplitNames(fields)) {
        // The prefix is cut off for the search in the data set. Without a point indexOf gives -1,
        // so the cut starts at 0 and keeps the whole name.
        const TField* field = dataSet.FindField(name.mid(name.indexOf('.') + 1));
        if (!field)
            continue;
        QString column = pendingTargets.isEmpty() ? QString() : pendingTargets.takeFirst();
        // A target list that is shorter than the fields, or has a blank entry, falls back to the
        // field's own name.
        if (column.isEmpty())
            column = field->FieldName();
        // A prefix written in the column wins over the alias. FetchToken also takes it off the
        // column, which is joined to it again below.
        const QString prefix = column.contains('.') ? FetchToken(column, ".") : alias;
        const QString text = field->AsString();
        comparisons += (prefix.isEmpty() ? column : prefix + '.' + column) + '=' +
                       (IsWrittenUnquoted(field->DataType()) ? text : QuotedStr(text));
    }
    return comparisons.join(" and ");
}

}  // namespace tessor
