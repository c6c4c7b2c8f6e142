#include "platform/core/Errors.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace tessor {

Exception::Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

QString Exception::ClassName() const {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
    return QString::fromUtf8(name.get()).section("::", -1);
}

void Abort() {
    throw EAbort();
}

void CheckIndex(qsizetype index, qsizetype count) {
    if (index < 0 || index >= count)
        throw EListError(QString("List index out of bounds (%1)").arg(index));
}

}  // namespace tessor
