// A row of buttons that move through a data source's records and edit them.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Strings.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Buttons.h"

namespace tessor {

enum TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel };

class TDBNavigator : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(TDataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(TStrings* Hints READ Hints)

public:
    explicit TDBNavigator(TComponent* owner = nullptr);
    ~TDBNavigator() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    // A line for each button, in order.
    TStrings* Hints() { return &hints_; }
    TSpeedButton* Button(TNavigateBtn button) const { return buttons_[button]; }

protected:
    void AlignControls() override;
    void EnabledChanged() override;

private:
    class Link;

    void UpdateButtons();

    std::unique_ptr<Link> link_;
    TStrings hints_;
    std::vector<TSpeedButton*> buttons_;
};

}  // namespace tessor
