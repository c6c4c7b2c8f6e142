// Drives the spreadsheet application through its automation interface. Rows and columns count from 1.
#pragma once

#include <QString>

#include "platform/core/Component.h"
#include "platform/core/Variant.h"

namespace tessor {

class TOLEExcel : public TComponent {
    Q_OBJECT
    Q_PROPERTY(bool AutoCloseExcel MEMBER AutoCloseExcel)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(int Decimals MEMBER Decimals)
    Q_PROPERTY(QString ThousandSign MEMBER ThousandSign)
    Q_PROPERTY(TNumberType NumberType MEMBER NumberType)

public:
    // How a negative number is written: in parentheses (1 and 2), without a sign, plainly, or with its own
    // minus.
    enum TNumberType { tp_Number1, tp_Number2, tp_Number3, tp_Number4, tp_Number5 };
    Q_ENUM(TNumberType)

    using TComponent::TComponent;

    bool Connected() const { return application_.IsObject(); }
    void SetConnected(bool connected);
    // These do nothing until there is an application, a workbook or a sheet for them to act on.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void NewWorkbook();
    void SetSheetName(const QString& name);
    void SaveAs(const QString& fileName);

    void SelectCell(int row, int column);
    void WriteText(int row, int column, const QString& text, bool asText);
    void WriteInteger(int row, int column, int value, bool formatted);
    void WriteFloat(int row, int column, double value, bool formatted);
    // Marks a cell whose value could not be written.
    void WriteError(int row, int column);
    QString GetNumberFormat() const;

    bool AutoCloseExcel = true;
    int Decimals = 0;
    QString ThousandSign = ",";
    TNumberType NumberType = tp_Number4;

protected:
    void BeforeDestruction() override;

private:
    Variant Cell(int row, int column) const;
    void Write(int row, int column, const Variant& value, const QString& format);

    Variant application_;
    Variant workbook_;
    Variant sheet_;
    bool visible_ = false;
};

}  // namespace tessor
