// A user's connection to the application server, with a data set on its main provider.
#pragma once

#include <QStringList>

#include "kit/SampleHome.h"
#include "platform/core/Automation.h"
#include "platform/core/Wording.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/SocketConnection.h"
#include "suite/server/ServerClasses.h"

namespace tessor {

// Constructing a Client connects, logs in and points Records at its provider, but opens nothing;
// Query() or Records->Open() does that. Add, Edit and Delete change only the data set until Save
// sends them, and Refusals then tells what the server turned down.
class Client {
public:
    static constexpr int kInProcess = 0;

    explicit Client(int port, const QString& user = "ADMIN", const QString& company = "DEMO") {
        Connection->Address = SampleHome::kServerAddress;
        Connection->Port = port;
        Connection->ServerName = suite::kProgramServerClass;
        // Port 0 means that no socket is used: the server object is created in this process, and
        // must be set before AppServer() is asked for.
        if (port == kInProcess)
            Connection->SetAppServer(CreateAutomationObject("VRKQT58S.Class1"));
        Server = Connection->AppServer();
        // A failed login is kept as a nonzero number and not thrown, so that tests can go on as a
        // user who was turned away.
        Login =
            Server.Call("Connect", VarArrayOf({"PKVI17", user, company, company, "True", "False"})).ToInt();
        Records->RemoteServer = Connection.get();
        Records->ProviderName = "pvdMain";
        Records->PacketRecords = 40;
        // The handler captures this, so the Client has to stay in place for as long as Records may
        // call it.
        Records->OnReconcileError = [this](TDataSet*, const RowError& error, TUpdateKind) {
            Refusals << error.Message;
        };
    }

    void Query(const QString& where, const QString& orderBy = {}) {
        Records->Close();
        // The condition is handed over while the data set is closed, so that the first packet of
        // the following Open already obeys it.
        Records->DataRequest(VarArrayOf({where, orderBy}));
        Records->Open();
    }

    QString Text(const QString& field) const { return Records->FieldByName(field)->AsString(); }
    void Set(const QString& field, const QString& text) { Records->FieldByName(field)->SetAsString(text); }

    // Fetches what is left, and answers the fields of every record as SampleHome::Rows does.
    QStringList Rows(const QStringList& fields) {
        // An answer of 0 records means that nothing is left to fetch.
        while (Records->GetNextPacket() > 0) {
        }
        QStringList rows;
        for (Records->First(); !Records->Eof(); Records->Next()) {
            QStringList texts;
            for (const QString& field : fields)
                texts << Text(field);
            rows << texts.join('|');
        }
        return rows;
    }

    void Add(const QString& type, const QString& remark = "") {
        // MB001 and MB020 are the same for every added record, so only the type tells them apart.
        // FLAG starts at 1.
        Records->Append();
        Set("MB001", "24");
        Set("MB002", type);
        Set("MB020", "2");
        Set("MB019", remark);
        Set("FLAG", "1");
        Records->Post();
    }

    // Changes the remark as a program does, with the change counted in FLAG.
    void Edit(const QString& type, const QString& remark) {
        GoTo(type);
        Records->Edit();
        Set("MB019", remark);
        // Keeps the count within 0 to 999: 1 becomes 2, and 999 becomes 0.
        Set("FLAG", QString::number((Text("FLAG").toInt() + 1) % 1000));
        Records->Post();
    }

    void Delete(const QString& type) {
        GoTo(type);
        Records->Delete();
    }

    // The text of each refusal, joined by blanks; empty when the changes were stored.
    QString Save() {
        // Cleared first, so that Refusals holds this save's messages alone and can still be
        // examined one by one afterwards.
        Refusals.clear();
        Records->ApplyUpdates();
        return Refusals.join(' ');
    }

    // Declared before Records, which holds a plain pointer to it, and so destroyed after it.
    Scoped<TSocketConnection> Connection;
    Scoped<TClientDataSet> Records;
    Variant Server;
    int Login = 0;
    QStringList Refusals;

private:
    void GoTo(const QString& type) {
        // Throws when the type is not found; otherwise Edit and Delete would work on whichever
        // record happened to be current.
        if (!Records->Locate("MB002", type))
            throw Exception("No record " + type);
    }
};

}  // namespace tessor
