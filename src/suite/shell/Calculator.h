// The calculator window, and the arithmetic behind it.
#pragma once

#include <optional>

#include "platform/ui/Edits.h"
#include "platform/ui/Labels.h"
#include "suite/components/Dialog.h"

namespace tessor::suite {

// Numbers, + - * / and parentheses; blanks and thousands separators are ignored. Nothing when the text is no
// such expression, or has no finite value.
std::optional<double> Evaluate(const QString& expression);

// It closes with OK only when the entry holds the result.
class TCalculator : public TSuiteDialog {
    Q_OBJECT

public:
    TCalculator(TComponent* owner, const Workplace& workplace, const QString& value);

    TEdit* edEntry;
    TLabel* lblError;

private:
    void AddKeys();
    void PressKey(QChar key);
    bool Calculate();
};

}  // namespace tessor::suite
