// The maintenance data module: opening, the main data set's events, and rights to detail records.
#include "maintenance/BaseCD.h"

#include "frame/KnlRadical.h"
#include "maintenance/BaseCF.h"
#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/system/CodePage.h"
#include "platform/ui/Application.h"

namespace tessor {
namespace {

constexpr int kInitialPacketSize = 20;
constexpr int kMostKeysNamed = 4;
constexpr QStringView kFrom = u"FROM";

QString WithoutAs(const QString& columns) {
    return ReplaceAllText(columns, " AS ", " ");
}

// The FROM that lies in no parentheses, else the first; -1 when there is none.
qsizetype OuterFrom(const QString& select) {
    // Parentheses are counted so that a subquery's FROM is passed over: in "SELECT (SELECT X FROM
    // B) Y FROM A" the second one is found. The plain search at the end serves text whose
    // parentheses do not balance.
    int depth = 0;
    for (qsizetype i = 0; i < select.size(); ++i) {
        depth += (select[i] == '(') - (select[i] == ')');
        if (depth == 0 && QStringView(select).sliced(i).startsWith(kFrom, Qt::CaseInsensitive))
            return i;
    }
    return select.indexOf(kFrom, 0, Qt::CaseInsensitive);
}

// The record's key as the server lists it: the key columns, each padded to its size, joined by "-".
QString PaddedKey(const TDataSet& dataSet, const QString& keyColumns) {
    // The table is cut from "INVMB.MB001" before the field is looked up. Padding is measured in
    // bytes, so text with multibyte characters gets fewer blanks; "AB" in a field of size 4 gets
    // two. The result must equal the server's text exactly, or the record counts as not allowed.
    QStringList parts;
    for (const QString& column : SplitNames(keyColumns)) {
        if (const TField* field = dataSet.FindField(column.section('.', -1)))
            parts +=
                field->AsString() + QString(std::max(field->Size() - ByteLength(field->AsString()), 0), ' ');
    }
    return parts.join('-');
}

// Leaves the cursor on the first of them.
QString KeysNotAllowed(TDataSet& dataSet, const QString& keyColumns, const std::vector<Variant>& allowed) {
    const ControlsDisabled quiet(&dataSet);
    // Starts as the current record, so the cursor returns there when nothing is found.
    TBookmark stop = dataSet.Bookmark();
    QStringList keys;
    for (dataSet.First(); !dataSet.Eof() && keys.size() < kMostKeysNamed; dataSet.Next()) {
        const QString key = PaddedKey(dataSet, keyColumns);
        if (std::ranges::count(allowed, Variant(key)) > 0)
            continue;
        if (keys.isEmpty())
            stop = dataSet.Bookmark();
        keys += key;
    }
    dataSet.GotoBookmark(stop);
    // The walk ends at the fourth key, so the dots say that any records after it were not looked
    // at.
    return keys.join(';') + (keys.size() == kMostKeysNamed ? ";..." : "");
}

}  // namespace

TdmBase::TdmBase(TComponent* owner)
    : TdmRadical(owner), cdsMain(AddPacketDataSet("cdsMain")), dsMain(AddComponent<TDataSource>("dsMain")) {
    // The handlers are virtual members, so a derived module changes an event by overriding and
    // need not assign it again.
    dsMain->SetDataSet(cdsMain);
    cdsMain->BeforeOpen = {this, &TdmBase::cdsMainBeforeOpen};
    cdsMain->AfterOpen = {this, &TdmBase::cdsMainAfterOpen};
    cdsMain->OnNewRecord = {this, &TdmBase::cdsMainNewRecord};
    cdsMain->AfterEdit = {this, &TdmBase::cdsMainAfterEdit};
    cdsMain->BeforePost = {this, &TdmBase::cdsMainBeforePost};
    cdsMain->BeforeScroll = {this, &TdmBase::cdsMainBeforeScroll};
    cdsMain->AfterScroll = {this, &TdmBase::cdsMainAfterScroll};
    if constexpr (!kEarlierBuild)
        AddColorData();
}

TClientDataSet* TdmBase::AddPacketDataSet(const QString& name) {
    auto* dataSet = AddComponent<TClientDataSet>(name);
    dataSet->RemoteServer = MIDAS;
    // A starting value; OpenMainData replaces it for cdsMain with the broker's limit.
    dataSet->PacketRecords = kInitialPacketSize;
    dataSet->ValidateWithMask = true;
    return dataSet;
}

void TdmBase::DataModuleDestroy(QObject* sender) {
    // The data sets are closed while the connection still stands, and both come before the base
    // class's own teardown.
    for (TDataSet* dataSet : ComponentsOf<TDataSet>())
        dataSet->Close();
    MIDAS->SetConnected(false);
    TdmRadical::DataModuleDestroy(sender);
}

TfrmBase& TdmBase::Form() const {
    // The cast is unchecked, so the module must be created with a TfrmBase as its owner.
    return static_cast<TfrmBase&>(*Owner());
}

bool TdmBase::IsLocalServer() const {
    return IsLocalHost(MIDAS->Address);
}

// Table, keys and the parts of the selects are set before Open, because opening fires the events
// of cdsMain and their handlers may need them.
bool TdmBase::OpenMainData() {
    cdsMain->PacketRecords = Brokers->GetMaxRecord();
    MainTable = Brokers->ServerItem("M11_TABLE");
    SetKeyFields(Brokers->ServerItem("M11_KEY"));
    // Without this setting the parts of the selects keep the values they had.
    if (Brokers->GetSysParam("SYS150").startsWith('Y')) {
        ParseMasterSelect(Brokers->ServerItem("M11_SELECT"));
        ParseDetailSelect(Brokers->ServerItem("D11_SELECT"));
    }
    cdsMain->Open();
    InitAuditFields(*cdsMain);
    if constexpr (!kEarlierBuild)
        OpenColorData();
    return cdsMain->Active();
}

void TdmBase::SetKeyFields(const QString& keyFields) {
    // A difference in case alone does not replace the list.
    if (!SameText(KeyFields, keyFields))
        KeyFields = keyFields;
}

void TdmBase::ParseMasterSelect(const QString& select) {
    const qsizetype from = OuterFrom(select);
    // The leading blank lets the text be appended directly to a column list.
    MasterTables = from < 0 ? QString() : ' ' + Trim(select.mid(from));
    // The text up to the first comma goes, and with it SELECT and the first column: "SELECT
    // A.MB001, B.MQ002 AS MB002C FROM ..." leaves "B.MQ002 MB002C".
    QString columns = select.toUpper();
    FetchToken(columns, ",");
    JoinedColumns = WithoutAs(Trim(GetToken(columns, "FROM", 1)));
}

void TdmBase::ParseDetailSelect(const QString& select) {
    const qsizetype from = OuterFrom(select);
    DetailColumns = from < 0 ? QString() : WithoutAs(Trim(select.left(from).toUpper()));
    FetchToken(DetailColumns, ",");

    // The text may also consist of the tables alone; without a FROM all of it is taken as such,
    // and there are no columns.
    const QString tables = Trim(from < 0 ? select : select.mid(from + kFrom.size()));
    const auto placeOf = [&](const char* word) {
        const qsizetype place = tables.indexOf(word, 0, Qt::CaseInsensitive);
        // A missing word is placed at the end of the text, so the minimum below and the cut at
        // WHERE need no special case.
        return place < 0 ? tables.size() : place;
    };
    const qsizetype start = std::min({placeOf("LEFT"), placeOf("RIGHT"), placeOf("INNER")});
    // "INVMB LEFT JOIN INVMC ON X=Y WHERE Z=1" keeps the part from LEFT up to WHERE. Without a
    // join the result is empty, even if there is a WHERE.
    DetailJoin = start == tables.size() ? QString() : ' ' + tables.left(placeOf("WHERE")).mid(start);
}

std::vector<TField*> TdmBase::FindFields(const RequiredFieldSpec& spec) const {
    std::vector<TField*> fields;
    for (const FieldSpecEntry& entry : ParseFieldSpec(spec)) {
        const TDataSet* dataSet = FindDataSet(entry.DataSet);
        for (const QString& name : entry.Fields) {
            // Unknown data sets and fields are passed over in silence, so one list can serve
            // programs that lack some of them.
            if (TField* field = dataSet ? dataSet->FindField(name) : nullptr)
                fields.push_back(field);
        }
    }
    return fields;
}

void TdmBase::cdsMainAfterOpen(TDataSet* dataSet) {
    ApplyCurrencyFormats(dataSet, nullptr, {});
    // The server is asked because the data set itself holds only the packets fetched so far.
    RecordCount = AppServer.Call("GetRecCount").ToInt();
}

void TdmBase::cdsMainNewRecord(TDataSet* dataSet) {
    // The order matters: the program's defaults come before FillNullDefaults, which deals with
    // what is still null.
    StampAuditFields(*dataSet);
    SetDefaultValues();
    FillNullDefaults(*dataSet);
}

void TdmBase::cdsMainAfterEdit(TDataSet* dataSet) {
    // Outside emEdit the stamp is left alone; a new record gets its own in cdsMainNewRecord.
    if (Form().EditMode() == emEdit)
        StampAuditFields(*dataSet);
}

void TdmBase::cdsMainBeforePost(TDataSet* dataSet) {
    // Abort leaves by a silent exception, so the post does not happen and the record stays open
    // for correction.
    if (!Form().CheckRequiredFields(*dataSet))
        Abort();
}

void TdmBase::cdsMainBeforeScroll(TDataSet*) {
    // A packet that does not come must not pin the cursor to the last record.
    if (FetchOnScroll)
        Guard([this] { FetchNextPacketAtEnd(*cdsMain, *dsMain); });
}

void TdmBase::cdsMainAfterScroll(TDataSet* dataSet) {
    Attempt([&] { Form().UpdateRecordState(*dataSet); });
}

// Ties detail records to their parent. A prefix that begins with F belongs one level lower, so its
// parent is the current record of cdsBody1 and not of cdsMain. Without that data set the condition
// is empty.
QString TdmBase::MasterCondition(const QString& prefix) const {
    const QString keyColumns = Brokers->ServerItem(prefix + "KEY");
    if (!prefix.startsWith('F'))
        return BuildKeyWhere(*cdsMain, KeyFields, keyColumns, Brokers->ServerItem(prefix + "TABLE"));
    const TDataSet* body = FindDataSet("cdsBody1");
    return body ? BuildKeyWhere(*body, Brokers->ServerItem("D11_KEY"), keyColumns,
                                Brokers->ServerItem("D11_TABLE"))
                : "";
}

bool TdmBase::CheckDetailRights(TDataSet* dataSet, QString prefix, QString& keys) {
    keys.clear();
    // With no records there is nothing to refuse, and the server is not asked.
    if (!dataSet || dataSet->IsEmpty())
        return true;
    // Server items are named like "D11_KEY", so "D11" must become "D11_" before KEY or TABLE is
    // added.
    if (!prefix.contains('_'))
        prefix += '_';

    bool allowed = true;
    const char* failure = "BaseCD-876(对单身或子单身加基础数据权限时出错):";
    try {
        const Variant answer =
            AppServer.Call("GetBaseLimitedRecs", prefix, MasterCondition(prefix), dataSet->RecordCount());
        // The call has succeeded, so an error from here on concerns the reading of its answer, and
        // the log should say so.
        failure = "BaseCD-876(解读对单身或子单身加基础数据权限的结果时出错):";
        const int count = answer[0].ToInt();
        // A negative count means no restriction. Of 10 records, -1 or 10 allows all, 0 gives
        // "ALL", and 7 has the listed keys compared to name those left out. The second element of
        // the answer is read only in that last case.
        allowed = count < 0 || count == dataSet->RecordCount();
        if (!allowed)
            keys = count == 0
                       ? "ALL"
                       : KeysNotAllowed(*dataSet, Brokers->ServerItem(prefix + "KEY"), RowsOf(answer[1]));
    } catch (const Exception& error) {
        WriteAlertLog(Brokers->ProgramID, failure + error.Message());
    }
    return allowed;
}

}  // namespace tessor
