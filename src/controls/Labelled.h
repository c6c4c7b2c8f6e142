// The caption label that the labelled edits and combo boxes carry, and keep beside themselves.
#pragma once

#include <QPointer>

#include "platform/ui/Labels.h"

namespace tessor {

inline namespace labelled {
Q_NAMESPACE
enum TLabelPosition { lpAbove, lpBelow, lpLeft, lpRight };
Q_ENUM_NS(TLabelPosition)
}  // namespace labelled

// Where a label of that size goes. It may lie outside the parent.
QRect LabelBounds(const QRect& control, QSize label, TLabelPosition position, int spacing);
// Gives a label or button the parent, the visibility and the enabled state of the control it accompanies.
void Accompany(TControl* companion, const TControl& control);

// The label is a sibling on screen, but belongs to the control. When it is freed, the control goes on
// without.
template <class Base>
class Labelled : public Base {
public:
    explicit Labelled(TComponent* owner)
        : Base(owner), label_(this->template AddComponent<TLabel>("EditLabel")) {
        label_->SetFocusControl(this);
        label_->OnResize = [this](QObject*) { ArrangeCompanions(); };
    }

    TLabel* EditLabel() const { return label_; }
    QString Caption() const override { return label_ ? label_->Caption() : QString(); }
    void SetCaption(const QString& caption) override {
        if (label_)
            label_->SetCaption(caption);
        ArrangeCompanions();
    }

    TLabelPosition LabelPosition() const { return position_; }
    void SetLabelPosition(TLabelPosition position) {
        position_ = position;
        ArrangeCompanions();
    }
    // A negative spacing is ignored.
    int LabelSpacing() const { return spacing_; }
    void SetLabelSpacing(int spacing) {
        if (spacing >= 0)
            spacing_ = spacing;
        ArrangeCompanions();
    }

protected:
    // Descendants with a further companion extend both.
    virtual void ArrangeCompanions() {
        if (label_)
            label_->SetBounds(LabelBounds(this->Bounds(), label_->Bounds().size(), position_, spacing_));
    }
    virtual void UpdateCompanions() { Accompany(label_, *this); }

    void BoundsChanged() override {
        Base::BoundsChanged();
        ArrangeCompanions();
    }
    void ParentChanged() override {
        Base::ParentChanged();
        UpdateCompanions();
    }
    void EnabledChanged() override {
        Base::EnabledChanged();
        UpdateCompanions();
    }
    void VisibleChanged() override {
        Base::VisibleChanged();
        UpdateCompanions();
    }

private:
    QPointer<TLabel> label_;
    TLabelPosition position_ = lpLeft;
    int spacing_ = 4;
};

}  // namespace tessor
