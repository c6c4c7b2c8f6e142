// Whatever the user can click answers the mouse wherever it shows: no control lies over another.
#include "platform/ui/Application.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ListBox.h"
#include "scenarios/Desk.h"

namespace tessor::kit {
namespace {

bool TakesClicks(const TControl& control) {
    return qobject_cast<const TButtonControl*>(&control) || qobject_cast<const TSpeedButton*>(&control) ||
           qobject_cast<const TToolButton*>(&control) || qobject_cast<const TCustomEdit*>(&control) ||
           qobject_cast<const TListBox*>(&control) || qobject_cast<const TCellView*>(&control) ||
           control.inherits("tessor::TBitCheckBox");  // the module's own check box
}

QString NameOf(const TControl* control) {
    if (!control)
        return "nothing";
    return control->Name().isEmpty() ? ClassName(*control) : control->Name();
}

constexpr int kInside = 3;
constexpr int kSliver = 3 * kInside;

// The centre, and a point a little inside each edge.
std::array<QPoint, 5> Probes(const QRect& area) {
    const QPoint centre = area.center();
    return {centre, QPoint(area.left() + kInside, centre.y()), QPoint(area.right() - kInside, centre.y()),
            QPoint(centre.x(), area.top() + kInside), QPoint(centre.x(), area.bottom() - kInside)};
}

// "what under what", for the first probe of the area, in the widget's coordinates, that misses the target.
// Within a control, its own parts (a grid's editor) count as the control.
std::optional<QString> Miss(const QString& what, const QWidget& widget, const QRect& area, TControl& target,
                            bool partsCount) {
    for (const QPoint probe : Probes(area)) {
        TControl* hit = Screen().ControlAt(widget.mapToGlobal(probe));
        const auto* container = qobject_cast<TWinControl*>(&target);
        if (hit != &target && !(partsCount && container && container->ContainsControl(hit)))
            return what + " under " + NameOf(hit);
    }
    return std::nullopt;
}

// Every place of the window where a click misses what shows there.
QStringList Misses(TWinControl& parent) {
    QStringList misses;
    for (TControl* control : parent.Controls()) {
        if (!control->Showing())
            continue;
        if (auto* inner = qobject_cast<TWinControl*>(control))
            misses += Misses(*inner);
        if (!TakesClicks(*control))
            continue;
        if (const auto miss =
                Miss(NameOf(control), *control->Widget(), control->Widget()->rect(), *control, true))
            misses += *miss;
        // A cell belongs to the grid, but for the current one, which its editor may take.
        if (auto* grid = qobject_cast<TCustomGrid*>(control)) {
            for (int row = 0; row < grid->RowCount(); ++row) {
                for (int col = 0; col < grid->ColCount(); ++col) {
                    // The part on screen, when that is more than a sliver.
                    const QRect cell = grid->CellRect(col, row) & grid->ClientWidget()->rect();
                    const QString what = QString("%1 cell %2,%3").arg(NameOf(grid)).arg(col).arg(row);
                    const bool current = col == grid->Col() && row == grid->Row();
                    if (const auto miss = std::min(cell.width(), cell.height()) < kSliver
                                              ? std::nullopt
                                              : Miss(what, *grid->ClientWidget(), cell, *grid, current))
                        misses += *miss;
                }
            }
        }
    }
    return misses;
}

class Reach : public Desk {
protected:
    // Looks at every page of the page control that its tabs offer, and keeps a picture of each.
    void ExpectEveryPageReached(TForm& window, TPageControl& pages) {
        for (TTabSheet* page : pages.Pages()) {
            if (!page->TabVisible())
                continue;
            SCOPED_TRACE(page->Caption().toStdString());
            ClickTab(*page);
            EXPECT_EQ(Misses(window), QStringList());
            Screenshot(window, QString("%1-%2-%3").arg(ClassName(window), page->Name(), Mode()));
        }
    }
    // Opens a dialog by the command, looks at it, and closes it with Esc.
    void ExpectReached(const std::function<void()>& command, const std::function<void(TForm&)>& look) {
        dialogs.Run([&](TForm& dialog) {
            SCOPED_TRACE(ClassName(dialog).toStdString());
            look(dialog);
            Press(dialog, Qt::Key_Escape);
        });
        command();
    }
};

TEST_F(Reach, EveryControlOfTheWindowAnswersTheMouse) {
    suite.Start();
    GoTo("2405");  // goods shipped, so that every group shows
    ExpectEveryPageReached(suite.Form(), suite.Find<TPageControl>("pgHead"));
    Key(Qt::Key_F7);
    ExpectEveryPageReached(suite.Form(), suite.Find<TPageControl>("pgHead"));
}

TEST_F(Reach, EveryControlOfTheDialogsAnswersTheMouse) {
    suite.SetUserSetting("InputSettings003/IsColorManage", "True");
    suite.Start();
    ExpectReached([&] { Key(Qt::Key_F6); },
                  [&](TForm& query) {
                      ExpectEveryPageReached(query, *query.Find<TPageControl>("ExtPageControl1"));
                      // The connector's editor, in the narrowest column.
                      auto& grid = *query.Find<TCustomGrid>("sg1");
                      ClickTab(*query.Find<TTabSheet>("TabSheet1"));
                      Click(grid, grid.CellRect(3, 1).center());
                      ASSERT_EQ(grid.Col(), 3);
                      EXPECT_EQ(Misses(query), QStringList());
                      Screenshot(query, "query-connector");
                      ExpectReached([&] { Click(*query.Find<TControl>("btnInsert")); },
                                    [](TForm& name) { EXPECT_EQ(Misses(name), QStringList()); });
                  });
    ExpectReached(
        [&] { ClickMenu(suite.Find<TMenuItem>("miOptions")); },
        [&](TForm& options) { ExpectEveryPageReached(options, *options.Find<TPageControl>("pgMain")); });
    if constexpr (!kEarlierBuild)
        ExpectReached([&] { Click(suite.Find<TControl>("ColorFilterButton"), QPoint(8, 8)); },
                      [](TForm& filter) {
                          EXPECT_EQ(Misses(filter), QStringList());
                          Screenshot(filter, "colour-filter");
                      });
}

}  // namespace
}  // namespace tessor::kit
