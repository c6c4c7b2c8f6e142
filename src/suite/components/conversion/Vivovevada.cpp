// The entry points of the conversion library that program modules load at run time.
#include <QByteArray>

#include "suite/components/conversion/Scripts.h"

extern "C" Q_DECL_EXPORT void GBtoBIG5(const QByteArray& source, QByteArray& result) {
    result = tessor::suite::SimplifiedToTraditional(source);
}

extern "C" Q_DECL_EXPORT void BIG5toGB(const QByteArray& source, QByteArray& result) {
    result = tessor::suite::TraditionalToSimplified(source);
}
