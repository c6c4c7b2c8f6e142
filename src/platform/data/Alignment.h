// The horizontal alignment of a text, shared by fields and controls.
#pragma once

#include <QObject>

namespace tessor {

inline namespace alignment {
Q_NAMESPACE
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)
}  // namespace alignment

}  // namespace tessor
