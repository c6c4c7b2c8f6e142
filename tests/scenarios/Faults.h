// What the tests of faults share.
#pragma once

#include <gmock/gmock.h>

#include "kit/Seeded.h"
#include "kit/Suite.h"
#include "kit/Ui.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Application.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Menus.h"
#include "support/Build.h"

namespace tessor::kit::faults {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(Says, part, "") {
    return arg.contains(part);
}

inline void ExpectWholeRecords(const SampleHome& home) {
    EXPECT_EQ(home.Query("PRAGMA integrity_check"), "ok");
    EXPECT_THAT(home.Rows(R"(
        SELECT * FROM PKVMB WHERE NOT (
            COMPANY = 'DEMO' AND CREATOR <> '' AND USR_GROUP <> '' AND CREATE_DATE <> '' AND FLAG > 0
            AND (FLAG = 1) = (MODIFIER = '') AND MB001 = '24' AND MB020 = '2'
            AND MB002 IN (SELECT MQ001 FROM CMSMQ WHERE MQ003 IN ('24', '29'))
            AND MB003 IN (SELECT MQ001 FROM CMSMQ WHERE MQ003 = '91')
            AND MB021 IN ('Y', 'N') AND MB027 IN ('Y', 'N')
            AND (MB006 IN (SELECT MA001 FROM ACTMA) OR MB006 = '' AND MB034 <> '2')
            AND (MB012 IN (SELECT MA001 FROM ACTMA) OR MB012 = '' AND MB035 <> '2')
            AND (MB007 IN (SELECT MA001 FROM ACTMA) OR MB007 = '' AND MB036 <> '2')))"),
                IsEmpty());
}

// Starts to edit the current record, and types another voucher type.
inline void TypeVoucherType(Suite& suite, const QString& type = "9102") {
    Press(suite.Form(), Qt::Key_F7);
    Fill(suite.Find<TEdit>("edMB003"), type);
}

inline TClientDataSet* RecordsOf(const TForm& form) {
    const std::vector<TDataModule*> modules = form.ComponentsOf<TDataModule>();
    return modules.empty() ? nullptr : modules.front()->Find<TClientDataSet>("cdsMain");
}

// The accounts that a new record needs, on its later pages.
inline void GiveAccounts(TDataSet& records) {
    for (const char* account : {"MB008", "MB009"}) {
        if (TField* field = records.FindField(account); field && field->AsString().isEmpty())
            field->SetAsString("6601");
    }
}

inline void TypeNewRecord(TForm& form) {
    Press(form, Qt::Key_F5);
    GiveAccounts(*RecordsOf(form));
    Fill(*form.Find<TEdit>("edMB002"), "2451");
    Fill(*form.Find<TEdit>("edMB003"), "9102");
}

inline bool IsEditing(const Suite& suite) {
    return suite.Find<TDataSet>("cdsMain").IsEditing();
}

// Runs the query dialog as it stands.
inline void QueryAll(Suite& suite, DialogScript& dialogs) {
    dialogs.Run([](TForm& query) { Click(*query.Find<TControl>("BBOK")); });
    Press(suite.Form(), Qt::Key_F6);
}

// Closes the window as a user who gives up what was typed.
inline void ExpectCleanClose(Suite& suite, DialogScript& dialogs) {
    if (IsEditing(suite))
        dialogs.Answer(mrNo);
    CloseWindow(suite.Form());
    EXPECT_TRUE(suite.IsClosed());
    EXPECT_EQ(Screen().Cursor(), crDefault);
}

// The parts of a document to import, with further fields beside those that every record needs.
inline QString ImportHead(const QString& fields) {
    return QString(R"(<dataimport headfields="MB002|MB003|%1MB009|%2" bodyfields="">)")
        .arg(kEarlierBuild ? "" : "MB008|", fields);
}

inline QString ImportRecord(const QString& type, const QString& values) {
    return QString(
               R"(<record><head><row MB002="%1" MB003="9102" MB008="6601" MB009="6601" %2/></head></record>)")
        .arg(type, values);
}

// A scheme of each of the two kinds.
inline void AddSchemes(const SampleHome& home, const QString& user = "ADMIN") {
    home.Execute(QString("INSERT INTO DOCUS VALUES "
                         "('grid', '%1', 'PKVI17', "
                         "'500\7单别\r\n>=\r\n2410\r\nAND\10备注\r\nlike\r\n退\r\n\10', '20240101', 0),"
                         "('free', '%1', 'PKVI17', '20\7PKVMB.MB002 > "
                         "''2410''\3凭证单别\tMB003\0101\11\0030\3', '20240101', 1)")
                     .arg(user));
}

}  // namespace tessor::kit::faults
