// Published properties by name, without regard to case. A missing object or property is never an error:
// reading answers empty, 0 or none, and writing does nothing. Errors of a property's own writer pass on.
#pragma once

#include <QObject>
#include <QString>

#include "platform/core/Properties.h"
#include "support/LibSys.h"

namespace tessor {

bool HasProperty(QObject* object, const QString& name);
TTypeKind GetPropKind(QObject* object, const QString& name);

QString GetStrPropByName(QObject* object, const QString& name);
void SetStrPropByName(QObject* object, const QString& name, const QString& value);

// Integers, Booleans, enumerations and sets. An object never travels as a number: GetObjectPropByName reads
// such a property, and SetObjectPropByName writes it.
int GetOrdPropByName(QObject* object, const QString& name);
void SetOrdPropByName(QObject* object, const QString& name, int value);
void SetObjectPropByName(QObject* object, const QString& name, QObject* value);

TMethod GetMethodPropByName(QObject* object, const QString& name);
void SetMethodPropByName(QObject* object, const QString& name, const TMethod& value);

}  // namespace tessor
