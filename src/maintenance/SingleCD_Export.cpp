// The single-table data module: the records, as the grid shows them, in a spreadsheet file.
#include "maintenance/SingleCD.h"

#include "maintenance/ShowStatusCF.h"
#include "maintenance/SingleCF.h"
#include "platform/core/Format.h"
#include "platform/core/Scope.h"
#include "platform/sheet/Sheet.h"
#include "platform/sheet/XLSFilter.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"

namespace tessor {

// Decides how the exports write a column's cells. The two exports through the spreadsheet
// application leave the cells of an Other column empty below its head, whereas ExportToXls writes
// their display text.
enum class CellContent { Choice, Text, Integer, Float, Boolean, Other };

namespace {

// The decimals of a number as the grid shows it, so that the sheet shows it alike.
int ShownDecimals(const QString& shown) {
    // In "1,234.50" the point is at 5 and the digits end at 8, which gives 2. In "12.5%" the count
    // stops at the percent sign and gives 1.
    const qsizetype point = shown.indexOf('.');
    if (point < 0)
        return 0;
    qsizetype end = point + 1;
    while (end < shown.size() && shown[end].isDigit())
        ++end;
    return static_cast<int>(end - point - 1);
}

// Puts the two stream methods within reach of ExportToXls, which opens and closes the file around
// the cells itself.
class TXLSExport : public TQRXLSFilter {
public:
    using TQRXLSFilter::CloseStream;
    using TQRXLSFilter::CreateStream;
    using TQRXLSFilter::TQRXLSFilter;
};

CellContent ContentOf(const TField& field) {
    switch (field.DataType()) {
        case ftString:
        case ftWideString: return CellContent::Choice;
        case ftFixedChar: return CellContent::Text;
        case ftSmallint:
        case ftInteger: return CellContent::Integer;
        case ftFloat:
        case ftCurrency:
        case ftBCD: return CellContent::Float;
        case ftBoolean: return CellContent::Boolean;
        default: return CellContent::Other;
    }
}

bool HasRecords(const TDataSet& dataSet) {
    return dataSet.Active() && !dataSet.IsEmpty();
}

}  // namespace

// The defaults of the messages with a path, which differ a little between the exports.
struct TdmSingle::ExportWording {
    static const ExportWording kFormatted;
    static const ExportWording kPlain;

    const char* FolderFailed;
    const char* SaveFailed;
};

const TdmSingle::ExportWording TdmSingle::ExportWording::kFormatted{"创建目录%s失败!",
                                                                    "保存为----> %s 失败!"};
const TdmSingle::ExportWording TdmSingle::ExportWording::kPlain{"创建目录：%s 失败!",
                                                                "保存为---->  %s 失败!"};

// A visible field, with what is looked up once for all of its cells.
struct TdmSingle::ExportColumn {
    // Reads the record on which the data set stands at the moment, so it must be called while
    // WriteRecords has its peek at the wanted row.
    QString Shown() const {
        if (Kind == CellContent::Boolean)
            return Field->AsBoolean() ? "Y" : "N";
        return ComboDisplayText(Choices, Field->DisplayText());
    }

    TField* Field;
    CellContent Kind;
    QStringList Choices;
};

QString TdmSingle::ExportText(const char* key, const char* fallback, const QString& path) const {
    return FormatLeniently(Form().GetLangText("TdmSingle", key, fallback), NativePath(path));
}

std::optional<QString> TdmSingle::NewExportFile(const ExportWording& wording) const {
    const QString folder = UserFolder(Form().ClientPath + "c_data\\", Brokers->UserID);
    // The folder ends with a separator, which is cut off for creating it and for the message.
    if (CreateDir(folder.chopped(1))) {
        // An earlier export of the same second keeps its file.
        const QString name = folder + Brokers->ProgramID + '_' + Now().toString("yyyyMMddHHmmss");
        QString path = name + ".xls";
        // If the plain name is taken, the endings _2, _3 and so on are tried until one is free.
        for (int number = 2; FileExists(path); ++number)
            path = name + '_' + QString::number(number) + ".xls";
        return path;
    }
    Form().MessageDlg(ExportText("sCreateDirError", wording.FolderFailed, folder.chopped(1)), mtWarning);
    return std::nullopt;
}

bool TdmSingle::FitsOnASheet(const TClientDataSet& dataSet) const {
    // The server has counted the whole result, so one too large is refused before anything is fetched. The
    // head takes a row of its own.
    const int records = std::max(dataSet.RecordCount(), &dataSet == cdsMain ? RecordCount : 0);
    // The head is why the count must stay below the limit: on a sheet of 100 rows, 99 records just
    // fit. The server's count applies to cdsMain alone, and another data set is judged by the
    // records it has fetched.
    if (records < Sheet::kMostRows)
        return true;
    Form().MessageDlg(FormatLeniently(Form().GetLangText("TdmSingle", "sSheetFull", "工作表最多容纳%s行。"),
                                      Sheet::kMostRows),
                      mtWarning);
    return false;
}

void TdmSingle::OfferToOpen(const QString& path, const std::function<bool()>& open) const {
    // open runs only after a Yes; any other answer leaves the finished file where it is.
    if (Form().MessageDlg(ExportText("sOpenDoc", "转出文档: \r%s\r\r是否打开文档?", path), mtConfirmation,
                          {mbYes, mbNo}) != mrYes)
        return;
    // Without a program for the file, the user still learns where it is.
    if (!open())
        Form().MessageDlg(ExportText("sOpenDocError", "无法打开转出的文档。它保存在：\r%s", path), mtWarning);
}

void TdmSingle::WriteRecords(TClientDataSet& dataSet, const HeadWriter& writeHead,
                             const CellWriter& writeCell) {
    // These guards are undone in reverse order, also when a writer raises: the progress window
    // goes first, then the cursor returns to its record, and only then do the controls follow the
    // data set again.
    const ControlsDisabled quiet(&dataSet);
    const ScopeExit back([&, current = dataSet.Bookmark()] { dataSet.GotoBookmark(current); });
    const Scoped<TfrmShowStatus> progress(this);
    progress->ShowProgress(ExportText("sConvertStat", "查询结果转 Excel 文件进度"), 0, dataSet.RecordCount());
    // The loop below runs to RecordCount, so all packets must have arrived before it starts. The
    // gauge began with the number of records fetched until then and may need a new upper limit.
    FetchAllRecords(dataSet);
    if constexpr (!kEarlierBuild)
        progress->StatusBar->SetMaxValue(dataSet.RecordCount());

    std::vector<ExportColumn> columns;
    for (TField* field : dataSet.Fields()) {
        if (field->Visible()) {
            // The number of columns collected so far is the new column's index. Hidden fields
            // therefore leave no gap, and the heads stand over the cells that the second loop
            // numbers in the same way.
            writeHead(static_cast<int>(columns.size()), field->DisplayLabel());
            columns.push_back({field, ContentOf(*field), ComboItems(dataSet, field->FieldName())});
        }
    }
    for (int row = 0; row < dataSet.RecordCount(); ++row) {
        {
            // The records are read where they lie: scrolling would have the whole form follow each of them.
            const RowPeek peek(dataSet, row);
            for (int index = 0; const ExportColumn& column : columns)
                writeCell(row + 1, index++, column);
        }
        // The peek has ended by now. This call can let windows paint, and they should find the
        // data set on its own record.
        progress->StepProgress();
    }
    progress->CloseProgress();
}

// Starts a hidden application with a new workbook, writes the cells, chooses a file name, saves,
// and offers to show the result. The order matters, because each step needs what the one before
// has set up. Whichever way the method is left, the quit guard disconnects the application unless
// the user has taken it over.
bool TdmSingle::ExportThroughApplication(TClientDataSet& dataSet, const ExportWording& wording,
                                         const CellWriter& writeCell) {
    if (!HasRecords(dataSet))
        return true;
    if (!FitsOnASheet(dataSet))
        return false;
    TOLEExcel& excel = *OLEExcel1;
    bool handedOver = false;
    const ScopeExit quit([&] {
        if (!handedOver)
            Attempt([&] { excel.SetConnected(false); });
    });
    const auto start = [&] {
        excel.SetConnected(true);
        excel.SetVisible(false);
        excel.NewWorkbook();
        excel.SetSheetName(Brokers->ProgramID);
    };
    // A start that fails halfway may already have an application running, which the guard then
    // disconnects.
    if (!Attempt(start)) {
        Form().MessageDlg(ExportText("sFailedCreateExcell", "创建新的 EXCEL 文件"), mtWarning);
        return false;
    }

    try {
        // WriteRecords counts from 0 and the application from 1. The head goes to sheet row 1, and
        // the first record arrives as row 1 and goes to sheet row 2.
        WriteRecords(
            dataSet, [&](int column, const QString& label) { excel.WriteText(1, column + 1, label, true); },
            [&](int row, int index, const ExportColumn& column) {
                // A cell that raises is marked and the export goes on. An error in a head, or in
                // the marking itself, reaches the catch below and ends the export.
                if (!Attempt([&] { writeCell(row + 1, index + 1, column); }))
                    excel.WriteError(row + 1, index + 1);
            });
    } catch (const Exception& error) {
        Form().MessageDlg(Form().ToUI(error.Message()), mtError);
        return false;
    }

    // The name is made only after the cells are written, so its time is that of saving, and a
    // failure while writing creates no folder.
    const auto path = NewExportFile(wording);
    if (!path)
        return false;
    if (!Attempt([&] { excel.SaveAs(*path); })) {
        Form().MessageDlg(ExportText("sSaveAsError", wording.SaveFailed, *path), mtWarning);
        return false;
    }
    // On Yes the workbook that is already open is shown instead of being loaded from the file.
    // Only if that succeeds does handedOver keep the guard from closing it.
    OfferToOpen(*path, [&] { return handedOver = Attempt([&] { excel.SetVisible(true); }); });
    return true;
}

bool TdmSingle::ExportToExcelFormatted(TClientDataSet& dataSet, bool formatted) {
    TOLEExcel& excel = *OLEExcel1;
    const auto writeFloat = [&](int row, int index, TField& field) {
        // A percentage goes out as text, just as the grid shows it.
        if (field.EditMask() == PercentFieldEditMask())
            return excel.WriteText(row, index, field.DisplayText(), true);
        if (!formatted)
            return excel.WriteText(row, index, field.AsString(), true);
        // A decimal group may leave its numbers without a format. Any other number, grouped or not, takes
        // as many decimals as the grid shows it with.
        const bool shaped = GetGroupDecimals(field.FieldName(), 0) >= 0;
        // WriteFloat takes its format from Decimals, so this must be set anew for each cell. A
        // value shown as 12.50 sets 2, and the cell still receives the full number from AsFloat.
        excel.Decimals = shaped ? ShownDecimals(field.DisplayText()) : 0;
        excel.WriteFloat(row, index, field.AsFloat(), shaped);
    };
    const auto writeCell = [&](int row, int index, const ExportColumn& column) {
        if (column.Kind == CellContent::Integer)
            excel.WriteInteger(row, index, column.Field->AsInteger(), true);
        else if (column.Kind == CellContent::Float)
            writeFloat(row, index, *column.Field);
        else if (column.Kind != CellContent::Other)
            excel.WriteText(row, index, column.Shown(), true);
    };
    return ExportThroughApplication(dataSet, ExportWording::kFormatted, writeCell);
}

// Numbers go out as text too, in the wording of the grid, so the sheet shows them as the user saw
// them but does not calculate with them.
bool TdmSingle::ExportToExcelText(TClientDataSet& dataSet) {
    const auto writeCell = [this](int row, int index, const ExportColumn& column) {
        if (column.Kind != CellContent::Other)
            OLEExcel1->WriteText(row, index, column.Shown(), true);
    };
    return ExportThroughApplication(dataSet, ExportWording::kPlain, writeCell);
}

// Writes the file directly, without the spreadsheet application. The writer also counts rows and
// columns from 0, so the positions from WriteRecords are used unshifted.
bool TdmSingle::ExportToXls(TClientDataSet& dataSet) {
    if (!HasRecords(dataSet))
        return true;
    if (!FitsOnASheet(dataSet))
        return false;
    const auto path = NewExportFile(ExportWording::kPlain);
    if (!path)
        return false;
    TXLSExport writer(*path);
    if (!Attempt([&] { writer.CreateStream(); })) {
        ShowMessage("create file: " + NativePath(*path) + "  failed!");
        return false;
    }

    WriteRecords(
        dataSet,
        [&](int column, const QString& label) { writer.WriteCell(TXLSExport::ckText, 0, column, label); },
        [&](int row, int index, const ExportColumn& column) {
            // A number cell takes AsString, the value without the grid's display format. Currency
            // and BCD columns are Float by their kind, yet here they go out as the text shown, as
            // dates do.
            if (column.Kind == CellContent::Integer || column.Field->DataType() == ftFloat)
                writer.WriteCell(TXLSExport::ckNumber, row, index, column.Field->AsString());
            else
                writer.WriteCell(TXLSExport::ckText, row, index, column.Shown());
        });
    // The page is stored while the stream is still open. Both steps share one Attempt, so a
    // failure in either is reported as a failed save.
    const auto save = [&] {
        writer.StorePage();
        writer.CloseStream();
    };
    if (!Attempt(save)) {
        Form().MessageDlg(ExportText("sSaveAsError", ExportWording::kPlain.SaveFailed, *path), mtWarning);
        return false;
    }
    OfferToOpen(*path, [&] { return OpenDocument(*path); });
    return true;
}

}  // namespace tessor
