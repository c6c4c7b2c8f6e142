// The condition with which a link of the browse grid runs another program.
#pragma once

#include <QString>

#include "frame/RadicalCF.h"

namespace tessor {

// Two source fields of the grid, which may be one, lead to two target columns, which may be one.
struct LinkDefinition {
    QString Source1;
    QString Source2;
    QString Target1;
    QString Target2;
    QString Separator;
};

// Empty when the source values give nothing to look for.
QString LinkCondition(const LinkDefinition& link, const QString& value1, const QString& value2,
                      TSqlDialect dialect);

}  // namespace tessor
