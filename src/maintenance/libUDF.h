// The definitions of automatic user-defined values: which column gets the value of which expression, and the
// fields that the expression reads.
#pragma once

#include <QPointer>
#include <QString>
#include <vector>

#include "platform/data/Field.h"

namespace tessor {

struct TUDFRelatedField {
    QString Name;            // the reference, as configured
    QPointer<TField> Field;  // none when it names no field of the form
};

using TUDFRelatedFields = std::vector<TUDFRelatedField>;

struct TUDFField {
    const TUDFRelatedField* FindByField(const TField* field) const;

    QString TargetField;
    QString Expression;
    TUDFRelatedFields RelatedFields;
};

using TUDFFields = std::vector<TUDFField>;

enum class UdfFilter {
    WithRelatedFields,     // computed anew whenever one of them changes
    WithoutRelatedFields,  // computed once, for a new record
    All,
};

// The work that one change of a field sets off. Definitions may feed one another; those that do so in a ring
// are computed once.
class UdfChange {
public:
    // False when the definition must not be computed now. Otherwise Leave follows.
    bool Enter(const TUDFField& definition);
    void Leave() { running_.pop_back(); }
    bool IsRunning() const { return !running_.empty(); }

    bool FailureReported = false;

private:
    std::vector<const TUDFField*> running_;
    std::vector<const TUDFField*> inRing_;
};

}  // namespace tessor
