/*
 * Collects cells in a sheet in memory, then writes them out through a QSaveFile. CreateStream must
 * come before StorePage, and CloseStream last, because only its commit puts the file under its
 * name.
 */
#include "platform/sheet/XLSFilter.h"

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Wording.h"
#include "platform/system/Files.h"

namespace tessor {

TQRXLSFilter::TQRXLSFilter(const QString& path) : file_(NativePath(path)) {}

void TQRXLSFilter::Check(bool succeeded) const {
    if (!succeeded)
        throw EInOutError(
            Say("无法写入“%1”：%2", "Cannot write \"%1\": %2").arg(file_.fileName(), file_.errorString()),
            file_.error());
}

void TQRXLSFilter::CreateStream() {
    Check(file_.open(QIODevice::WriteOnly));
}

void TQRXLSFilter::WriteCell(CellKind kind, int row, int column, const QString& text) {
    // An empty number goes in as text, so StrToFloat is never given an empty string.
    if (kind == ckNumber && !text.isEmpty())
        sheet_.SetNumber(row, column, StrToFloat(text));
    else
        sheet_.SetText(row, column, text);
}

void TQRXLSFilter::StorePage() {
    sheet_.WriteTo(file_);
}

void TQRXLSFilter::CloseStream() {
    Check(file_.commit());
}

}  // namespace tessor
