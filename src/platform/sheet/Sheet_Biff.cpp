// A sheet as the records of a BIFF8 workbook.
#include "platform/sheet/Sheet.h"

#include <algorithm>

#include "platform/sheet/CompoundFile.h"
#include "platform/sheet/LittleEndian.h"
#include "platform/system/Files.h"

namespace tessor {

// Builds records in out_ and hands them over a part at a time. Sheet::Finish uses one writer for
// each row and Sheet::WriteTo another for the whole file, so whatever must last between them, such
// as the styles and the count of text cells, is kept in the sheet.
class BiffWriter {
public:
    explicit BiffWriter(Sheet& sheet) : sheet_(sheet) {}

    // The cells of the row that the sheet is writing.
    QByteArray Row(int row) {
        for (int column = 0; const Sheet::Cell& cell : sheet_.cells_)
            WriteCell(row, column++, cell);
        return Taken();
    }

    // The cells are put away by then, and have decided which styles there are.
    void Workbook(QFileDevice& file) {
        // Every part but the cells is built before the file is touched, because the compound file
        // needs the size of its stream first and the globals need the distance to the worksheet.
        WriteWorksheetHead();
        const QByteArray worksheetHead = Taken();
        WriteWorksheetTail();
        const QByteArray worksheetTail = Taken();
        Spool sharedTexts;
        WriteSharedTexts(sharedTexts);
        Record(kEndOfFile, [] {});
        const QByteArray globalsEnd = Taken();
        WriteGlobals(sharedTexts.Size() + globalsEnd.size());
        const QByteArray globals = Taken();

        // The parts are added in the order in which they are written below. The cell records count
        // at their stored size, since WriteCells changes text numbers in place and leaves all
        // lengths alone.
        const qint64 size = globals.size() + sharedTexts.Size() + globalsEnd.size() + worksheetHead.size() +
                            sheet_.records_.Size() + worksheetTail.size();
        WriteCompoundFile(file, "Workbook", size, [&] {
            WriteBytes(file, globals);
            sharedTexts.CopyTo(file);
            WriteBytes(file, globalsEnd);
            WriteBytes(file, worksheetHead);
            WriteCells(file);
            WriteBytes(file, worksheetTail);
        });
    }

    static constexpr int kParentStyles = 15;

private:
    static constexpr int kRecordHeadSize = 4;
    // Row, column and style take two bytes each, so a text's number starts at byte 4 + 6 = 10 of
    // its record.
    static constexpr int kTextNumberAt = kRecordHeadSize + 6;
    static constexpr qint64 kCellBytesAtOnce = 64 * 1024;

    enum RecordType {
        kEndOfFile = 0x000A,
        kFont = 0x0031,
        kContinue = 0x003C,
        kWindow1 = 0x003D,
        kCodePage = 0x0042,
        kColumnInfo = 0x007D,
        kBoundSheet = 0x0085,
        kCellStyle = 0x00E0,
        kSharedTexts = 0x00FC,
        kTextCell = 0x00FD,
        kDimensions = 0x0200,
        kNumberCell = 0x0203,
        kWindow2 = 0x023E,
        kNamedStyle = 0x0293,
        kNumberFormat = 0x041E,
        kBeginOfFile = 0x0809,
    };

    static constexpr int kLongestRecord = 8224;
    static constexpr int kWorkbookPart = 0x0005;
    static constexpr int kWorksheetPart = 0x0010;
    static constexpr int kUtf16CodePage = 1200;
    static constexpr int kWideText = 1;  // the flag in front of UTF-16 characters
    static constexpr int kTextHeadSize = 3;

    // Readers expect four fonts and fifteen parent styles before the workbook's own. There is no font
    // number 4.
    static constexpr int kStandardFonts = 4;
    static constexpr int kFirstOwnFormat = 164;
    // Colour 3 of a cell thus becomes 10 in its font record.
    static constexpr int kPaletteOffset = 7;
    static constexpr int kAutomaticColor = 0x7FFF;

    static constexpr int kWidthUnit = 256;
    static constexpr int kNarrowestColumn = 8;
    static constexpr int kWidestColumn = 60;

    // `fill` writes the body.
    template <class Fill>
    void Record(RecordType type, Fill fill) {
        // The length goes in as 0 and is set once the body is there, in the two bytes just before
        // it. The field has 16 bits, so a body must stay below 65536 bytes.
        const qsizetype body = out_.U16(type).U16(0).Bytes.size();
        fill();
        qToLittleEndian<quint16>(out_.Bytes.size() - body, out_.Bytes.data() + body - 2);
    }

    void Begin(int part) {
        Record(kBeginOfFile, [&] { out_.U16(0x0600).U16(part).U16(0x0DBB).U16(0x07CC).U32(0).U32(6); });
    }

    // Leaves out_ empty, so that the next part starts at byte 0; WriteGlobals counts on this for
    // its offset.
    QByteArray Taken() { return std::exchange(out_.Bytes, {}); }

    void WriteWorksheetHead() {
        const int plain = sheet_.StyleNumber({});
        Begin(kWorksheetPart);
        for (int column = 0; column < std::ssize(sheet_.columnWidths_); ++column) {
            // Two characters of margin, then the limits: a column holding only numbers gets 14 + 2
            // = 16, stored as 16 * 256 = 4096, and one without content gets 8.
            const int width = std::clamp(sheet_.columnWidths_[column] + 2, kNarrowestColumn, kWidestColumn);
            Record(kColumnInfo,
                   [&] { out_.U16(column).U16(column).U16(width * kWidthUnit).U16(plain).U32(0); });
        }
        // Both ends are exclusive, one past the last row and column, so the counts go in as they
        // are.
        Record(kDimensions, [&] {
            out_.U32(0).U32(sheet_.rowCount_).U16(0).U16(std::ssize(sheet_.columnWidths_)).U16(0);
        });
    }

    void WriteWorksheetTail() {
        // Selected and on show, with grid lines and headings.
        Record(kWindow2, [&] { out_.U16(0x06B6).U32(0).U32(0x40).Fill(8); });
        Record(kEndOfFile, [] {});
    }

    void WriteCell(int row, int column, const Sheet::Cell& cell) {
        // A blank cell leaves no record, even if it has a format or a colour.
        if (cell.Holds == Sheet::Cell::kNumber) {
            Record(kNumberCell,
                   [&] { out_.U16(row).U16(column).U16(sheet_.StyleNumber(cell)).F64(cell.Number); });
        } else if (cell.Holds == Sheet::Cell::kText) {
            // The text's number may still be provisional here; WriteCells replaces it.
            Record(kTextCell,
                   [&] { out_.U16(row).U16(column).U16(sheet_.StyleNumber(cell)).U32(cell.Text); });
            ++sheet_.textCells_;
        }
    }

    // The records of the cells as they were put away, with the settled numbers of their texts.
    void WriteCells(QFileDevice& file) {
        // The n-th provisional number in the records takes the n-th settled one, so the match
        // rests on these cells standing in the order in which their texts were numbered.
        Sheet::CellTexts::Numbers settled(sheet_.texts_);
        Spool::Reader records(sheet_.records_);
        QByteArray bytes;
        for (qint64 left = sheet_.records_.Size(); left > 0;) {
            bytes += records.Take(std::min(left, kCellBytesAtOnce));
            left -= std::min(left, kCellBytesAtOnce);
            // Whole records; the rest waits for the next piece.
            qsizetype at = 0;
            // A length is read only when all four bytes of the record's head are there. A record
            // cut off by the end of the piece stays in `bytes` and is completed by the next Take.
            while (at + kRecordHeadSize <= bytes.size()) {
                const qsizetype end =
                    at + kRecordHeadSize + qFromLittleEndian<quint16>(bytes.constData() + at + 2);
                if (end > bytes.size())
                    break;
                char* number = bytes.data() + at + kTextNumberAt;
                if (qFromLittleEndian<quint16>(bytes.constData() + at) == kTextCell &&
                    sheet_.texts_.IsProvisional(qFromLittleEndian<quint32>(number)))
                    qToLittleEndian<quint32>(settled.Next(), number);
                at = end;
            }
            WriteBytes(file, bytes.first(at));
            bytes.remove(0, at);
        }
    }

    // Those before the shared texts; the worksheet begins that many bytes after them.
    void WriteGlobals(qint64 bytesToWorksheet) {
        Begin(kWorkbookPart);
        Record(kCodePage, [&] { out_.U16(kUtf16CodePage); });
        Record(kWindow1, [&] { out_.U32(0).U16(16000).U16(9000).U16(0x38).U32(0).U16(1).U16(600); });
        WriteStyles();
        // The record's head takes four bytes, and the offset is the first field after it. It stays
        // 0 until the record is complete, because the sheet's name still moves the end of the
        // globals.
        const qsizetype worksheetOffsetAt = out_.Bytes.size() + 4;
        Record(kBoundSheet,
               [&] { out_.U32(0).U16(0).U8(sheet_.name_.size()).U8(kWideText).Utf16(sheet_.name_); });
        // out_ has held the globals from their first byte, so its size plus the bytes that follow
        // is the worksheet's place in the stream: 1500 here and 700 to come give 2200. Nothing may
        // be appended to the globals after this.
        qToLittleEndian<quint32>(out_.Bytes.size() + bytesToWorksheet, out_.Bytes.data() + worksheetOffsetAt);
    }

    void WriteFont(int color) {
        // Every reader knows its widths, and finds another font for Chinese characters.
        const QString name = "Arial";
        Record(kFont, [&] {
            out_.U16(200).U16(0).U16(color).U16(400);  // 10 points, upright, of normal weight
            out_.U32(0).U8(1).U8(0);                   // not underlined; the system's character set
            out_.U8(name.size()).U8(kWideText).Utf16(name);
        });
    }

    void WriteCellStyle(int font, int format, bool isParent) {
        Record(kCellStyle, [&] {
            out_.U16(font).U16(format).U16(isParent ? 0xFFF5 : 0x0001);
            out_.U8(0x20).U16(0);          // at the bottom of the cell, neither turned nor indented
            out_.U8(isParent ? 0 : 0x0C);  // the font and the format are its own
            out_.Fill(8).U16(0x20C0);      // no borders, no fill
        });
    }

    void WriteStyles() {
        std::map<int, int> fontOfColor{{0, 0}};
        for (int i = 0; i < kStandardFonts; ++i)
            WriteFont(kAutomaticColor);
        for (const auto& [format, color] : sheet_.styles_) {
            // The map starts with one entry, so the first colour gets 4 + 1 = 5, which passes over
            // the missing number 4 and names the fifth font written. Styles of equal colour share
            // a font.
            if (fontOfColor.try_emplace(color, kStandardFonts + fontOfColor.size()).second)
                WriteFont(color + kPaletteOffset);
        }
        for (int number = kFirstOwnFormat; const QString& format : sheet_.formats_.Texts)
            Record(kNumberFormat, [&] { out_.U16(number++).U16(format.size()).U8(kWideText).Utf16(format); });
        for (int i = 0; i < kParentStyles; ++i)
            WriteCellStyle(0, 0, true);
        // Written after the parents and in the order of styles_, style n lands at 15 + n, the
        // number that StyleNumber gave the cells. A cell's format 1 is the first of the sheet's
        // own, 164 + 1 - 1 = 164.
        for (const auto& [format, color] : sheet_.styles_)
            WriteCellStyle(fontOfColor[color], format == 0 ? 0 : kFirstOwnFormat + format - 1, false);
        Record(kNamedStyle, [&] { out_.U16(0x8000).U8(0).U8(0xFF); });  // "Normal"
    }

    // The texts run on through further records. One is split only when no record could hold it whole.
    void WriteSharedTexts(Spool& spool) {
        // The first flush takes this type and leaves kContinue for all later ones.
        RecordType type = kSharedTexts;
        LittleEndian body;
        const auto room = [&] { return kLongestRecord - body.Bytes.size(); };
        const auto flush = [&] {
            Record(std::exchange(type, kContinue), [&] { out_.Bytes += std::exchange(body.Bytes, {}); });
            spool.Append(Taken());
        };

        body.U32(sheet_.textCells_).U32(sheet_.texts_.Count());
        Sheet::CellTexts::Reader texts(sheet_.texts_);
        for (int number = 0; number < sheet_.texts_.Count(); ++number) {
            const QString whole = texts.Next();
            QStringView text = whole;
            // A text of up to (8224 - 3) / 2 = 4110 characters fits whole into a fresh record.
            if (kTextHeadSize + 2 * text.size() > room())
                flush();
            body.U16(text.size()).U8(kWideText);
            while (2 * text.size() > room()) {
                // After the head 8221 bytes are left, so a text of 5000 characters splits into
                // 4110 and 890. The cut moves back by one where it would part a surrogate pair.
                // The loop's condition ensures that the character looked at exists.
                const qsizetype fitting = room() / 2 - text[room() / 2].isLowSurrogate();
                body.Utf16(text.first(fitting));
                text = text.sliced(fitting);
                flush();
                // A continued piece repeats the flag but not the length.
                body.U8(kWideText);
            }
            body.Utf16(text);
        }
        // Body is not empty here: without any texts it still holds the two counts.
        flush();
    }

    Sheet& sheet_;
    LittleEndian out_;
};

int Sheet::StyleNumber(const Cell& cell) {
    // A style keeps the number it got first, since the records of finished rows already contain
    // it.
    const auto [entry, isNew] = styleNumbers_.try_emplace({cell.Format, cell.Color}, styles_.size());
    if (isNew)
        styles_.push_back(entry->first);
    return BiffWriter::kParentStyles + entry->second;
}

// The records carry row_, so callers change it only afterwards. Clearing the cells lets the next
// row start from blank ones, while the column widths stay.
void Sheet::Finish() {
    records_.Append(BiffWriter(*this).Row(row_));
    cells_.clear();
}

void Sheet::WriteTo(QFileDevice& file) {
    // The last row goes first, since its cells can still add styles and text cells. The texts must
    // be settled before Workbook counts and reads them.
    Finish();
    // One past the last row, so that At refuses every row already written.
    row_ = rowCount_;
    texts_.Settle();
    BiffWriter(*this).Workbook(file);
}

}  // namespace tessor
