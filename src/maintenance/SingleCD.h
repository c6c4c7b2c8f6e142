// The data module of the single-table form: the defaults of a new record, saving, sorting, and the column in
// which records are selected.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "maintenance/BaseCD.h"
#include "maintenance/OleExcel.h"

namespace tessor {

class TfrmSingle;

class TdmSingle : public TdmBase {
    Q_OBJECT

public:
    // The owner is the single-table form.
    explicit TdmSingle(TComponent* owner);

    // New records
    void SetDefaultValues() override;
    virtual void ApplyPresetValues();
    void SaveKeptValues();
    void RestoreKeptValues();
    void ClearKeptValues();

    // The last key field may be numbered automatically.
    void SetKeyFields(const QString& keyFields) override;
    virtual void SetAutoNumberMode(bool on);
    virtual QString GetAutoNumberField() const { return autoNumberField_; }

    // Saving
    virtual void BeforeApplyNewRecord() {}
    bool ApplyUpdates(TClientDataSet& dataSet) override;
    bool CanModifyRecord() override;
    // Keeps the server's refusal of a record in the alert log.
    void LogRefusal(const RowError& error) const;
    // Gives the controls the styles of the current record. Never raises. Current build only.
    void RefreshRecordColor();

    // The browse grid. An empty name goes back to the order of the query.
    void SortByField(const QString& fieldName);
    static bool IsAscendingOrder(TDataSet& dataSet);
    void SetMultiSelectVisible(bool visible);

    // Exports of all records, fetched or not, into the user's folder. False when no file was written.
    // The first two go through the spreadsheet application.
    virtual bool ExportToExcelFormatted(TClientDataSet& dataSet, bool formatted);
    virtual bool ExportToExcelText(TClientDataSet& dataSet);
    virtual bool ExportToXls(TClientDataSet& dataSet);
    virtual void FetchAllRecords(TClientDataSet& dataSet);
    virtual int GetGroupDecimals(const QString& fieldName, int fallback) const;
    // What the grid's combo box for the field shows for a stored text.
    virtual QString GetComboDisplayText(const TDataSet& dataSet, const QString& text,
                                        const QString& fieldName) const;
    virtual void ApplyBaseCurrencyFormats();

    TOLEExcel* OLEExcel1;
    // FIELD=value lines: what the next new record takes over from the last. A program lists the fields.
    QStringList KeptValues;
    // [0 = field name, 1 = value][n], or empty.
    Variant CallerValues;
    // The field whose date goes into a document number; a program may name one.
    QString NumberingDateField;
    int KeyFieldCount = 0;
    QString BaseOrder;
    QPointer<TField> SortField;
    QPointer<TField> MultiSelectField;

protected:
    void cdsMainBeforeOpen(TDataSet* dataSet) override;
#if !PKVI17_EARLIER
    void cdsMainAfterScroll(TDataSet* dataSet) override;
#endif

    TfrmSingle& Form() const;

private:
    void cdsMainReconcileError(TDataSet* dataSet, const RowError& error, TUpdateKind kind);
    void ChooseAutoNumberField();
    void AddMultiSelectField();
    void MultiSelectGetText(TField* field, QString& text, bool displayText);
    void ChooseSortIndex(TField* field);

    struct ExportWording;
    struct ExportColumn;
    using HeadWriter = std::function<void(int column, const QString& label)>;
    using CellWriter = std::function<void(int row, int index, const ExportColumn& column)>;

    QStringList ComboItems(const TDataSet& dataSet, const QString& fieldName) const;
    static QString ComboDisplayText(const QStringList& items, const QString& text);
    QString ExportText(const char* key, const char* fallback, const QString& path = {}) const;
    // Makes the user's export folder. Nothing, after a message, when that fails.
    std::optional<QString> NewExportFile(const ExportWording& wording) const;
    // Says so when the records, fetched or not, need more rows than a sheet has.
    bool FitsOnASheet(const TClientDataSet& dataSet) const;
    // Asks whether to open the file, and opens it on Yes; false from the opening says that it could not.
    void OfferToOpen(const QString& path, const std::function<bool()>& open) const;
    // The head is row 0, and columns count from 0.
    void WriteRecords(TClientDataSet& dataSet, const HeadWriter& writeHead, const CellWriter& writeCell);
    // Here rows and columns count from 1.
    bool ExportThroughApplication(TClientDataSet& dataSet, const ExportWording& wording,
                                  const CellWriter& writeCell);

    // Current build only.
    void ApplyUDFDefaults();
    void ReloadColorsAfterSave();

    bool autoNumberMode_ = false;
    QString autoNumberField_;
    bool multiSelectVisible_ = false;
};

}  // namespace tessor
