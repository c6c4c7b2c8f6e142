// Conversion between Simplified (GB) and Traditional (BIG5) Chinese by the suite's conversion library.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/system/Library.h"

namespace tessor {

class TTranslator {
public:
    // Loads the library. Raises Exception when it, or one of its two conversions, is missing.
    TTranslator();

    // Bytes of one code page to bytes of the other.
    QByteArray GBToBIG5(const QByteArray& text) const;
    QByteArray BIG5ToGB(const QByteArray& text) const;

    // The same for Unicode text. A character that either code page lacks stays as it is.
    QString GBToBIG5(const QString& text) const;
    QString BIG5ToGB(const QString& text) const;

private:
    using Conversion = void(const QByteArray& source, QByteArray& result);

    std::optional<Library> library_;
    Conversion* gbToBig5_ = nullptr;
    Conversion* big5ToGb_ = nullptr;
};

}  // namespace tessor
