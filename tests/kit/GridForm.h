// A form with a data grid of some class over records in memory.
#pragma once

#include "kit/Ui.h"
#include "platform/ui/DBGrid.h"

namespace tessor::kit {

// The grid's columns 1 to 5 are CODE, NAME, KIND (a mapped combo box), DONE (a check box) and AMOUNT.
template <class GridClass>
class GridForm : public TForm {
public:
    explicit GridForm(TComponent* owner) : TForm(owner) {
        SetSize(560, 300);
        Code->SetDisplayLabel("单别");
        Title->SetDisplayLabel("单别名称");
        Kind->SetDisplayLabel("凭证生成方式");
        Done->SetDisplayLabel("汇总");
        Amount->SetDisplayLabel("金额");
        Amount->SetDisplayWidth(14);
        DataSet->template AddField<TStringField>("HIDDEN")->SetVisible(false);
        DataSet->SetControlType("KIND", kCustomEditControl, "cboKind");
        DataSet->SetControlType("DONE", kCheckBoxControl, "Y;N");
        Combo->SetMapList(true);
        Combo->Items()->SetLines({"1:逐张\t1", "2:汇总\t2"});
        Source->SetDataSet(DataSet);
        Grid->SetDataSource(Source);
        DataSet->Open();
    }

    // Codes count up from 2401. The cursor ends on the first record.
    void AddRecords(int count) {
        const ControlsDisabled quiet(DataSet);
        for (; count > 0; --count) {
            const int number = DataSet->RecordCount() + 1;
            DataSet->Append();
            Code->SetAsInteger(2400 + number);
            Title->SetAsString(QString("销退单%1").arg(number));
            Kind->SetAsInteger(2 - number % 2);
            Done->SetAsString(number % 2 ? "Y" : "N");
            Amount->SetAsFloat(number * 1234.5);
            DataSet->Post();
        }
        DataSet->First();
    }

    QPoint CellCentre(int col, int row) const { return Grid->CellRect(col, row).center(); }
    // Beside the text of a left-aligned cell.
    QColor CellColor(int col, int row) {
        return PixelAt(*Grid, Grid->CellRect(col, row).topRight() + QPoint(-2, 3));
    }

    TDataSet* const DataSet = AddComponent<TDataSet>("cdsMain");
    TDataSource* const Source = AddComponent<TDataSource>("dsMain");
    TField* const Code = DataSet->AddField<TStringField>("CODE", 6);
    TField* const Title = DataSet->AddField<TStringField>("NAME", 14);
    TField* const Kind = DataSet->AddField<TStringField>("KIND", 1);
    TField* const Done = DataSet->AddField<TStringField>("DONE", 1);
    TField* const Amount = DataSet->AddField<TFloatField>("AMOUNT");
    GridClass* const Grid = Add<GridClass>("gdHead", {0, 0, 560, 260});
    TwwDBComboBox* const Combo = Add<TwwDBComboBox>("cboKind");
    TEdit* const Other = Add<TEdit>("edOther", {8, 270, 90, 21});
};

}  // namespace tessor::kit
