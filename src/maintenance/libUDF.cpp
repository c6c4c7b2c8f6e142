#include "maintenance/libUDF.h"

#include <algorithm>

namespace tessor {

const TUDFRelatedField* TUDFField::FindByField(const TField* field) const {
    const auto found = std::ranges::find(RelatedFields, field,
                                         [](const TUDFRelatedField& each) { return each.Field.data(); });
    return found == RelatedFields.end() ? nullptr : &*found;
}

bool UdfChange::Enter(const TUDFField& definition) {
    inRing_.insert(inRing_.end(), std::ranges::find(running_, &definition), running_.end());
    if (std::ranges::count(inRing_, &definition) > 0)
        return false;
    running_.push_back(&definition);
    return true;
}

}  // namespace tessor
