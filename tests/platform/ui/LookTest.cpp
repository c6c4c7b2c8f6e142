/*
 * Builds forms out of the platform's controls, shows them and checks what was really painted, by
 * reading single pixels or the darkest shade of a grabbed image. The later cases measure message
 * boxes and compare the cache keys of pictures. Controls are set up first, then the form is shown
 * and worked, and only then is it grabbed. A message box blocks its caller until it closes, so its
 * checks are handed to the fixture's dialogs object before the box is opened, and the callback
 * itself must close it.
 */
#include <QApplication>
#include <QMenu>
#include <QPainter>

#include "FormFixture.h"
#include "platform/ui/Bars.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/HintWindow.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Pages.h"

namespace tessor {
namespace {

using namespace kit;
using Look = FormFixture;

// A red disc of radius 6 around the centre of a 16 by 16 square. The corners stay unpainted, and a
// case below relies on both: red in the middle, nothing outside.
constexpr char kDot[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16"><circle cx="8" cy="8" r="6" fill="#f00"/></svg>)";

// Grey runs from 0 for black to 255 for white, so the minimum finds the text of a control wherever
// it stands. An image without pixels gives 255.
int Darkest(const QImage& image) {
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    }
    return darkest;
}

// One of every control that shows a text, in a column.
std::vector<TControl*> AddSamples(TWinControl& parent) {
    std::vector<TControl*> samples;
    int top = 6;
    // The unnamed first parameter exists so that T can be deduced from the argument; without it
    // each call would have to spell out the template operator. The typed pointer that comes back
    // allows settings that only one class has.
    const auto add = [&]<class T>(std::type_identity<T>, int height, const QString& caption = {}) {
        // The class name becomes the control's name, which the trace in the test below prints to
        // tell which sample failed.
        T* control = parent.Add<T>(ClassName(T::staticMetaObject), {8, top, 170, height});
        control->SetCaption(caption);
        // Leaves a gap of five: the label at 6 with height 17 puts the next control at 28.
        top += height + 5;
        samples.push_back(control);
        return control;
    };
    using std::type_identity;
    add(type_identity<TLabel>(), 17, "凭证单别(&L)");
    add(type_identity<TEdit>(), 21)->SetText("销退成本 2451");
    auto* mask = add(type_identity<TMaskEdit>(), 21);
    mask->SetEditMask("9999/99/99;1;_");
    mask->SetText("2024/03/");
    add(type_identity<TwwDBComboDlg>(), 21)->SetText("会计科目");
    add(type_identity<TComboBox>(), 21)->SetText("等于");
    auto* mapped = add(type_identity<TwwDBComboBox>(), 21);
    mapped->Items()->SetLines({"1.品号销退成本科目", "2.分录设置"});
    mapped->SetStyle(csDropDownList);
    mapped->SetItemIndex(0);
    add(type_identity<TMemo>(), 44)->SetText("第一行\r\n第二行");
    auto* list = add(type_identity<TListBox>(), 44);
    list->Items()->SetLines({"单别\tMB002", "备注\tMB019"});
    list->SetItemIndex(1);
    add(type_identity<TCheckBox>(), 17, "同单号科目汇总")->SetChecked(true);
    add(type_identity<TRadioButton>(), 17, "从头开始查找(&E)")->SetChecked(true);
    auto* group = add(type_identity<TRadioGroup>(), 44, "条件关系");
    group->Items()->SetLines({"逐张", "汇总"});
    group->SetColumns(2);
    group->SetItemIndex(0);
    add(type_identity<TButton>(), 25, "确定(&O)")->SetDefault(true);
    add(type_identity<TBitBtn>(), 25, "添加(&A)")->SetGlyph(TBitmap::FromSvg(kDot, {16, 16}));
    add(type_identity<TSpeedButton>(), 22, "查询")->SetGlyph(TBitmap::FromSvg(kDot, {16, 16}));
    add(type_identity<TPanel>(), 22, "面板");
    return samples;
}

// Compares three equal columns of samples: the first enabled, the second under a disabled panel,
// the third with the samples themselves disabled. Only the third may look grey.
TEST_F(Look, OnlyAControlThatIsItselfDisabledIsGreyed) {
    form->SetSize(760, 600);
    form->Font()->SetName("宋体");
    form->Font()->SetHeight(-13);
    form->SetMenu(form->AddComponent<TMainMenu>("menu"));
    form->Menu()->Items()->Add("data", "资料(&D)");
    form->Menu()->Items()->Add("exit", "退出(&X)")->SetEnabled(false);
    auto* bar = form->Add<TToolBar>("bar");
    bar->Images = form->AddComponent<TImageList>("images");
    bar->Images->AddSvg(kDot);
    for (const TToolButtonStyle style : {tbsButton, tbsDropDown, tbsSeparator, tbsButton, tbsDropDown}) {
        auto* tool = bar->Add<TToolButton>({});
        tool->SetStyle(style);
        tool->SetImageIndex(0);
        // The first two buttons stay enabled and the other three do not, so the plain and the
        // drop-down style both occur in both states.
        tool->SetEnabled(tool->Index() < 2);
    }
    auto* status = form->Add<TStatusBar>("status");
    status->AddPanel("浏览", 45);
    status->AddPanel({}, 450);
    status->AddPanel("单据笔数", 65);
    status->AddPanel("127.0.0.1 - 211", 50);
    auto* pages = form->Add<TPageControl>("pages", {}, alClient);
    auto* page = pages->Add<TTabSheet>("first");
    page->SetCaption("基本信息");
    pages->Add<TTabSheet>("second")->SetCaption("信息浏览");
    page->Add<TGauge>("gauge", {}, alBottom)->SetProgress(50);

    std::vector<TControl*> columns[3];
    for (int i = 0; i < 3; ++i) {
        auto* column = page->Add<TPanel>({}, {0, 0, 200, 0}, alLeft);
        columns[i] = AddSamples(*column);
        // Disables the middle panel alone; its children keep their own enabled flag, which is the
        // difference under test.
        column->SetEnabled(i != 1);
    }
    page->Add<TSplitter>("splitter");
    page->Add<TScrollBox>("box", {}, alClient)->Add<TBevel>("bevel", {10, 10, 90, 600});
    for (TControl* control : columns[2])
        control->SetEnabled(false);
    ShowForm(*form);
    Screenshot(*form, "controls");

    // AddSamples fills the columns in the same order, so one index names the same kind of control
    // in each of them.
    for (std::size_t i = 0; i < columns[0].size(); ++i) {
        SCOPED_TRACE(columns[0][i]->Name().toStdString());
        // Black text brings the darkest grey close to 0, greyed text keeps it above 80. The gap
        // between 60 and 80 keeps a doubtful shade, such as 70, from passing either check.
        EXPECT_LT(Darkest(Grab(*columns[1][i])), 60) << "under a disabled parent";
        EXPECT_GT(Darkest(Grab(*columns[2][i])), 80);
    }
}

TEST_F(Look, AnEditShowsItsOwnColourAlsoUnderADisabledParent) {
    auto* edit = form->Add<TEdit>("edit", {10, 10, 100, 21});
    auto* combo = form->Add<TComboBox>("combo", {10, 40, 100, 21});
    combo->SetStyle(csDropDownList);
    form->SetEnabled(false);
    form->Show();
    // Without an active control, no mark of the focus can colour the pixel that is read.
    form->SetActiveControl(nullptr);
    // The element type is written out because the two pointers differ in type, and a bare braced
    // list could not deduce a common one.
    for (TControl* control : std::initializer_list<TControl*>{edit, combo}) {
        control->SetColor(RGB(255, 255, 175));
        // The point lies at mid-height and halfway along the control, clear of its frame, and
        // neither control has a text that could cover it.
        EXPECT_EQ(PixelAt(*control, {50, 10}), QColor(255, 255, 175));
    }
}

// The bitmap holds two 8 by 8 images side by side, for the enabled and the disabled button. Their
// backgrounds differ, so taking the first one's colour as transparent for both would leave grey
// behind the second.
TEST_F(Look, EachImageOfAGlyphLosesItsOwnBackground) {
    QImage pair(16, 8, QImage::Format_RGB32);
    pair.fill(Qt::darkYellow);
    // The painter is a temporary that ends with this statement, so it has let go of the image
    // before the marks are set.
    QPainter(&pair).fillRect(8, 0, 8, 8, Qt::gray);
    pair.setPixelColor(4, 4, Qt::red);
    pair.setPixelColor(12, 4, Qt::blue);
    auto* button = form->Add<TSpeedButton>("button", {10, 10, 8, 8});
    button->SetFlat(true);
    button->SetGlyph(TBitmap(pair));
    ShowForm(*form);
    for (const QColor& mark : {QColor(Qt::red), QColor(Qt::blue)}) {
        // The button stands at (10, 10), so (14, 14) on the form is pixel (4, 4) of the image,
        // where the mark is, and (11, 11) is plain background.
        EXPECT_EQ(PixelAt(*form, {14, 14}), mark);
        EXPECT_EQ(PixelAt(*form, {11, 11}), ToQColor(clBtnFace));
        // Prepares the second pass: from here on the button has to show the second image, with the
        // blue mark.
        button->SetEnabled(false);
    }
}

TEST_F(Look, OwnerDrawnMenuItemsAndHintWindowsPaint) {
    auto* menu = form->AddComponent<TPopupMenu>("popup");
    menu->OwnerDraw = true;
    TMenuItem* item = menu->Items()->Add("item", "逾期");
    item->OnDrawItem = [](QObject*, TCanvas& canvas, const QRect& rect, bool) {
        canvas.Brush.Color = clLime;
        canvas.FillRect(rect);
    };
    menu->Items()->Add({}, "-");
    menu->Items()->Add({}, "打印预览(&P)")->SetEnabled(false);
    form->SetPopupMenu(menu);
    ShowForm(*form);
    Click(*form, {}, Qt::NoModifier, Qt::RightButton);
    ASSERT_TRUE(menu->Widget()->isVisible());
    // Just the item's own rectangle is grabbed, so (3, 3) counts from the item's corner and not
    // from the menu's. Lime and Qt's green are the same colour, (0, 255, 0).
    const QRect place = menu->Widget()->actionGeometry(item->Action());
    EXPECT_EQ(menu->Widget()->grab(place).toImage().pixelColor(3, 3), QColor(Qt::green));
    menu->Widget()->close();

    auto* hint = Create<THintWindow>(form.get());
    hint->ActivateHint({200, 200, 120, 20}, "很长的字段名称");
    Screenshot(*hint, "hint");
    EXPECT_TRUE(hint->Widget()->isVisible());
    // The point is five short of the 120 asked for as width, at half the height, where the
    // background and not the text must show.
    EXPECT_EQ(PixelAt(*hint, {115, 10}), ToQColor(clInfoBk));
}

TEST_F(Look, APictureFromAnSvgIsDrawnOnceForAllItsCopies) {
    const TBitmap picture = TBitmap::FromSvg(kDot, {16, 16});
    const TBitmap copy = picture;
    EXPECT_EQ(std::pair(copy.Width(), copy.Height()), std::pair(16, 16));
    // The size in the program's units stays 16 while the image has twice as many pixels each way,
    // so the centre of the disc, 8 in the drawing, is found at 16 below.
    EXPECT_EQ(copy.Image().size(), QSize(32, 32));
    // Equal cache keys mean that both bitmaps share one image, so copying has not drawn the SVG
    // again.
    EXPECT_EQ(picture.Image().cacheKey(), copy.Image().cacheKey());
    EXPECT_EQ(picture.Image().pixel(16, 16), qRgb(255, 0, 0));
    EXPECT_EQ(picture.TransparentPixel(), 0u);
}

// Qt keeps what it draws of each new icon; one made at every opening would pile up while the menu lives.
TEST_F(Look, AMenuItemKeepsItsPictureUntilItsBitmapChanges) {
    auto* menu = form->AddComponent<TPopupMenu>("popup");
    TMenuItem* item = menu->Items()->Add("item", "选项(&O)");
    item->Bitmap = TBitmap::FromSvg(kDot, {16, 16});
    form->SetPopupMenu(menu);
    ShowForm(*form);
    // Opens the menu with a right click and reads the icon's key while it is open. Closing it
    // again lets the next call be a true second opening.
    const auto opened = [&] {
        Click(*form, {}, Qt::NoModifier, Qt::RightButton);
        const qint64 picture = item->Action()->icon().cacheKey();
        menu->Widget()->close();
        return picture;
    };
    const qint64 first = opened();
    EXPECT_EQ(opened(), first);
    item->Bitmap = TBitmap::FromSvg(kDot, {12, 12});
    EXPECT_NE(opened(), first);
    item->Bitmap = {};
    // Called for the opening itself: the icon is looked at after the menu has been opened with the
    // empty bitmap.
    opened();
    EXPECT_TRUE(item->Action()->icon().isNull());
}

// The run of 200 letters offers no space to break at, so it has to be folded inside the word for
// the box to stay below 640. The button's place below six lines of text shows that the height
// followed.
TEST_F(Look, AMessageBoxGrowsForItsTextAndItsButtonsCaptions) {
    const Scoped<TMessageForm> box(nullptr, "转出文档: \r" + QString(200, u'x') + "\r\r是否打开文档?",
                                   mtConfirmation, TMsgDlgButtons{mbYes, mbNo});
    auto* yes = box->Find<TButton>("Yes");
    // The longer caption is set after the box was built, so the button's width has to be worked
    // out anew for showing.
    yes->SetCaption("是，并且不再询问(&Y)");
    dialogs.Run([&](TForm&) {
        Screenshot(*box, "message");
        EXPECT_LT(box->Width(), 640);
        EXPECT_GT(yes->Top(), 6 * box->Font()->TextHeight());
        EXPECT_GT(yes->Width(), yes->Font()->TextWidth(yes->Caption()));
        Click(*yes);
    });
    EXPECT_EQ(box->ShowModal(), mrYes);
}

// The desktop writes the title in bold, beside the window's icon and its three buttons, each about a line
// high.
TEST_F(Look, AMessageBoxIsWideEnoughForItsTitle) {
    const QString title = "分录性质设置-销退成本[示范电器]";
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int written = QFontMetrics(bold).horizontalAdvance(title);
    // The title once tests the full width that it needs; twenty times over it tests the limit,
    // where half the screen is enough and the whole screen is the most allowed.
    for (const QString& caption : {title, title.repeated(20)}) {
        dialogs.Run([&](TForm& box) {
            const int titleBar = 6 * box.Font()->TextHeight();
            EXPECT_GT(box.ClientWidth(), std::min(written + titleBar, Screen().Width() / 2)) << written;
            EXPECT_LE(box.Width(), Screen().Width());
            CloseWindow(box);
        });
        MessageDlg("保存吗?", mtConfirmation, {mbYes, mbNo}, caption);
    }
}

// Openbox, as tests/kit/desktop starts it, writes a title in its default font, sans of 8 points in bold, in
// the screen's own pixels, between the window's icon and three buttons: with the margins of the bar and of
// the title, they take some seven lines of that font (a title 317 pixels long was cut in a bar of 402).
TEST_F(Look, AMessageBoxIsWideEnoughForItsTitleInTheDesktopsFont) {
    QFont font("sans");
    // A point is 1/72 inch, so this comes to 8 * 96 / 72, about 10.7 pixels, at any logical
    // resolution: at 96 the size is 8 points, at 192 it is 4.
    font.setPointSizeF(8 * 96 / QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    font.setBold(true);
    const QFontMetricsF desktop(font);
    const double ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    for (const QString caption : {"分录性质设置-销退成本[示范电器]", "分錄性質設置-銷退成本[示範電器]",
                                  "Journal Entry Settings - Sales Return Cost [示范电器]"}) {
        // The title is measured in pixels of the screen but the box in Qt's units, hence the
        // division: at a ratio of 2, 700 pixels need a width of 350.
        const double needed = (desktop.horizontalAdvance(caption) + 7 * desktop.height()) / ratio;
        dialogs.Run([&](TForm& box) {
            EXPECT_GT(box.Width(), needed) << caption.toStdString();
            CloseWindow(box);
        });
        MessageDlg("删除此笔记录?", mtWarning, {mbOK, mbCancel}, caption);
    }
}

// Whatever its own colour, the control with the focus is framed in the highlight colour.
TEST_F(Look, TheControlWithTheFocusIsFramedInTheHighlight) {
    auto* key = form->Add<TEdit>("key", {10, 10, 100, 21});
    key->SetColor(RGB(0, 200, 200));
    auto* required = form->Add<TComboBox>("required", {10, 40, 100, 21});
    required->SetColor(RGB(255, 255, 175));
    auto* memo = form->Add<TMemo>("memo", {10, 70, 200, 44});
    ShowForm(*form);
    const std::vector<TWinControl*> all = {key, required, memo};
    for (TWinControl* focused : all) {
        Click(*focused, QPoint(8, 8));
        for (TWinControl* control : all) {
            SCOPED_TRACE(control->Name().toStdString() + " with the focus on " +
                         focused->Name().toStdString());
            // Qt queues repaints, so a grab right after the click could still show the earlier
            // focus.
            Settle();
            const QImage look = control->Widget()->grab().toImage();
            // The middle of a pixel of the control, in the pixels of the screen.
            const auto at = [&](int x, int y) {
                // The half keeps the point off the border between pixels. At a ratio of 1.5, pixel
                // 1 covers 1.5 to 3: its centre 2.25 gives 2, while 1.5 alone would give 1, which
                // pixel 0 shares.
                const QPointF centre = QPointF(x + 0.5, y + 0.5) * look.devicePixelRatio();
                return QPoint(static_cast<int>(centre.x()), static_cast<int>(centre.y()));
            };
            const int right = control->Width() - 1;
            const int middle = control->Height() / 2;
            // Takes the two outermost pixels on the left and on the right, at mid-height. The
            // comparison works both ways: a control without the focus must not show the highlight
            // there.
            for (const QPoint edge : {at(0, middle), at(1, middle), at(right, middle), at(right - 1, middle)})
                EXPECT_EQ(look.pixelColor(edge) == ToQColor(clHighlight), control == focused) << edge;
        }
    }
}

}  // namespace
}  // namespace tessor
