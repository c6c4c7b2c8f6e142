// The program's form, made directly and not through the library, on the real shell and server. For tests that
// link the module.
#pragma once

#include <gmock/gmock.h>
#include <QDir>

#include "kit/Proxy.h"
#include "kit/Suite.h"
#include "kit/Ui.h"
#include "platform/data/Fields.h"
#include "platform/system/Files.h"
#include "program/Pkvi17CF.h"

namespace tessor::kit {

class Program : public testing::Test {
protected:
    // The form is usable, but not shown. What a test wants to be different, it arranges before.
    void Initialize() {
        form->SetModulePath("PKVI17C.so");
        form->Brokers->Manager = manager;
        form->Initialize(suite.Shell().InitParams());
    }
    void Show() {
        Initialize();
        ShowForm(*form);
    }
    // A data set of the data module that lives in memory.
    TClientDataSet& AddDataSet(const QString& name) { return *data.AddComponent<TClientDataSet>(name); }
    void AddServerData(const QString& lines) {
        server->Replace("SvrData", [this, lines](std::span<Variant>) {
            return lines + "\r\n" + server->Real.Call("SvrData").ToText();
        });
    }
    // The text of the alert log whose name begins like that.
    QString Log(const QString& name) const {
        const QStringList files = QDir(suite.Path("Log")).entryList({"Alert_" + name + '*'});
        return files.isEmpty() ? QString() : QString::fromUtf8(ReadFile(suite.Path("Log/" + files.first())));
    }

    Suite suite{kEarlierBuild};
    std::shared_ptr<Proxy> manager = std::make_shared<Proxy>(suite.Manager());
    ProxiedServer server;
    DialogScript dialogs;
    Scoped<TfrmPkvi17> form{nullptr};
    TdmPkvi17& data = static_cast<TdmPkvi17&>(*form->DataModule);
    TBrokers& brokers = *form->Brokers;
};

}  // namespace tessor::kit
