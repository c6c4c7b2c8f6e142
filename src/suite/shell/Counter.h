// The shell's counter: the company's system parameters, and the named server functions.
#pragma once

#include "platform/core/Automation.h"
#include "suite/components/Workplace.h"

namespace tessor::suite {

// Everything runs on the company and as the user of the workplace, whichever a call names.
class Counter : public Dispatch {
public:
    explicit Counter(WorkplacePtr workplace);

private:
    // Names at [0, i] and values at [1, i]; empty for another company.
    Variant GetSysInfo(const QString& company);
    Variant RunFunction(const QString& name, const Variant& params, const Variant& companyAndDatabase);

    WorkplacePtr workplace_;
};

}  // namespace tessor::suite
