// Conversion between Simplified (GB, code page 936) and Traditional (BIG5, code page 950) Chinese by the
// table file "Language". The system's code pages convert whatever the table does not map.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <cstdint>

#include "platform/core/Errors.h"

namespace tessor {

// A table file with an entry that gives no character code.
class ELanguageTableError : public EConvertError {
public:
    ELanguageTableError(const QString& fileName, int line, const QString& entry);

    QString FileName;  // native, as the user knows it
    int Line;          // counted from 1
    QString Entry;
};

// Bytes of one code page to bytes of the other. The table is loaded on first use.
QByteArray ConvertGBToBIG5(const QByteArray& text);
QByteArray ConvertBIG5ToGB(const QByteArray& text);

// The same for Unicode text. A character that either code page lacks stays as it is.
QString ConvertGBToBIG5(const QString& text);
QString ConvertBIG5ToGB(const QString& text);

// Reads the table file of the client folder, else the one beside the executable. A missing file is reported
// to the user, and leaves the tables empty for the next conversion to try again. A damaged one raises
// ELanguageTableError to the conversion that loads it; from then on, until the tables are cleared, every
// conversion answers its text unconverted.
void LoadLanguageTable();
// The unit's finalisation: forgets both tables, and a damaged file.
void ClearLanguageTable();

// The place of a double-byte character in its table, or -1.
int GBIndex(const QByteArray& pair);
int BIG5Index(const QByteArray& pair);
bool IsGBPair(const QByteArray& pair);
bool IsBIG5Pair(const QByteArray& pair);

// The code that characters 2 to 5 of a table value spell, as in "$B0A1".
std::uint16_t HexCodeToWord(const QByteArray& value);
QByteArray WordToDBCS(std::uint16_t code);
QChar CodePageCharToWide(int codePage, const QByteArray& text);
QByteArray WideCharToCodePage(int codePage, QChar character);

}  // namespace tessor
