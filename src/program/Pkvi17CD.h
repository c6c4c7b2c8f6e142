// The program's data module: the journal-entry settings for sales-return cost (table PKVMB), one record for
// each document type, with their defaults and field rules.
#pragma once

#include "maintenance/SingleCD.h"
#include "program/Accounts.h"

namespace tessor {

class TdmPkvi17 : public TdmSingle {
    Q_OBJECT

public:
    explicit TdmPkvi17(TComponent* owner);

    void SetDefaultValues() override;
    // Also has the form's account edits, and the required accounts, follow the record.
    void cdsMainAfterScroll(TDataSet* dataSet) override;

    // Opens or closes the account's edit, and makes the account required or not.
    void OpenAccount(const AccountRule& rule, bool open);
    // Writes a field of the current record through its validation. One that this build lacks is skipped.
    void Write(const QString& fieldName, const QString& text);

private:
    void DeclareFields();
    void AttachRules();
    QString TextOf(const QString& fieldName) const { return cdsMain->FieldByName(fieldName)->AsString(); }
    TControl& FormControl(const char* name) const;
    void EnableEdit(const char* name, bool enabled) const;
    QString CheckDocType(TField& field, ValidatorCheck check, const Variant& params);

    void cdsMainMB002Validate(TField* field);
    void cdsMainMB003Validate(TField* field);
    void cdsMainMB012Validate(TField* field);
    void cdsMainMB027Validate(TField* field);
    void cdsMainMB034Validate(TField* field);
    // For every account field.
    void AccountValidate(TField* field);
    void AccountSetText(TField* field, const QString& text);
};

}  // namespace tessor
