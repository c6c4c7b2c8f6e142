/*
 * Puts the two ends of the range in order when the focus leaves the panel. DoExit swaps the texts
 * of the edits if IsRangeReversed finds the first greater than the last, comparing them as
 * numbers, dates or plain text according to ValueType. Blank ends leave the range alone.
 */
#include "controls/SelectPnl.h"
#include "platform/core/Text.h"
#include "support/LibStrs.h"

namespace tessor {
namespace {

qint64 IntegerOf(const QString& text) {
    // Text that is not a whole number counts as 0.
    return TryStrToInt64(Trim(text)).value_or(0);
}

// A mask leaves blanks among the digits.
double FloatOf(QString text) {
    return TryStrToFloat(text.remove(u' ')).value_or(0);
}

}  // namespace

void TSelectPanel::DoExit() {
    if (IsRangeReversed()) {
        const QString first = begin_.Edit->Text();
        begin_.Edit->SetText(final_.Edit->Text());
        final_.Edit->SetText(first);
    }
    TGroupBox::DoExit();
}

bool TSelectPanel::IsRangeReversed() const {
    // Under a mask that fills from the right, leading blanks decide the order.
    const auto textOf = [&](const TMaskEdit* edit) {
        return EditMask().startsWith(u'!') ? edit->Text() : Trim(edit->Text());
    };
    const QString first = textOf(begin_.Edit);
    const QString last = textOf(final_.Edit);
    if (IsBlank(first) || IsBlank(last))
        return false;

    const MaskPattern mask(EditMask());
    // What the mask yields with nothing filled in. An end that reads the same counts as open.
    const QString unfilled = Trim(mask.Value(mask.Shown({})));
    const auto isOpen = [&](const QString& text) {
        return Trim(text) == unfilled || (UseDiscard && Trim(text) == Discard);
    };
    const bool closed = !isOpen(first) && !isOpen(last);

    switch (ValueType) {
        case vt_Number: return IntegerOf(first) > IntegerOf(last);
        case vt_Float: return FloatOf(first) > FloatOf(last);
        case vt_Date:
            return AutoChangeDateSite && closed &&
                   (DateType == dt_NoneCare ? first > last : ReadDate(first) > ReadDate(last));
        case vt_String:
        case vt_Time: return closed && first > last;
        default: return false;
    }
}

// A text without a day is the first of its month; one that names no date gives 0.
TDateTime TSelectPanel::ReadDate(const QString& text) const {
    // Without a sign the parts cannot be told apart. Both ends then give 0, so they are not
    // swapped.
    if (DateSign.isEmpty())
        return 0;
    QStringList parts = Trim(text).split(DateSign);
    if (parts.size() == 2)
        parts.insert(DateType == dt_DDMMYYYY ? 0 : DateType == dt_MMDDYYYY ? 1 : 2, "01");
    if (parts.size() != 3)
        return 0;
    // DateType is passed on as the style number, so the two enumerations must keep the same
    // numbering.
    static_assert(dt_YYYYMMDD == kYearMonthDay && dt_YYYMMDD == kRocYearThreeDigits,
                  "numbered like the styles");
    return YMDStrToDate(StyledStrToYMDStr(parts.join(DateSign), DateType, DateSign));
}

}  // namespace tessor
