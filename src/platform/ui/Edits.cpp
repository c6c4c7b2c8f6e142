#include "platform/ui/Edits.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOption>
#include <algorithm>

#include "platform/core/Scope.h"
#include "platform/ui/Application.h"

namespace tessor {
namespace {

constexpr int kButtonWidth = 17;

// Whether the cut before `position` would part the two halves of a character.
bool SplitsCharacter(const QString& text, int position) {
    return position > 0 && position < text.size() && text[position].isLowSurrogate();
}

}  // namespace

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
    SetColor(clWindow);
    SetTabStop(true);
    FocusOnClick = true;
}

void TCustomEdit::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    UpdateLook();
}

void TCustomEdit::Change() {
    if (!IsLoading())
        OnChange(this);
}

class TEdit::LineWidget : public QLineEdit {
public:
    LineWidget(TEdit& edit, QWidget* parent) : QLineEdit(parent), edit_(&edit) {}

private:
    void paintEvent(QPaintEvent* event) override {
        if (!edit_)
            return;
        if (edit_->typing_)
            QLineEdit::paintEvent(event);
        QPainter painter(this);
        if (!edit_->typing_) {
            QStyleOptionFrame option;
            initStyleOption(&option);
            style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
            GuardPaint([&] { PaintFace(painter); });
        }
        edit_->PaintButton(painter);
    }

    void PaintFace(QPainter& painter) {
        const int button = edit_->ButtonRect().width();
        const QRect face = rect().adjusted(2, 2, -2 - button, -2);
        painter.save();
        const ScopeExit restore([&] { painter.restore(); });
        painter.setClipRect(face);
        TCanvas canvas(painter);
        canvas.Font.Assign(*edit_->Font());
        canvas.Font.SetColor(edit_->Focused() ? clHighlightText : edit_->TextColor());
        canvas.Brush.Color = edit_->Focused() ? clHighlight : edit_->Color();
        canvas.FillRect(face);
        edit_->PaintFace(canvas, face);
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (edit_ && edit_->Cursor() == crDefault) {
            const bool overText =
                edit_->typing_ && !edit_->ButtonRect().contains(event->position().toPoint());
            setCursor(overText ? Qt::IBeamCursor : Qt::ArrowCursor);
        }
        QLineEdit::mouseMoveEvent(event);
    }

    QPointer<TEdit> edit_;
};

TEdit::TEdit(TComponent* owner) : TCustomEdit(owner) {
    SetSize(121, 21);
}

QWidget* TEdit::CreateWidget(QWidget* parent) {
    auto* line = new LineWidget(*this, parent);
    line->setAcceptDrops(false);
    line->setText(shown_);
    line->setCursorPosition(0);
    connect(line, &QLineEdit::textEdited, this, [this] { Guard([this] { TextEdited(); }); });
    return line;
}

QLineEdit* TEdit::Line() {
    return static_cast<QLineEdit*>(Widget());
}

void TEdit::UpdateLook() {
    TCustomEdit::UpdateLook();
    auto* line = ExistingWidget<QLineEdit>();
    if (!line)
        return;
    line->setReadOnly(ReadOnly() || !typing_);
    line->setAlignment(ToQt(alignment_) | Qt::AlignVCenter);
    line->setFrame(borderStyle_ != bsNone);
    line->setTextMargins(0, 0, ButtonRect().width(), 0);
    line->setContextMenuPolicy(typing_ ? Qt::DefaultContextMenu : Qt::NoContextMenu);
}

void TEdit::SetShownText(const QString& text) {
    modified_ = false;
    if (text == shown_)
        return;
    shown_ = text;
    ShowEntry({text, Focused() ? static_cast<int>(text.size()) : 0});
    Change();
}

void TEdit::ShowEntry(const Entry& entry) {
    auto* line = ExistingWidget<QLineEdit>();
    if (!line)
        return;
    if (line->text() != entry.Text)
        line->setText(entry.Text);
    if (line->cursorPosition() != entry.Caret)
        line->setCursorPosition(entry.Caret);
}

// Every change by the user arrives here, whether typed, pasted or committed by an input method, and is taken
// back or reshaped after the fact.
void TEdit::TextEdited() {
    const QPointer self(this);
    const Entry raw{Line()->text(), Line()->cursorPosition()};
    const Entry entry = Constrain(shown_, raw);
    if (entry.Text == shown_) {
        ShowEntry(entry);
        return;
    }
    bool allowed = false;
    {
        const ScopeExit takeBack([&] {
            if (self && !allowed)
                ShowEntry({shown_, raw.Caret - static_cast<int>(raw.Text.size() - shown_.size())});
        });
        allowed = BeginEdit();
    }
    if (!self || !allowed)
        return;
    shown_ = entry.Text;
    modified_ = true;
    ShowEntry(entry);
    Change();
}

TEdit::Entry TEdit::Constrain(const QString& before, Entry entry) const {
    // What was added ends at the caret. A text that is too long already may still be shortened.
    const int kept = static_cast<int>(std::ranges::mismatch(before, entry.Text).in1 - before.begin());
    while (entry.Caret > kept && !Fits(entry.Text)) {
        const int length = SplitsCharacter(entry.Text, entry.Caret - 1) ? 2 : 1;
        entry.Caret -= length;
        entry.Text.remove(entry.Caret, length);
    }
    // The added characters may repeat those behind them, and so hide among the kept ones.
    while (entry.Caret > 0 && entry.Text.size() > before.size() && !Fits(entry.Text))
        entry.Text.remove(--entry.Caret, 1);
    return entry;
}

void TEdit::SelectAll() {
    Line()->selectAll();
}

int TEdit::SelStart() const {
    const auto* line = ExistingWidget<QLineEdit>();
    return !line ? 0 : line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
}

int TEdit::SelLength() const {
    const auto* line = ExistingWidget<QLineEdit>();
    return line ? line->selectionLength() : 0;
}

void TEdit::Select(int start, int length) {
    start = std::clamp(start, 0, static_cast<int>(shown_.size()));
    Line()->setCursorPosition(start);
    if (length > 0)
        Line()->setSelection(start, length);
}

void TEdit::SetAlignment(TAlignment alignment) {
    if (std::exchange(alignment_, alignment) != alignment)
        UpdateLook();
}

void TEdit::SetBorderStyle(TBorderStyle style) {
    borderStyle_ = style;
    UpdateLook();
}

void TEdit::SetButton(Button button, bool typing) {
    button_ = button;
    typing_ = typing;
    UpdateLook();
}

QRect TEdit::ButtonRect() const {
    return button_ == Button::None ? QRect()
                                   : QRect(Width() - kButtonWidth - 1, 1, kButtonWidth, Height() - 2);
}

void TEdit::PaintButton(QPainter& painter) {
    if (button_ == Button::None)
        return;
    const QPointF centre = QRectF(ButtonRect()).center();
    const QColor color = ToQColor(AcceptsInput() ? clWindowFrame : clActiveBorder);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    if (button_ == Button::DropDown) {
        painter.drawPolygon(
            QPolygonF({centre + QPointF(-4, -2), centre + QPointF(4, -2), centre + QPointF(0, 3)}));
    } else {
        for (const int offset : {-4, 0, 4})
            painter.drawEllipse(centre + QPointF(offset, 2), 1.2, 1.2);
    }
}

void TEdit::PaintFace(TCanvas& canvas, const QRect& rect) {
    canvas.DrawText(rect.adjusted(2, 0, 0, 0), shown_, Qt::AlignVCenter | Qt::TextSingleLine);
}

void TEdit::DoEnter() {
    if (AutoSelect)
        SelectAll();
    TCustomEdit::DoEnter();
}

void TEdit::DoExit() {
    const QPointer self(this);
    TCustomEdit::DoExit();
    if (self && HasWidget())
        Select(0);
}

void TEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    const QPointer self(this);
    TCustomEdit::MouseDown(button, shift, x, y);
    if (self && button == Qt::LeftButton && (!typing_ || ButtonRect().contains(x, y)))
        ButtonClick();
}

void TMaskEdit::UseMask(const QString& mask) {
    if (mask == maskText_)
        return;
    maskText_ = mask;
    mask_ = MaskPattern(mask);
}

void TMaskEdit::SetEditMask(const QString& mask) {
    if (mask == maskText_)
        return;
    const QString text = IsMasked() && mask_.IsBlank(ShownText()) ? QString() : Text();
    UseMask(mask);
    SetText(text);
}

TEdit::Entry TMaskEdit::Constrain(const QString& before, Entry entry) const {
    if (!IsMasked())
        return TEdit::Constrain(before, entry);
    // The widget has replaced the places from `from` to `to` with the text that now ends at the caret.
    const int to = std::max(0, static_cast<int>(before.size() - entry.Text.size()) + entry.Caret);
    const int common = static_cast<int>(std::ranges::mismatch(before, entry.Text).in1 - before.begin());
    const int from = std::min({common, to, entry.Caret});

    Entry masked{before, from};
    mask_.Erase(masked.Text, from, to);
    bool taken = from == entry.Caret;
    for (const QChar character : QStringView(entry.Text).sliced(from, entry.Caret - from)) {
        if (const int caret = mask_.Type(masked.Text, masked.Caret, character); caret >= 0) {
            masked.Caret = caret;
            taken = true;
        }
    }
    return taken ? masked : Entry{before, from};
}

void TMaskEdit::ValidateEdit() {
    const int invalid = IsMasked() && Modified() ? mask_.FirstInvalid(ShownText()) : -1;
    if (invalid < 0)
        return;
    Select(invalid);
    throw EDBEditError("Invalid input value");
}

void TMaskEdit::DoExit() {
    ValidateEdit();
    TEdit::DoExit();
}

TMemo::TMemo(TComponent* owner) : TCustomEdit(owner) {
    SetSize(185, 89);
    lines_.OnChange = [this](QObject*) {
        if (!syncing_)
            TakeText(lines_.Lines().join(u'\n'));
    };
}

void TMemo::SetText(const QString& text) {
    {
        const ScopedValue syncing(syncing_, true);
        lines_.SetText(text);
    }
    TakeText(WithLineFeeds(text));
}

// The text has LF between its lines, as the widget's has.
void TMemo::TakeText(const QString& text) {
    if (auto* editor = ExistingWidget<QPlainTextEdit>(); editor && editor->toPlainText() != text) {
        const ScopedValue syncing(syncing_, true);
        editor->setPlainText(text);
        editor->moveCursor(QTextCursor::End);
    }
    const QString joined = QString(text).replace("\n", "\r\n");
    if (std::exchange(text_, joined) != joined)
        Change();
}

void TMemo::SelectAll() {
    static_cast<QPlainTextEdit*>(Widget())->selectAll();
}

void TMemo::SetScrollBars(TScrollStyle bars) {
    scrollBars_ = bars;
    UpdateLook();
}

bool TMemo::WantsKey(int key, TShiftState) const {
    return key == Qt::Key_Return && WantReturns;
}

QWidget* TMemo::CreateWidget(QWidget* parent) {
    auto* editor = new QPlainTextEdit(text_, parent);
    editor->setAcceptDrops(false);
    editor->document()->setDocumentMargin(2);
    connect(editor, &QPlainTextEdit::textChanged, this, [this, editor] {
        if (!syncing_)
            Guard([&] { SetText(editor->toPlainText()); });
    });
    return editor;
}

void TMemo::UpdateLook() {
    TCustomEdit::UpdateLook();
    auto* editor = ExistingWidget<QPlainTextEdit>();
    if (!editor)
        return;
    const bool across = scrollBars_ == ssHorizontal || scrollBars_ == ssBoth;
    const bool down = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
    editor->setReadOnly(ReadOnly());
    editor->setLineWrapMode(across ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    editor->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    editor->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
}

}  // namespace tessor
