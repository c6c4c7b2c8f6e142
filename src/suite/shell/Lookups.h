// The shell's lookup component: lookups in the master tables, phrases, special characters and the calculator.
#pragma once

#include "platform/core/Automation.h"
#include "suite/components/PickList.h"
#include "suite/components/Workplace.h"

namespace tessor::suite {

// What one table code and window number offer, with the code in the first column.
struct Lookup {
    QString Title;
    PickColumns Columns;
    ResultTable Table;

    // Raises for an unknown lookup.
    static Lookup Run(Workplace& workplace, const QString& table, const QString& window,
                      const Variant& params);

    // A chosen row as a program takes it: an array of that one row, with the listed columns or else all.
    Variant Answer(int row, const QString& columns) const;
};

class Lookups : public Dispatch {
public:
    explicit Lookups(WorkplacePtr workplace);

private:
    Variant F2GetData(const Variant& request);
    // 0 with the chosen phrase, or -1.
    int GetPhrase2(const QString& user, const QString& company, const Variant& window, Variant& phrase);
    // [the chosen character], or empty.
    Variant ShowCharaters(const Variant& user, const Variant& company, const Variant& mode,
                          const Variant& flag, const Variant& window);
    // Empty when cancelled.
    QString GetCalcValue(const Variant& value, const Variant& window);

    std::optional<int> Choose(const Lookup& lookup, const QString& current);

    WorkplacePtr workplace_;
};

}  // namespace tessor::suite
