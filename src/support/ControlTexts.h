// Passes the texts that lists hold through a conversion, and leaves those alone that it does not change.
#pragma once

#include "support/ControlTraits.h"

namespace tessor {

class TListView;
class TStrings;

void ConvertStrings(TStrings& strings, const TextConversion& convert);
// The captions of the columns, and what the items show in them.
void ConvertListView(TListView& view, const TextConversion& convert);

}  // namespace tessor
