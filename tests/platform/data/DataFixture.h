// A client data set with three declared fields on a provider in memory.
#pragma once

#include <gtest/gtest.h>

#include "MemoryServer.h"
#include "kit/Printers.h"
#include "platform/data/ClientDataSet.h"

namespace tessor {

// Connects the data set to the provider and gives tests short ways to fill, add and change
// records. The module owns the server and the data set, so the raw pointers must not be deleted;
// it is declared first because the members after it are created from it.
class DataFixture : public testing::Test {
protected:
    DataFixture() {
        data->RemoteServer = server;
        data->ProviderName = "pvdTest";
    }

    // The table has to be filled before opening, since Open fetches at once. With a packet size of
    // 0 the records all arrive together.
    void Open(int records, int packetSize = 0) {
        table.Fill(records);
        data->PacketRecords = packetSize;
        data->Open();
    }

    // QTY stays unset, and the new record remains current after the post.
    void Add(const QString& keyText, const QString& nameText = {}) {
        data->Append();
        key->SetAsString(keyText);
        name->SetAsString(nameText);
        data->Post();
    }

    void Change(TField* field, const Variant& value) {
        data->Edit();
        field->SetValue(value);
        data->Post();
    }

    // A field's texts down the rows, joined by blanks.
    static QString Column(TField* field) {
        QStringList texts;
        for (int row = 0; row < field->DataSet()->RowCount(); ++row) {
            // The peek lasts for one pass of the loop, so the cursor does not move and no scroll
            // events are raised.
            const RowPeek peek(*field->DataSet(), row);
            texts += field->AsString();
        }
        return texts.join(' ');
    }

    Scoped<TComponent> module;
    MemoryServer* server = Create<MemoryServer>(module.get());
    MemoryProvider& table = *server->Provider;
    TClientDataSet* data = module->AddComponent<TClientDataSet>("cdsMain");
    TStringField* key = data->AddField<TStringField>("KEY", 10);
    TStringField* name = data->AddField<TStringField>("NAME", 10);
    TIntegerField* qty = data->AddField<TIntegerField>("QTY");
};

}  // namespace tessor
