// Makes texts and variants readable in failure messages, and tells what an action raises.
#pragma once

#include <QRect>
#include <QString>
#include <functional>
#include <ostream>

#include "platform/core/Variant.h"

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
// Also in the messages that follow an assertion.
std::ostream& operator<<(std::ostream& out, const QPoint& point);
std::ostream& operator<<(std::ostream& out, const QRect& rect);

namespace tessor {

void PrintTo(const Variant& value, std::ostream* out);

// The message of the Exception that the action raises; "(nothing)" when it raises none.
QString ErrorOf(const std::function<void()>& action);

}  // namespace tessor
