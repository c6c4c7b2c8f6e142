// The account tree: the company's chart of accounts, of which the user chooses one that can be booked to.
#pragma once

#include "platform/core/Automation.h"
#include "suite/components/Workplace.h"

namespace tessor::suite {

class AccountTree : public Dispatch {
public:
    static constexpr char kClass[] = "VexotC.Class1";

    explicit AccountTree(WorkplacePtr workplace);

private:
    // [table, company, database, the current text, ...]: the chosen code, or after Cancel the current text.
    QString ShowTree(const Variant& request);

    WorkplacePtr workplace_;
};

}  // namespace tessor::suite
