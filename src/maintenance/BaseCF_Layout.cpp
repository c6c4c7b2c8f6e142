// The maintenance form: its tool bar, menu and status line.
#include "maintenance/BaseCF.h"

#include "maintenance/CommandImages.h"

namespace tessor {

TfrmBase::TfrmBase(TComponent* owner) : TfrmRadical(owner) {
    OnCloseQuery = {this, &TfrmBase::FormCloseQuery};

    ImageList1 = AddComponent<TImageList>("ImageList1");
    ImageList1->Width = ImageList1->Height = kCommandImageSize;
    for (int image = kAddImage; image <= kCancelImage; ++image)
        ImageList1->AddSvg(CommandImageSvg(image));

    BuildToolBar();
    BuildMenu();
    BuildQuickLocate();

    Status = Add<TStatusBar>("Status", {}, alBottom);
    Status->AddPanel("浏览", 40);
    Status->AddPanel("", 400);
    Status->AddPanel("单据笔数", 50);
    Status->AddPanel("0/0", 50);
    Status->AddPanel("", 60);
}

TToolButton* TfrmBase::AddToolButton(const QString& name, const QString& hint, int image,
                                     TNotifyEvent onClick) {
    auto* button = ToolBar1->Add<TToolButton>(name);
    button->SetHint(hint);
    button->SetImageIndex(image);
    button->OnClick = std::move(onClick);
    return button;
}

void TfrmBase::AddToolSeparator(const QString& name) {
    ToolBar1->Add<TToolButton>(name)->SetStyle(tbsSeparator);
}

TMenuItem* TfrmBase::AddCommand(TMenuItem& menu, const QString& name, const QString& caption,
                                TNotifyEvent onClick, const QKeySequence& keys, int image) {
    TMenuItem* item = menu.Add(name, caption, std::move(onClick));
    item->ShortCut = keys;
    item->ImageIndex = image;
    return item;
}

void TfrmBase::BuildToolBar() {
    ToolBar1 = Add<TToolBar>("ToolBar1", {}, alTop);
    ToolBar1->Images = ImageList1;
    ToolBar1->SetButtonSize(25, 25);

    btnAdd = AddToolButton("btnAdd", "新增", kAddImage, {this, &TfrmBase::miAddClick});
    btnQuery = AddToolButton("btnQuery", "查询", kQueryImage, {this, &TfrmBase::miQueryClick});
    btnEdit = AddToolButton("btnEdit", "更改", kEditImage, {this, &TfrmBase::miEditClick});
    btnDelete = AddToolButton("btnDelete", "删除", kDeleteImage, {this, &TfrmBase::miDeleteClick});
    btnPrint = AddToolButton("btnPrint", "打印", kPrintImage);
    AddToolSeparator("ToolButton1");
    btnFirst = AddToolButton("btnFirst", "第一个", kFirstImage, {this, &TfrmBase::miFirstClick});
    btnPrior = AddToolButton("btnPrior", "上一个", kPriorImage, {this, &TfrmBase::miPriorClick});
    btnNext = AddToolButton("btnNext", "下一个", kNextImage, {this, &TfrmBase::miNextClick});
    btnLast = AddToolButton("btnLast", "最后一个", kLastImage, {this, &TfrmBase::miLastClick});
    btnReFresh = AddToolButton("btnReFresh", "重取", kRefreshImage);
    AddToolSeparator("ToolButton2");
    btnAdd->SetEnabled(false);
}

void TfrmBase::BuildMenu() {
    MainMenu = AddComponent<TMainMenu>("MainMenu");
    MainMenu->Images = ImageList1;
    MainMenu->OwnerDraw = true;

    TMenuItem& data = *(MenuItem1 = MainMenu->Items()->Add("MenuItem1", "资料(&D)"));
    miAdd = AddCommand(data, "miAdd", "新增(&A)", btnAdd->OnClick, Qt::Key_F5, kAddImage);
    miQuery = AddCommand(data, "miQuery", "查询(&Q)", btnQuery->OnClick, Qt::Key_F6, kQueryImage);
    miEdit = AddCommand(data, "miEdit", "更改(&E)", btnEdit->OnClick, Qt::Key_F7, kEditImage);
    miDelete = AddCommand(data, "miDelete", "删除(&D)", btnDelete->OnClick, Qt::Key_F8, kDeleteImage);
    miViewItem =
        AddCommand(data, "miViewItem", "查看文档(&V)", {this, &TfrmBase::miViewItemClick}, Qt::Key_F10);
    miViewItem->SetVisible(false);
    data.Add("N2", "-");
    miFirst = AddCommand(data, "miFirst", "第一个(&F)", btnFirst->OnClick, Qt::CTRL | Qt::Key_H, kFirstImage);
    miPrior = AddCommand(data, "miPrior", "上一个(&P)", btnPrior->OnClick, {}, kPriorImage);
    miNext = AddCommand(data, "miNext", "下一个(&N)", btnNext->OnClick, {}, kNextImage);
    miLast = AddCommand(data, "miLast", "最后一个(&L)", btnLast->OnClick, Qt::CTRL | Qt::Key_E, kLastImage);
    data.Add("N3", "-");
    data.Add("NG", "保存视图(&G)", {this, &TfrmBase::NGClick});

    TMenuItem& functions =
        *(MenuItem11 = MainMenu->Items()->Add("MenuItem11", "功能(&F)", {this, &TfrmBase::MenuItem11Click}));
    miToolBar = AddCommand(functions, "miToolBar", "工具栏(&S)", {this, &TfrmBase::miToolBarClick},
                           Qt::CTRL | Qt::Key_S);
    miToolBar->SetChecked(true);
    miManager = AddCommand(functions, "miManager", "管理字段(&M)", {this, &TfrmBase::miManagerClick},
                           Qt::CTRL | Qt::Key_M);
    functions.Add("N4", "-");
    mnSearch = AddCommand(functions, "mnSearch", "快速定位(&F)", {this, &TfrmBase::mnSearchClick},
                          Qt::CTRL | Qt::Key_F);

    TMenuItem* exit = MainMenu->Items()->Add("MenuItem2", "退出(&X)");
    miExit = exit->Add("miExit", "退出(&X)", {this, &TfrmBase::miExitClick});

    data.GroupIndex = 11;
    functions.GroupIndex = 12;
    exit->GroupIndex = 100;
    SetMenu(MainMenu);
}

}  // namespace tessor
