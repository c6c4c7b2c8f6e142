// What a program form knows of the lookup-combo package, whose control shows a lookup's rows in a list of its
// own. The control calls the form's published operations GetBaseClassParam(QObject*, TInteraParam*) to learn
// what to list, and SetReturn(QObject*, const TInteraReturn*) with the rows that the user chose.
#pragma once

#include <QString>
#include <functional>

#include "platform/core/Variant.h"
#include "platform/ui/DBControls.h"

namespace tessor {

class TSpeedButton;

class TKvBtnDBCombo : public TwwDBCustomEdit {
public:
    using TwwDBCustomEdit::TwwDBCustomEdit;

    virtual TSpeedButton* Button() const = 0;
};

struct TInteraParam {
    // The 14 elements of the lookup that the form would have opened; empty when it has none for the control.
    void SetFF2OpenParam(const Variant& params) { F2OpenParam = params; }

    Variant F2OpenParam;
    QString DateSeparator;
    int DateStyle = 0;
    bool SeesFieldGroup1 = false;
    bool SeesFieldGroup2 = false;
    bool FastInput = false;
    std::function<void(Variant&)> ToUI;
    std::function<void(Variant&)> DBToUI;
    QString Caption;
    QString UICodePage;
};

struct TInteraReturn {
    Variant Value;  // rows, as the lookup window answers them
};

}  // namespace tessor
