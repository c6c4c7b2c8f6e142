#include "platform/ui/Edits.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOption>
#include <algorithm>
#include <type_traits>

#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/core/Wording.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"

namespace tessor {
namespace {

constexpr int kButtonWidth = 17;
// The narrowest button that still holds its arrow or its dots.
constexpr int kNarrowestButton = 10;
// The blank that the line keeps on either side of its text, inside the frame and the margins.
constexpr int kLineMargin = 2;

// Whether the cut before `position` would part the two halves of a character.
bool SplitsCharacter(const QString& text, int position) {
    return position > 0 && position < text.size() && text[position].isLowSurrogate();
}

// Text entered whole loses its final line end, and the control characters that no key types. In one line
// the other tabs and line breaks become the blanks that the line shows for them.
QString Shaped(QString text, bool oneLine) {
    for (const QStringView end : {u"\r\n", u"\n", u"\r"}) {
        if (text.endsWith(end)) {
            text.chop(end.size());
            break;
        }
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QString shaped;
    for (const QChar character : text) {
        if (character == u'\t' || character == u'\n')
            shaped += oneLine ? u' ' : character;
        else if (character.category() != QChar::Other_Control)
            shaped += character;
    }
    return shaped;
}

QString ClipboardText(QClipboard::Mode mode = QClipboard::Clipboard) {
    return QApplication::clipboard()->text(mode);
}

// Text that arrives whole passes the key filters of the control with the focus (TForm::FilterEntry), so a
// drop goes only into that control, or into the editor within it.
bool HasEntryFocus(const TControl* control) {
    const TForm* form = control ? control->ParentForm() : nullptr;
    return form && form->ActiveControl() && form->ActiveControl()->ContainsControl(control);
}

// The text that a drag brings, when it brings any to an edit that takes it.
bool AcceptText(QDropEvent* event, const TControl* edit, bool readOnly) {
    if (readOnly || !HasEntryFocus(edit) || !event->mimeData()->hasText())
        return false;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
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

// The line and the memo take an input method's commit alike: the preedit stays the widget's to show, and what
// is committed is entered, over the characters that the commit replaces.
template <class Editor>
class CommitTaker : public Editor {
public:
    using Editor::Editor;

protected:
    // Through the key filters, as pasted text is.
    virtual void Enter(const QString& text) = 0;

private:
    void inputMethodEvent(QInputMethodEvent* event) override {
        if (event->commitString().isEmpty()) {
            Editor::inputMethodEvent(event);
            return;
        }
        QInputMethodEvent preedit(event->preeditString(), event->attributes());
        Editor::inputMethodEvent(&preedit);
        if (event->replacementLength() > 0)
            SelectFromCaret(event->replacementStart(), event->replacementLength());
        Enter(event->commitString());
    }

    void SelectFromCaret(int from, int length) {
        if constexpr (std::is_base_of_v<QLineEdit, Editor>) {
            this->setSelection(this->cursorPosition() + from, length);
        } else {
            QTextCursor cursor = this->textCursor();
            const int start = cursor.position() + from;
            cursor.setPosition(start);
            cursor.setPosition(start + length, QTextCursor::KeepAnchor);
            this->setTextCursor(cursor);
        }
    }
};

class TEdit::LineWidget : public CommitTaker<QLineEdit> {
public:
    LineWidget(TEdit& edit, QWidget* parent) : CommitTaker(parent), edit_(&edit) {}

    // A text wider than its room is selected with the caret at its start, so that the line shows how the
    // text begins rather than how it ends.
    void SelectWhole() {
        const int length = static_cast<int>(text().size());
        if (Overflows())
            setSelection(length, -length);
        else
            selectAll();
    }

private:
    void paintEvent(QPaintEvent* event) override {
        if (!edit_)
            return;
        const QString cut = CutNumber();
        if (edit_->typing_ && cut.isEmpty())
            QLineEdit::paintEvent(event);
        QPainter painter(this);
        if (!edit_->typing_ || !cut.isEmpty()) {
            QStyleOptionFrame option;
            initStyleOption(&option);
            style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
            GuardPaint([&] { edit_->typing_ ? PaintCutNumber(painter, cut) : PaintFace(painter); });
        }
        edit_->PaintButton(painter);
    }

    // What an edit without the focus shows of a number that does not fit it; empty for anything else.
    QString CutNumber() const {
        if (!edit_->typing_ || edit_->Focused() || edit_->Holding() != Content::Number)
            return {};
        const QString shown = NumberInRoom(*edit_->Font(), text(), Room().width() - 2 * kLineMargin - 1);
        return shown == text() ? QString() : shown;
    }

    void PaintCutNumber(QPainter& painter, const QString& cut) const {
        TCanvas canvas(painter);
        canvas.Font.Assign(*edit_->Font());
        canvas.Font.SetColor(edit_->TextColor());
        canvas.DrawText(Room().adjusted(kLineMargin, 0, -kLineMargin, 0), cut,
                        ToQt(edit_->alignment_) | Qt::AlignVCenter | Qt::TextSingleLine);
    }

    QRect Room() const {
        QStyleOptionFrame option;
        initStyleOption(&option);
        return style()
            ->subElementRect(QStyle::SE_LineEditContents, &option, this)
            .marginsRemoved(textMargins());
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

    // Every way in for text that arrives whole leads to EnterText.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Paste))
            Enter(ClipboardText());
        else
            QLineEdit::keyPressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
            setCursorPosition(cursorPositionAt(event->position().toPoint()));
            Enter(ClipboardText(QClipboard::Selection));
        } else {
            QLineEdit::mouseReleaseEvent(event);
        }
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu* menu = createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The menu's Paste is the one action that calls paste().
        for (QAction* action : menu->actions()) {
            if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
                connect(action, &QAction::triggered, this, [this] { Enter(ClipboardText()); });
        }
        menu->popup(event->globalPos());
    }

    void dragEnterEvent(QDragEnterEvent* event) override { AcceptText(event, edit_, isReadOnly()); }

    void dragMoveEvent(QDragMoveEvent* event) override {
        if (AcceptText(event, edit_, isReadOnly()))
            setCursorPosition(cursorPositionAt(event->position().toPoint()));
    }

    void dropEvent(QDropEvent* event) override {
        if (!AcceptText(event, edit_, isReadOnly()))
            return;
        deselect();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        Enter(event->mimeData()->text());
    }

    void Enter(const QString& text) override {
        if (edit_ && !isReadOnly())
            Guard([&] { edit_->EnterText(text); });
    }

    bool Overflows() const {
        return fontMetrics().horizontalAdvance(text()) >= Room().width() - 2 * kLineMargin;
    }

    QPointer<TEdit> edit_;
};

TEdit::TEdit(TComponent* owner) : TCustomEdit(owner) {
    SetSize(121, 21);
}

QWidget* TEdit::CreateWidget(QWidget* parent) {
    auto* line = new LineWidget(*this, parent);
    line->setText(shown_);
    line->setCursorPosition(0);
    connect(line, &QLineEdit::textEdited, this, [this] { Guard([this] { TextEdited(); }); });
    return line;
}

TEdit::LineWidget* TEdit::Line() {
    return static_cast<LineWidget*>(Widget());
}

void TEdit::UpdateLook() {
    TCustomEdit::UpdateLook();
    auto* line = ExistingWidget<QLineEdit>();
    if (!line)
        return;
    line->setReadOnly(ReadOnly() || !typing_);
    line->setAlignment(ToQt(alignment_) | Qt::AlignVCenter);
    line->setFrame(borderStyle_ != bsNone);
    line->setContextMenuPolicy(typing_ ? Qt::DefaultContextMenu : Qt::NoContextMenu);
    KeepTextFromButton();
}

// The button's width follows the edit's.
void TEdit::Resize() {
    KeepTextFromButton();
    TCustomEdit::Resize();
}

void TEdit::KeepTextFromButton() {
    if (auto* line = ExistingWidget<QLineEdit>())
        line->setTextMargins(0, 0, ButtonRect().width(), 0);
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

// Every change that the widget makes arrives here, typed or erased, and is taken back or reshaped after the
// fact. Text that arrives whole comes by EnterText instead.
void TEdit::TextEdited() {
    const Entry raw{Line()->text(), Line()->cursorPosition()};
    TakeChange(Constrain(shown_, raw), raw.Caret - static_cast<int>(raw.Text.size() - shown_.size()));
}

void TEdit::TakeChange(const Entry& entry, int caretBack) {
    const QPointer self(this);
    if (entry.Text == shown_) {
        ShowEntry(entry);
        return;
    }
    bool allowed = false;
    {
        const ScopeExit takeBack([&] {
            if (self && !allowed)
                ShowEntry({shown_, caretBack});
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

// Each character is typed as a key would type it: the key filters see the edit as the characters before it
// have left it, and the edit's own rules (its size, its mask) take or refuse it.
void TEdit::EnterText(const QString& text) {
    TForm* form = ParentForm();
    const Content content = Holding();
    QString entered = Shaped(text, true);
    if (content != Content::Text)
        entered = Trim(entered);
    if (content == Content::Number)
        entered = WithoutThousands(entered);
    if (!form || !HasWidget() || ReadOnly() || !typing_ || entered.isEmpty())
        return;
    const QString before = shown_;
    const int start = SelStart();
    const int length = SelLength();
    Entry typed{before, start};
    int replaced = length;
    // From the first character that finds no room on, the rest only pass the key filters: a text that its
    // length alone stops keeps what fits, as typing keeps it, and one that a filter refuses enters not at
    // all.
    bool cut = false;
    const auto type = [&](const QString& character) {
        if (cut)
            return true;
        const std::optional<Entry> next = TypeOver(typed, replaced, character);
        if (!next) {
            cut = LacksRoom(typed, replaced, character);
            return cut;
        }
        typed = *next;
        replaced = 0;
        shown_ = typed.Text;
        ShowEntry(typed);
        return true;
    };

    const QPointer self(this);
    const OneBeep beep;
    bool whole = false;
    {
        const ScopeExit restore([&] {
            if (!self)
                return;
            shown_ = before;
            if (!whole) {
                ShowEntry({before, start});
                Select(start, length);
            }
        });
        whole = form->FilterEntry(entered, type);
    }
    if (!whole || cut)
        Beep();
    if (self && whole)
        TakeChange(typed, start);
}

bool TEdit::Fits(const QString& text) const {
    return MaxLength <= 0 || CharacterCount(text) <= MaxLength;
}

bool TEdit::LacksRoom(const Entry& entry, int replaced, const QString& character) const {
    return !Fits(QString(entry.Text).replace(entry.Caret, replaced, character));
}

TEdit::Entry TEdit::Constrain(const QString& before, Entry entry) const {
    // Both halves of a character outside the basic plane go together.
    const auto takeBack = [&entry] {
        const int length = SplitsCharacter(entry.Text, entry.Caret - 1) ? 2 : 1;
        entry.Caret -= length;
        entry.Text.remove(entry.Caret, length);
    };
    // What was added ends at the caret. A text that is too long already may still be shortened.
    const int kept = static_cast<int>(std::ranges::mismatch(before, entry.Text).in1 - before.begin());
    while (entry.Caret > kept && !Fits(entry.Text))
        takeBack();
    // The added characters may repeat those behind them, and so hide among the kept ones.
    while (entry.Caret > 0 && entry.Text.size() > before.size() && !Fits(entry.Text))
        takeBack();
    return entry;
}

std::optional<TEdit::Entry> TEdit::TypeOver(const Entry& entry, int replaced,
                                            const QString& character) const {
    const int at = entry.Caret;
    const int after = at + static_cast<int>(character.size());
    const Entry typed = Constrain(entry.Text, {QString(entry.Text).replace(at, replaced, character), after});
    return typed.Caret == after ? std::optional(typed) : std::nullopt;
}

void TEdit::SelectAll() {
    Line()->SelectWhole();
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

// A narrow edit gives its button no more than a third of its width, so that its text keeps room to be read.
QRect TEdit::ButtonRect() const {
    if (button_ == Button::None)
        return {};
    const int width = std::clamp(Width() / 3, kNarrowestButton, kButtonWidth);
    return {Width() - width - 1, 1, width, Height() - 2};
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

std::optional<TEdit::Entry> TMaskEdit::TypeOver(const Entry& entry, int replaced,
                                                const QString& character) const {
    if (!IsMasked())
        return TEdit::TypeOver(entry, replaced, character);
    Entry typed = entry;
    mask_.Erase(typed.Text, entry.Caret, entry.Caret + replaced);
    for (const QChar half : character) {
        typed.Caret = mask_.Type(typed.Text, typed.Caret, half);
        if (typed.Caret < 0)
            return std::nullopt;
    }
    return typed;
}

// A mask refuses a character for its place, whatever the room.
bool TMaskEdit::LacksRoom(const Entry& entry, int replaced, const QString& character) const {
    return !IsMasked() && TEdit::LacksRoom(entry, replaced, character);
}

void TMaskEdit::ValidateEdit() {
    const int invalid = IsMasked() && Modified() ? mask_.FirstInvalid(ShownText()) : -1;
    if (invalid < 0)
        return;
    Select(invalid);
    throw EDBEditError(Say("输入的值无效", "Invalid input value"));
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

// Pasted, dropped and committed text passes the key filters whole, or not at all.
class TMemo::MemoWidget : public CommitTaker<QPlainTextEdit> {
public:
    MemoWidget(TMemo& memo, const QString& text, QWidget* parent) : CommitTaker(text, parent), memo_(&memo) {}

private:
    void insertFromMimeData(const QMimeData* source) override {
        if (source->hasText())
            Enter(source->text());
    }

    // A drag passes over a memo that has not the focus.
    bool PassesOver(QEvent* event) const {
        const bool over = !HasEntryFocus(memo_);
        if (over)
            event->ignore();
        return over;
    }

    void dragEnterEvent(QDragEnterEvent* event) override {
        if (!PassesOver(event))
            QPlainTextEdit::dragEnterEvent(event);
    }

    void dragMoveEvent(QDragMoveEvent* event) override {
        if (!PassesOver(event))
            QPlainTextEdit::dragMoveEvent(event);
    }

    void dropEvent(QDropEvent* event) override {
        if (!PassesOver(event))
            QPlainTextEdit::dropEvent(event);
    }

    // The style's focus frame is mostly hidden under the text, so it is drawn along the text's edge too.
    void paintEvent(QPaintEvent* event) override {
        QPlainTextEdit::paintEvent(event);
        if (hasFocus() && isEnabled()) {
            QPainter painter(viewport());
            DrawFocusFrame(painter, viewport()->rect());
        }
    }

    void Enter(const QString& text) override {
        if (memo_ && !isReadOnly())
            Guard([&] { memo_->EnterText(*this, text); });
    }

    QPointer<TMemo> memo_;
};

void TMemo::EnterText(QPlainTextEdit& editor, const QString& text) {
    TForm* form = ParentForm();
    QString accepted;
    const auto take = [&](const QString& character) {
        accepted += character;
        return true;
    };
    if (form && form->FilterEntry(Shaped(text, false), take))
        editor.insertPlainText(accepted);
}

QWidget* TMemo::CreateWidget(QWidget* parent) {
    auto* editor = new MemoWidget(*this, text_, parent);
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
