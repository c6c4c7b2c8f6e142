#include "support/TranslatorU.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/system/CodePage.h"
#include "support/Ideographs.h"

namespace tessor {
namespace {

constexpr char kLibraryName[] = "Vivovevada.dll";

}  // namespace

TTranslator::TTranslator() {
    try {
        library_.emplace(kLibraryName);
    } catch (const EWin32Error&) {
        throw Exception(Format("Load Library %s Error!", QString(kLibraryName)));
    }
    gbToBig5_ = library_->Entry<Conversion>("GBtoBIG5");
    big5ToGb_ = library_->Entry<Conversion>("BIG5toGB");
    if (!gbToBig5_ || !big5ToGb_)
        throw Exception("Get Library Procedure Address Error!");
}

QByteArray TTranslator::GBToBIG5(const QByteArray& text) const {
    QByteArray result;
    gbToBig5_(text, result);
    return result;
}

QByteArray TTranslator::BIG5ToGB(const QByteArray& text) const {
    QByteArray result;
    big5ToGb_(text, result);
    return result;
}

QString TTranslator::GBToBIG5(const QString& text) const {
    return ConvertIdeographs(text, kCodePageGB, kCodePageBIG5,
                             [this](const QByteArray& bytes) { return GBToBIG5(bytes); });
}

QString TTranslator::BIG5ToGB(const QString& text) const {
    return ConvertIdeographs(text, kCodePageBIG5, kCodePageGB,
                             [this](const QByteArray& bytes) { return BIG5ToGB(bytes); });
}

}  // namespace tessor
