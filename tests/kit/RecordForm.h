// A form with a small data set in memory, for trying out data-aware controls and routines.
#pragma once

#include <vector>

#include "platform/data/DataSource.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Forms.h"

namespace tessor::kit {

// One record, whose fields are all null: CODE (six bytes, labelled "单别"), FLAG (Boolean) and AMOUNT
// (float).
class RecordForm : public TForm {
public:
    explicit RecordForm(TComponent* owner) : TForm(owner) {
        SetSize(480, 320);
        Code->SetDisplayLabel("单别");
        Source->SetDataSet(DataSet);
        DataSet->Open();
        DataSet->Append();
        DataSet->Post();
    }

    // Changes the record as the program would.
    void Store(TField* field, const Variant& value) {
        DataSet->Edit();
        field->SetValue(value);
        DataSet->Post();
    }

    TDataSet* const DataSet = AddComponent<TDataSet>("cdsMain");
    TDataSource* const Source = AddComponent<TDataSource>("dsMain");
    TField* const Code = DataSet->AddField<TStringField>("CODE", 6);
    TField* const Flag = DataSet->AddField<TBooleanField>("FLAG");
    TField* const Amount = DataSet->AddField<TFloatField>("AMOUNT");
    // First in the tab order: somewhere else for the focus to be.
    TEdit* const Other = Add<TEdit>("edOther", {380, 290, 90, 21});
    // The messages from WM_USER on that the form has received.
    std::vector<TMessage> Messages;

protected:
    void WndProc(TMessage& message) override {
        if (message.Msg >= WM_USER)
            Messages.push_back(message);
        TForm::WndProc(message);
    }
};

}  // namespace tessor::kit
