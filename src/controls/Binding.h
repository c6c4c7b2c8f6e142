// Lets a layout set up a data-aware control in one line:
//
//     edMB002->Bind(dsMain, "MB002").Caption("单别").LookupHint("单别信息查询");
//     rgMB004->Bind(dsMain, "MB004").Columns(2).Items({"逐张", "汇总"}).Values({"1", "2"});
#pragma once

#include <QString>
#include <QStringList>

namespace tessor {

class TDataSource;

// A step compiles only for the controls that have what it sets.
template <class Control>
class Binding {
public:
    Binding(Control* control, TDataSource* source, const QString& fieldName) : control_(control) {
        control->SetDataField(fieldName);
        control->SetDataSource(source);
    }

    Binding Caption(const QString& caption) const { return Set(&Control::SetCaption, caption); }
    Binding Hint(const QString& hint) const { return Set(&Control::SetHint, hint); }
    Binding ReadOnly() const { return Set(&Control::SetReadOnly, true); }
    Binding LookupHint(const QString& hint) const { return Set(&Control::SetButtonHint, hint); }
    Binding Glyph(int index) const { return Set(&Control::SetGlyphIndex, index); }
    Binding Columns(int count) const { return Set(&Control::SetColumns, count); }

    Binding Items(QStringList lines) const {
        control_->Items()->SetLines(std::move(lines));
        return *this;
    }
    Binding Values(QStringList lines) const {
        control_->Values()->SetLines(std::move(lines));
        return *this;
    }
    // Each line is a display text, a tab and the code that is stored.
    Binding MappedItems(QStringList lines) const {
        control_->SetMapList(true);
        return Items(std::move(lines));
    }

private:
    template <class Setter, class Value>
    Binding Set(Setter setter, const Value& value) const {
        (control_->*setter)(value);
        return *this;
    }

    Control* control_;
};

}  // namespace tessor
