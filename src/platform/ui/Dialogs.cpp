/*
 * Builds modal message boxes from two tables, one of buttons and one of box types. The constructor
 * creates the buttons; DoShow later measures the text and captions, sizes the box and sets the
 * rectangle that Paint draws into. Measuring and painting share TextFlags, the font and the
 * line-feed conversion, and must go on doing so, or the text would wrap differently from the space
 * kept for it.
 */
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/ui/Application.h"
#include "platform/ui/Desktop.h"

namespace tessor {
namespace {

// kButtons is indexed by TMsgDlgBtn, so its rows must stay in the order of that enumeration. Name
// is the key for finding a button and is the same in either language.
struct ButtonKind {
    const char* Name;
    const char* Chinese;
    const char* English;
    TModalResult Result;
};

// Each button has an accelerator of its own, so that any box answers each of its letters.
constexpr ButtonKind kButtons[] = {
    {"Yes", "是(&Y)", "&Yes", mrYes},
    {"No", "否(&N)", "&No", mrNo},
    {"OK", "确定", "OK", mrOk},
    {"Cancel", "取消", "Cancel", mrCancel},
    {"Abort", "中止(&A)", "&Abort", mrAbort},
    {"Retry", "重试(&R)", "&Retry", mrRetry},
    {"Ignore", "忽略(&I)", "&Ignore", mrIgnore},
    {"All", "全部(&L)", "A&ll", mrAll},
    {"NoToAll", "全否(&O)", "N&o to All", mrNoToAll},
    {"YesToAll", "全是(&E)", "Y&es to All", mrYesToAll},
    {"Help", "帮助(&H)", "&Help", mrNone},
};

struct DialogKind {
    const char* Chinese;
    const char* English;
    const char* Sign;
    TColor Color;
};

// Indexed by TMsgDlgType. mtCustom, the last value, has no row, so it must be ruled out before a
// lookup.
constexpr DialogKind kDialogs[] = {
    {"警告", "Warning", "!", RGB(226, 146, 16)},
    {"错误", "Error", "×", RGB(208, 56, 48)},
    {"信息", "Information", "i", clHighlight},
    {"确认", "Confirm", "?", clHighlight},
};

constexpr int kMargin = 16;
constexpr int kIconSize = 32;
constexpr int kButtonGap = 8;
constexpr QSize kButtonSize(78, 25);
constexpr int kWidestText = 520;

// Wraps between words, unless the text has a word too long for that, such as a path.
int TextFlags(const TFont& font, const QString& text) {
    // Word wrapping cannot narrow a single long word: a path 700 pixels wide gives a rectangle of
    // 700, over the limit of 520, and the text then breaks anywhere.
    constexpr int kByWord = Qt::TextWordWrap | Qt::TextExpandTabs;
    const QRect needed = QFontMetrics(font.ToQFont()).boundingRect({0, 0, kWidestText, 0}, kByWord, text);
    return needed.width() <= kWidestText ? kByWord : Qt::TextWrapAnywhere | Qt::TextExpandTabs;
}

// The first of the wanted buttons that the box has.
TButton* FirstButton(const TComponent& box, std::initializer_list<TMsgDlgBtn> wanted) {
    for (const TMsgDlgBtn kind : wanted) {
        if (auto* button = box.Find<TButton>(DialogButtonName(kind)))
            return button;
    }
    return nullptr;
}

}  // namespace

QString DialogButtonName(TMsgDlgBtn button) {
    return kButtons[button].Name;
}

TMessageForm::TMessageForm(TComponent* owner, const QString& text, TMsgDlgType type, TMsgDlgButtons buttons)
    : TForm(owner), type_(type), text_(text) {
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    KeyPreview = true;
    SetCaption(type == mtCustom ? Application().Title : Say(kDialogs[type].Chinese, kDialogs[type].English));
    Font()->Assign(Screen().IconFont);

    std::ranges::sort(buttons);
    for (const TMsgDlgBtn kind : buttons) {
        auto* button = Add<TButton>(kButtons[kind].Name);
        button->SetCaption(Say(kButtons[kind].Chinese, kButtons[kind].English));
        button->ModalResult = kButtons[kind].Result;
    }
    // The earlier kind in the list wins. Yes, No and Cancel make Yes the default and Cancel the
    // cancel button; Abort, Retry and Ignore make Retry the default and leave no cancel button; a
    // lone OK is both.
    if (TButton* button = FirstButton(*this, {mbOK, mbYes, mbRetry})) {
        button->SetDefault(true);
        button->SetTabOrder(0);
    }
    if (TButton* button = FirstButton(*this, {mbCancel, mbNo, mbOK}))
        button->Cancel = true;
}

void TMessageForm::DoShow() {
    const QString shown = WithLineFeeds(text_);
    const QFontMetrics metrics(Font()->ToQFont());
    QSize text = metrics.boundingRect({0, 0, kWidestText, 0}, TextFlags(*Font(), shown), shown).size();
    // On a screen 900 high the text gets at most 600, which leaves room for the buttons below.
    text.setHeight(std::min(text.height(), Screen().Height() * 2 / 3));
    const int icon = type_ == mtCustom ? 0 : kIconSize;
    const int bodyHeight = std::max(text.height(), icon);
    const int textLeft = kMargin + (icon > 0 ? icon + kMargin : 0);
    // Keeps the full wrapping width, not the measured one, so that Paint breaks lines where the
    // measurement did. A text 16 high beside the icon starts at 16 + (32 - 16) / 2 = 24.
    textRect_ = {textLeft, kMargin + (bodyHeight - text.height()) / 2, kWidestText, text.height()};

    const std::vector<TButton*> all = Buttons();
    int buttonWidth = kButtonSize.width();
    for (const TButton* button : all)
        buttonWidth =
            std::max(buttonWidth, Font()->TextWidth(StripHotkey(button->Caption())) + 2 * kButtonGap);
    // No gap follows the last button: two of width 78 take 2 * 86 - 8 = 164.
    const int rowWidth = static_cast<int>(all.size()) * (buttonWidth + kButtonGap) - kButtonGap;
    constexpr int kNarrowest = 240;
    const int rowTop = bodyHeight + 2 * kMargin;
    const int title = std::min(TitleBarWidth(Caption()), Screen().Width() - 2 * kMargin);
    SetClientSize(std::max({kNarrowest, textLeft + text.width() + kMargin, rowWidth + 2 * kMargin, title}),
                  rowTop + kButtonSize.height() + kMargin - 4);
    // Must follow SetClientSize, since the row is centred in the new width.
    int left = (ClientWidth() - rowWidth) / 2;
    for (TButton* button : all) {
        button->SetBounds({left, rowTop, buttonWidth, kButtonSize.height()});
        left += buttonWidth + kButtonGap;
    }
    TForm::DoShow();
}

void TMessageForm::Paint(TCanvas& canvas) {
    TForm::Paint(canvas);
    const QString shown = WithLineFeeds(text_);
    canvas.DrawText(textRect_, shown, TextFlags(*Font(), shown));
    if (type_ == mtCustom)
        return;
    const QRect icon(kMargin, kMargin, kIconSize, kIconSize);
    QPainter& painter = canvas.Painter();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(kDialogs[type_].Color));
    painter.drawEllipse(icon);
    // The message is already drawn, so the canvas font can now change for the sign.
    canvas.Font.SetHeight(-kIconSize * 2 / 3);
    canvas.Font.SetStyle(fsBold);
    canvas.Font.SetColor(clWhite);
    canvas.DrawText(icon, kDialogs[type_].Sign, Qt::AlignCenter);
}

void TMessageForm::KeyDown(int& key, TShiftState shift) {
    // The modifiers must be Ctrl alone, so Ctrl+Shift+C does not copy. The key still goes on to
    // TForm.
    if (key == Qt::Key_C && shift == Qt::ControlModifier)
        QApplication::clipboard()->setText(WithLineFeeds(text_).trimmed());
    TForm::KeyDown(key, shift);
}

TModalResult MessageDlg(const QString& text, TMsgDlgType type, const TMsgDlgButtons& buttons,
                        const QString& caption) {
    const Scoped<TMessageForm> box(nullptr, text, type, buttons);
    // Must precede ShowModal, because DoShow widens the box to suit the caption.
    if (!caption.isEmpty())
        box->SetCaption(caption);
    return box->ShowModal();
}

void ShowMessage(const QString& text) {
    MessageDlg(text, mtCustom, {mbOK});
}

}  // namespace tessor
