// What the query dialog learns about a field from the handlers that its data module gave it.
#pragma once

#include "frame/RadicalCD.h"
#include "platform/ui/DBControls.h"
#include "query/QuerySql.h"

namespace tessor {

DateKind DateKindOf(const TField& field, TdmRadical& dataModule);
// Empty for a year, and for what is no date.
QString EditMaskOf(DateKind kind, const TdmRadical& dataModule);
// Gives a field the mask and the handlers of that kind, or takes them away.
void MakeDateField(TField& field, DateKind kind, TdmRadical& dataModule);
// A date whose digits were all erased in the edit becomes no date.
void ClearErasedDate(TCustomDBEdit& edit, const TdmRadical& dataModule);

}  // namespace tessor
