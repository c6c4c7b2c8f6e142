// The components that keep files: the document store, and the attachment window of a record. The files lie in
// the installation's folder Documents.
#pragma once

#include "platform/core/Automation.h"
#include "suite/components/Workplace.h"

namespace tessor::suite {

class DocumentStore : public Dispatch {
public:
    static constexpr char kClass[] = "OrvnC.OrvnClass1";

    explicit DocumentStore(WorkplacePtr workplace);

private:
    // [user, "R", document, revision, ...]: 0 and [path of a read-only copy], or -1.
    int CheckOut(const Variant& request, Variant& result);

    WorkplacePtr workplace_;
};

class AttachmentWindow : public Dispatch {
public:
    static constexpr char kClass[] = "PlumaC.Class1";

    explicit AttachmentWindow(WorkplacePtr workplace);

private:
    void ShowModal();

    WorkplacePtr workplace_;
    Variant record_;  // [company, user, program, key text, key fields, ...]
    int parentHandle_ = 0;
};

}  // namespace tessor::suite
