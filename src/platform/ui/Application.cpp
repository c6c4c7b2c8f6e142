/*
 * Creates the one application object and the one screen object on first use, and frees them in a
 * routine that Qt runs when the QApplication ends. Application() makes both together, so Screen()
 * calls it before it hands out its own pointer. The application's constructor installs the style,
 * the palette and the wait sign that the helpers at the top define. Errors are shown at once by
 * HandleException, or through PostException on a later turn of the event loop. Hints find their
 * control through the screen, which tries the active form before the others.
 */
#include "platform/ui/Application.h"

#include <QApplication>
#include <QImageReader>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <ranges>
#include <utility>

#include "platform/core/Waiting.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

namespace tessor {
namespace {

TApplication* application = nullptr;
TScreen* screen = nullptr;

class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        // The pointer is still null while the TApplication constructor installs this style, and
        // null again after ShutDown; the base style's delay applies then.
        if (hint == SH_ToolTip_WakeUpDelay && application)
            return application->HintPause;
        if (hint == SH_EtchDisabledText)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, result);
    }

    // The control with the focus is framed in the highlight colour, whatever its own colour, and its caret is
    // easy to find.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // The base paints first, so that the focus frame lies on top of the ordinary one.
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if ((element == PE_FrameLineEdit || element == PE_Frame) && option->state.testFlag(State_HasFocus) &&
            option->state.testFlag(State_Enabled))
            DrawFocusFrame(*painter, option->rect);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        constexpr int kCaretWidth = 2;
        return metric == PM_TextCursorWidth ? kCaretWidth : QProxyStyle::pixelMetric(metric, option, widget);
    }

    // Every menu bar asks for the picture of its extension button, which shows only when the menu is wider
    // than its window. The common style would try every image format's plugin on the pictures, which are PNG.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        const bool mirrored =
            option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
        QIcon arrows;
        for (const int width : {8, 16, 32}) {
            QImageReader picture(QString(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1%2.png")
                                     .arg(mirrored ? "rtl-" : "")
                                     .arg(width),
                                 "png");
            picture.setAutoDetectImageFormat(false);
            arrows.addPixmap(QPixmap::fromImage(picture.read()));
        }
        // Pictures that cannot be read add nothing to the icon, so it stays null and the base
        // style supplies its own.
        return arrows.isNull() ? QProxyStyle::standardIcon(icon, option, widget) : arrows;
    }

    // Only the height of a menu bar item is replaced; its width still follows its text.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        return type == CT_MenuBarItem ? QSize(size.width(), TForm::kMenuBarHeight) : size;
    }
};

// The forms' own colours are chosen for a light desktop, whatever theme the real one has.
QPalette LightPalette() {
    constexpr std::pair<QPalette::ColorRole, TColor> kRoles[] = {
        {QPalette::Base, clWindow},           {QPalette::Text, clWindowText},
        {QPalette::WindowText, clWindowText}, {QPalette::ButtonText, clBtnText},
        {QPalette::Highlight, clHighlight},   {QPalette::HighlightedText, clHighlightText},
        {QPalette::ToolTipBase, clInfoBk},    {QPalette::ToolTipText, clInfoText},
    };
    QPalette palette(ToQColor(clBtnFace), ToQColor(clBtnFace));
    for (const auto& [role, color] : kRoles)
        palette.setColor(role, ToQColor(color));
    // Setting a role without a group writes it for all groups, so the disabled colours must come
    // after the loop above or it would overwrite them.
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, ToQColor(clBtnShadow));
    palette.setColor(QPalette::Disabled, QPalette::Base, ToQColor(clBtnFace));
    return palette;
}

// A wait of the windows' thread on another process shows the wait cursor over all windows.
void ShowWaiting(bool shown) {
    // Holds at most one cursor: a second call with true ends the old WaitCursor before it makes
    // the new one, so repeated calls do not nest. Calls from other threads return early, because
    // the cursor belongs to the windows' thread.
    static std::optional<WaitCursor> cursor;
    if (QThread::currentThread() != qApp->thread())
        return;
    if (shown)
        cursor.emplace();
    else
        cursor.reset();
}

void ShutDown() {
    SetWaitSign({});
    // Deferred deletions run twice: first those already waiting, while the application still
    // exists, then those that freeing it has left behind. The pointer is cleared only after Free,
    // so code that runs during it can still call Application() and Screen(). The screen goes last.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    application->Free();
    application = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete std::exchange(screen, nullptr);
}

QString TextOf(const std::exception& error) {
    const auto* ours = dynamic_cast<const Exception*>(&error);
    return ours ? ours->Message() : QString::fromUtf8(error.what());
}

// Goes down from a control to the innermost child under the point. Qt finds the widget that is
// hit, and the child whose widget is or contains it is searched in turn. Where no child matches,
// the control itself is the answer, so the result is never null.
TControl* ChildAt(TControl& control, QPoint screenPosition) {
    if (const auto* parent = qobject_cast<TWinControl*>(&control)) {
        const QWidget* hit = control.Widget()->childAt(control.Widget()->mapFromGlobal(screenPosition));
        for (TControl* child : parent->Controls()) {
            if (hit && child->HasWidget() && child->Widget()->isAncestorOf(hit))
                return ChildAt(*child, screenPosition);
        }
    }
    return &control;
}

}  // namespace

TApplication::TApplication() : Title(QGuiApplication::applicationDisplayName()) {
    QApplication::setStyle(new Style);
    QApplication::setPalette(LightPalette());
    // Tool tips keep a palette of their own, which the application's does not reach.
    QToolTip::setPalette(QApplication::palette());
    QApplication::setFont(TFont().ToQFont());
    // Closing the last window does not end Run; that is left to Terminate.
    QApplication::setQuitOnLastWindowClosed(false);
    SetWaitSign(ShowWaiting);
}

void UseInterfaceLanguage(Language language) {
    SetTextLanguage(language);
    // Qt's texts are English of themselves. Reloading them in the same language would only make every window
    // word itself anew.
    static std::unique_ptr<QTranslator> translator;
    // Empty until the first call, so that one always gets past the comparison, even for English.
    static std::optional<Language> spoken;
    if (std::exchange(spoken, language) == language)
        return;
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
    if (language == Language::English)
        return;
    auto loaded = std::make_unique<QTranslator>();
    const QString name = language == Language::Simplified ? "qt_zh_CN" : "qt_zh_TW";
    // If loading or installing fails, the new translator is dropped and Qt's texts stay English.
    if (loaded->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(loaded.get()))
        translator = std::move(loaded);
}

TApplication& Application() {
    if (!application) {
        // The cast fails both when there is no application object and when the host made a plain
        // QCoreApplication, which cannot have windows.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            throw Exception(
                Say("窗口需要有用户界面的宿主程序。", "Windows need a host with a user interface."));
        application = new TApplication;
        screen = new TScreen;
        qAddPostRoutine(ShutDown);
    }
    return *application;
}

TScreen& Screen() {
    Application();
    return *screen;
}

int TApplication::Run() {
    return QApplication::exec();
}

// The exit waits for the event loop, so the handler that calls this finishes first. A call made
// before Run still counts, as the timer fires once the loop starts.
void TApplication::Terminate() {
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(); });
}

void TApplication::HandleException(const std::exception& error) {
    if (dynamic_cast<const EAbort*>(&error))
        return;
    try {
        if (OnException)
            OnException(error);
        else
            MessageDlg(TextOf(error), mtError, {mbOK}, Title);
    } catch (const std::exception& failure) {
        // A failure of the handler or of the message box is only logged. Guard calls this from its
        // catch block, so an exception leaving here would cross into Qt.
        qWarning("%s (while showing: %s)", failure.what(), error.what());
    }
}

// A text stays in the list from its posting until two seconds after its box has closed, and the
// same text is dropped meanwhile. If a control fails in ten paints while the box is open, one box
// shows.
void TApplication::PostException(const std::exception& error) {
    const QString text = TextOf(error);
    if (dynamic_cast<const EAbort*>(&error) || postedErrors_.contains(text))
        return;
    postedErrors_.append(text);
    QTimer::singleShot(0, this, [this, text] {
        // The original error is gone by the time this runs, so a plain Exception is made from its
        // text; OnException does not see the original type.
        HandleException(Exception(text));
        // Closing the box uncovers the control that failed to paint; that must not bring the box back.
        constexpr int kQuietMilliseconds = 2000;
        QTimer::singleShot(kQuietMilliseconds, this, [this, text] { postedErrors_.removeOne(text); });
    });
}

void TApplication::SetShowHint(bool show) {
    showHint_ = show;
    if (!show)
        CancelHint();
}

void TApplication::ActivateHint(QPoint screenPosition) {
    if (TControl* control = Screen().ControlAt(screenPosition))
        control->ShowHintAt(screenPosition);
}

void TApplication::CancelHint() {
    QToolTip::hideText();
}

QRect TScreen::WorkArea() const {
    const QWidget* window = QApplication::activeWindow();
    return (window ? window->screen() : QGuiApplication::primaryScreen())->availableGeometry();
}

// The virtual size spans all the screens of the desktop: two of 1920 side by side give 3840.
int TScreen::DesktopWidth() const {
    return QGuiApplication::primaryScreen()->virtualSize().width();
}

int TScreen::ScrollBarSize() const {
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

QPoint TScreen::MousePosition() const {
    return pointer_.value_or(QCursor::pos());
}

// Keeps at most one override cursor of its own on Qt's stack. Going from one special cursor to
// another takes the old one off before the new one is put on; going back to crDefault only takes
// off.
void TScreen::SetCursor(TCursor cursor) {
    if (cursor == cursor_)
        return;
    if (std::exchange(cursor_, cursor) != crDefault)
        QGuiApplication::restoreOverrideCursor();
    if (cursor != crDefault)
        QGuiApplication::setOverrideCursor(ToQt(cursor));
}

TForm* TScreen::ActiveForm() const {
    // The last entry is the innermost modal form. An entry whose form has been destroyed reads as
    // null and is passed over.
    for (const auto& form : modalForms_ | std::views::reverse) {
        if (form)
            return form;
    }
    const auto found = std::ranges::find_if(forms_, &TForm::Active);
    return found == forms_.end() ? nullptr : *found;
}

TControl* TScreen::ControlAt(QPoint screenPosition) const {
    const auto covers = [screenPosition](TForm* form) {
        return form && form->Visible() && form->HasWidget() &&
               form->Widget()->geometry().contains(screenPosition);
    };
    // Where forms overlap, the active one wins, then the one created last; the real stacking of
    // the windows is not consulted.
    if (covers(ActiveForm()))
        return ChildAt(*ActiveForm(), screenPosition);
    for (TForm* form : forms_ | std::views::reverse) {
        if (covers(form))
            return ChildAt(*form, screenPosition);
    }
    return nullptr;
}

namespace {

// How many OneBeep objects are alive, and whether a beep was asked for meanwhile.
int beepsHeld = 0;
bool beepWanted = false;

}  // namespace

void Beep() {
    if (beepsHeld > 0)
        beepWanted = true;
    else
        QApplication::beep();
}

OneBeep::OneBeep() {
    ++beepsHeld;
}

OneBeep::~OneBeep() {
    // With two scopes nested and three beeps asked for, the inner end takes the count from 2 to 1
    // and leaves the request standing; the outer end reaches 0, beeps once and clears it for the
    // next scope.
    if (--beepsHeld == 0 && std::exchange(beepWanted, false))
        QApplication::beep();
}

}  // namespace tessor
