// The shell's validator: checks of values against the company's tables, by table code and check number.
#pragma once

#include "platform/core/Automation.h"
#include "suite/components/Workplace.h"

namespace tessor::suite {

class Validator : public Dispatch {
public:
    explicit Validator(WorkplacePtr workplace);

private:
    // True with the first matching row, or with all of them. An unknown check raises.
    bool CheckValue(const QString& table, const QString& number, const QString& database,
                    const Variant& params, Variant& result);
    bool QueryData(const QString& table, const QString& number, const QString& database,
                   const Variant& params, Variant& result);
    // The next number of the last key field, among the rows whose other key fields have the values: the
    // prefix followed by a counter.
    bool QueryMaxSeq(const QString& table, const QString& keyFields, const Variant& values,
                     const QString& prefix, const QString& program, const QString& database,
                     Variant& nextNumber);

    std::vector<Variant> Matches(const QString& table, const QString& number, const Variant& params);

    WorkplacePtr workplace_;
    int productId_ = 0;
    QString baseLimited_;
};

}  // namespace tessor::suite
