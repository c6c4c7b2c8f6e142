// The pick-list dialog: two parallel lists side by side, of which the user chooses one cell.
#pragma once

#include <QString>
#include <optional>

#include "frame/KVForm.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Panels.h"
#include "query/DialogButtons.h"
#include "query/SortLists.h"

namespace tessor {

class TfrmFArray : public TKVForm {
    Q_OBJECT

public:
    explicit TfrmFArray(TComponent* owner);

    // Also sizes the dialog to its rows. A value that is no array counts as an array of one.
    void Fill(const Variant& column0, const Variant& column1);
    QString ChosenText() const { return StringGrid1->Cell(StringGrid1->Col(), StringGrid1->Row()); }

    TStringGrid* StringGrid1;

private:
    TPanel* Panel2;
    DialogButtons buttons_;
    SortLists sortLists_;
};

// The text of the chosen cell; nothing after Cancel.
std::optional<QString> ShowFArray(TForm& owner, const Variant& column0, const Variant& column1);

}  // namespace tessor
