// The dialog that asks for the name of a query scheme.
#pragma once

#include <QString>

#include "frame/Brokers.h"
#include "frame/KVForm.h"
#include "platform/ui/Edits.h"

namespace tessor {

constexpr int kLongestSchemeName = 20;

class TfrmDocuCondition : public TKVForm {
    Q_OBJECT

public:
    // The owner is the query dialog.
    TfrmDocuCondition(TComponent* owner, const TBrokers& brokers);

    QString SchemeName() const { return edConName->Text(); }
    // The user has agreed to replace the scheme of that name.
    bool Replaces() const { return replace_; }

protected:
    void FormCreate(QObject* sender) override;

private:
    void FormKeyPress(QObject*, QChar& key);
    void btnOkClick(QObject*);
    bool AcceptName();

    const TBrokers& brokers_;
    TEdit* edConName;
    bool replace_ = false;
};

}  // namespace tessor
