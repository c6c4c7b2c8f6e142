/*
 * Holds three automation objects, each obtained from the one before: application, workbook and
 * sheet. SetConnected comes first, then NewWorkbook, and only then do the cell writers have a
 * sheet to act on. The typed writers choose a number format and hand it with the value to Write.
 */
#include "maintenance/OleExcel.h"

#include "platform/core/Automation.h"
#include "platform/core/Scope.h"

namespace tessor {
namespace {

constexpr int kRedIndex = 3;

}  // namespace

void TOLEExcel::BeforeDestruction() {
    // An error from quitting must not escape while the object is being destroyed.
    Attempt([this] { SetConnected(false); });
}

void TOLEExcel::SetConnected(bool connected) {
    // All three members are emptied before the application is created or told to quit, so a call
    // that raises leaves the object disconnected.
    sheet_ = workbook_ = {};
    const Variant former = std::exchange(application_, {});
    if (connected)
        application_ = CreateAutomationObject("Excel.Application");
    else if (former.IsObject() && AutoCloseExcel)
        former.Call("Quit");
}

void TOLEExcel::SetVisible(bool visible) {
    if (Connected())
        application_.Set("Visible", visible_ = visible);
}

void TOLEExcel::NewWorkbook() {
    if (!Connected())
        return;
    // A new workbook gets a single sheet, which is then the active one.
    application_.Set("SheetsInNewWorkbook", 1);
    workbook_ = application_.Get("WorkBooks").Call("Add");
    if (workbook_.IsObject())
        sheet_ = workbook_.Get("ActiveSheet");
}

void TOLEExcel::SetSheetName(const QString& name) {
    if (sheet_.IsObject())
        sheet_.Set("Name", name);
}

void TOLEExcel::SaveAs(const QString& fileName) {
    if (workbook_.IsObject())
        workbook_.Call("SaveAs", fileName);
}

Variant TOLEExcel::Cell(int row, int column) const {
    return sheet_.Get(QStringLiteral("Cells"), row, column);
}

void TOLEExcel::SelectCell(int row, int column) {
    Cell(row, column).Call(QStringLiteral("Select"));
}

void TOLEExcel::Write(int row, int column, const Variant& value, const QString& format) {
    // The format has to be there before the value: under "@" Excel keeps 007 as text, while a
    // value entered first would become the number 7.
    if (!format.isEmpty()) {
        SelectCell(1, 1);
        Cell(row, column).Set(QStringLiteral("NumberFormatLocal"), format);
    }
    sheet_.Set(QStringLiteral("Cells"), row, column, value);
}

void TOLEExcel::WriteText(int row, int column, const QString& text, bool asText) {
    Write(row, column, text, asText ? QStringLiteral("@") : QString());
}

void TOLEExcel::WriteInteger(int row, int column, int value, bool formatted) {
    Write(row, column, value, formatted ? QStringLiteral("0_ ") : QString());
}

void TOLEExcel::WriteFloat(int row, int column, double value, bool formatted) {
    Write(row, column, value, formatted ? GetNumberFormat() : QString());
}

void TOLEExcel::WriteError(int row, int column) {
    Cell(row, column).Get("Font").Set("ColorIndex", kRedIndex);
    WriteText(row, column, "Error!", false);
}

QString TOLEExcel::GetNumberFormat() const {
    // With "," and 2 decimals, number is #,##0.00. tp_Number1 makes it #,##0.00_);(#,##0.00),
    // where the part after the semicolon applies to negative numbers.
    const QString number = (ThousandSign.isEmpty() ? QString() : '#' + ThousandSign + "##") +
                           (Decimals == 0 ? QString("0") : "0." + QString(Decimals, '0'));
    switch (NumberType) {
        case tp_Number1:
        case tp_Number2: return number + "_);(" + number + ')';
        case tp_Number3: return number + ';' + number;
        case tp_Number5: return number + "_ ;-" + number + ' ';
        default: return number + "_ ";
    }
}

}  // namespace tessor
