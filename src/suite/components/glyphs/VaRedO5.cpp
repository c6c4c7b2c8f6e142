// The glyph library that program modules link: numbered button pictures, 16 pixels high. The picture of a
// number is the file of that name beside this one; it leaves its bottom-left corner clear.
#include <QDir>
#include <QFile>
#include <QSvgRenderer>
#include <algorithm>
#include <map>

#include "platform/ui/Graphics.h"

extern "C" Q_DECL_EXPORT int GetMaxBmpID() {
    static const int highest = [] {
        int number = 0;
        for (const QFileInfo& file : QDir(":/glyphs").entryInfoList())
            number = std::max(number, file.baseName().toInt());
        return number;
    }();
    return highest;
}

extern "C" Q_DECL_EXPORT bool LoadBmp(tessor::TBitmap& bitmap, int index) {
    static std::map<int, tessor::TBitmap> drawn;
    if (!drawn.contains(index)) {
        QFile file(QString(":/glyphs/%1.svg").arg(index));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray svg = file.readAll();
        drawn[index] = tessor::TBitmap::FromSvg(svg, QSvgRenderer(svg).defaultSize());
    }
    bitmap = drawn[index];
    return true;
}
