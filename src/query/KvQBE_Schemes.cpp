// The query dialog: the user's saved schemes.
#include "query/KvQBE.h"

#include <QLocale>

#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/system/Host.h"
#include "platform/ui/Application.h"
#include "query/DocuConditionCF.h"

namespace tessor {
namespace {

// A system without a locale would spell the month out, in English.
QString ShortDateText(QDate date) {
    const QLocale locale = QLocale::system();
    return locale.language() == QLocale::C ? date.toString(Qt::ISODate)
                                           : locale.toString(date, QLocale::ShortFormat);
}

}  // namespace

void TQBEForm::SetUpSchemeColumns() {
    // Clearing first lets the headings be set up again without doubling the columns.
    lstCondition->Columns()->Clear();
    for (const Message heading : {kNameHeading, kDateHeading}) {
        TListColumn& column = lstCondition->Columns()->Add(MessageText(heading));
        column.AutoSize = true;
        column.Alignment = heading == kNameHeading ? taRightJustify : taLeftJustify;
    }
}

// Reads the user's schemes afresh and rebuilds the list together with storedSchemeNames_. The
// names are kept as the database has them, the captions are converted for display, and both must
// be rebuilt together for StoredSchemeName to find its match.
void TQBEForm::LoadSchemes() {
    const WaitCursor wait;
    lstCondition->Items()->Clear();
    storedSchemeNames_.clear();
    Data().ReloadSavedConditions();
    for (TDataSet& schemes = *Data().cdsSaveCondition; !schemes.Eof(); schemes.Next()) {
        storedSchemeNames_ += schemes.FieldByName("NCONDITION")->AsString();
        // An empty or malformed CREATE_DATE gives an invalid date, which is shown as empty text.
        const QDate saved = QDate::fromString(schemes.FieldByName("CREATE_DATE")->AsString(), "yyyyMMdd");
        TListItem& item = lstCondition->Items()->Add(KvConverter->ToUI(storedSchemeNames_.back()));
        item.SubItems()->Add(ShortDateText(saved));
    }
}

// Converting a caption back need not give the name that it was made from.
QString TQBEForm::StoredSchemeName(const QString& caption) const {
    // Converts the stored names forward and compares the results with the caption. A caption that
    // matches none of them is converted back as the best that can be had.
    const auto found = std::ranges::find(storedSchemeNames_, caption,
                                         [this](const QString& name) { return KvConverter->ToUI(name); });
    return found == storedSchemeNames_.end() ? KvConverter->UIToDB(caption) : *found;
}

Variant TQBEForm::SchemeKey(const QString& storedName) const {
    // Scheme names count per user and program, so the server is given all three parts, in this
    // order.
    return VarArrayOf({storedName, Form().Brokers->UserID, Form().Brokers->ProgramID});
}

// The owner of the query keeps a list of its own, which has to follow a scheme that was added or
// deleted.
void TQBEForm::RefreshSchemes() {
    LoadSchemes();
    QueryOwner().LoadSavedConditions();
}

QString TQBEForm::SchemeText() const {
    // The active page decides the format, and LoadScheme picks its parser by the same page index,
    // so the two must change together. The free and detail pages share one format that holds both
    // memos, whichever of them is in front.
    switch (ExtPageControl1->ActivePageIndex()) {
        case kGridPage: return GridScheme{cbTopRow->Text(), GridRows()}.Text();
        case kFreePage:
        case kDetailPage:
            return FreeScheme{cbTopRow->Text(), header_.Memo->Text(), sortLists_.Chosen(), chkBody->Checked(),
                              detail_.Memo->Text()}
                .Text();
        default: return {};
    }
}

bool TQBEForm::SaveScheme(const QString& name, bool replace) {
    bool saved = false;
    Attempt([&] {
        // The order of the values is the server's argument order; the date sits between user and
        // program, unlike in SchemeKey. The scheme's text is converted for the database here and
        // back again in LoadScheme.
        const Variant scheme =
            VarArrayOf({KvConverter->UIToDB(name), Form().Brokers->UserID, Now().toString("yyyyMMdd"),
                        Form().Brokers->ProgramID, KvConverter->UIToDB(SchemeText()),
                        ExtPageControl1->ActivePageIndex(), replace});
        // An empty reply means success. If the call throws, saved keeps its initial false.
        saved = Data().AppServer.Call("InsertConTable", scheme).ToTextOrEmpty().isEmpty();
    });
    return saved;
}

// The tool buttons take no focus, so they answer to their accelerators. That of btnOpen belongs to OK.
void TQBEForm::FormKeyDown(QObject*, int& key, TShiftState shift) {
    // Alt must be the sole modifier, and only letters can match a caption.
    if (shift != Qt::AltModifier || key < Qt::Key_A || key > Qt::Key_Z)
        return;
    for (const char* name : {"btnInsert", "btnDelete"}) {
        // The letter comes from the caption: "保存(&N)" answers to Alt+N and "删除(&D)" to Alt+D.
        if (auto* button = Find<TToolButton>(name); IsAccel(QChar(key), button->Caption())) {
            key = 0;
            return button->OnClick(button);
        }
    }
}

void TQBEForm::btnInsertClick(QObject*) {
    // Leaving the grid ends its edit, which it may refuse.
    if (!Defocus(*sg1))
        return;
    const Scoped<TfrmDocuCondition> question(this, *Form().Brokers);
    if (question->ShowModal() != mrOk)
        return;
    if (SaveScheme(question->SchemeName(), question->Replaces()))
        RefreshSchemes();
    else
        ShowError(kSaveFailed);
}

// Brings the page to the front and runs its change handler before filling it. There are two ways
// to fail: an exception inside Attempt, or a name that the grid does not know, which is described
// in refusal if the caller passed one.
bool TQBEForm::LoadScheme(int page, const QString& text, QString* refusal) {
    std::optional<UnknownName> unknown;
    const bool loaded = Attempt([&] {
        ExtPageControl1->SetActivePageIndex(page);
        ExtPageControl1Change(this);
        if (page == kGridPage)
            unknown = LoadGridScheme(GridScheme::FromText(KvConverter->DBToUI(text)));
        else if (page == kFreePage || page == kDetailPage)
            LoadFreeScheme(FreeScheme::FromText(KvConverter->DBToUI(text)));
    });
    if (unknown && refusal)
        *refusal = RefusalOf(*unknown);
    return loaded && !unknown;
}

std::optional<UnknownName> TQBEForm::LoadGridScheme(const GridScheme& scheme) {
    // The names are checked before anything is touched, so a refused scheme leaves the grid and
    // the row limit as they were.
    if (auto unknown = FindUnknownName(scheme.Rows, syntax_))
        return unknown;
    ResetGrid();
    cbTopRow->SetText(scheme.RowLimit);
    for (bool first = true; const GridRow& stored : scheme.Rows) {
        // std::exchange yields true for the first row alone, which then reuses the blank row left
        // by ResetGrid. The cells below are written after this call because AddGridRow resets the
        // value cell.
        const int row = AddGridRow(stored, std::exchange(first, false));
        sg1->SetCell(kOperatorColumn, row, stored.Operator);
        sg1->SetCell(kValueColumn, row, IsBlank(stored.Value) ? QString() : stored.Value);
        sg1->SetCell(kConnectorColumn, row, stored.Connector);
    }
    return std::nullopt;
}

void TQBEForm::LoadFreeScheme(const FreeScheme& scheme) {
    cbTopRow->SetText(scheme.RowLimit);
    header_.Memo->SetText(scheme.Condition);
    sortLists_.SetChosen(scheme.Sort);
    chkBody->SetChecked(scheme.WithDetail);
    // Set here as well, so that the tab matches the box whether or not ticking it in code runs the
    // click handler.
    TabSheet3->SetTabVisible(scheme.WithDetail);
    detail_.Memo->SetText(scheme.DetailCondition);
}

// Works on the record where cdsSaveCondition stands, so the caller has to find the scheme first,
// as btnOpenClick does.
bool TQBEForm::OpenCurrentScheme() {
    const TDataSet& scheme = *Data().cdsSaveCondition;
    QString refusal;
    const bool loaded = LoadScheme(scheme.FieldByName("ActivePage")->AsInteger(),
                                   scheme.FieldByName("VCONDITION")->AsString(), &refusal);
    // The reason, if there is one, goes on a line of its own below the general message.
    if (!loaded)
        MessageDlg(MessageText(kLoadFailed) + (refusal.isEmpty() ? QString() : '\n' + refusal), mtError);
    return loaded;
}

void TQBEForm::btnOpenClick(QObject*) {
    if (const TListItem* item = lstCondition->Selected();
        item && Data().FindSavedCondition(StoredSchemeName(item->Caption())))
        OpenCurrentScheme();
}

void TQBEForm::btnDeleteClick(QObject*) {
    const TListItem* item = lstCondition->Selected();
    if (!item ||
        MessageDlg(MessageText(kConfirmDelete) + item->Caption(), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    const QString error =
        Data().AppServer.Call("DeleteConTable", SchemeKey(StoredSchemeName(item->Caption()))).ToTextOrEmpty();
    // The server answers with an error text or with nothing. Throwing here skips the refresh, so
    // the list still shows the scheme.
    if (!error.isEmpty())
        throw Exception(error);
    RefreshSchemes();
}

// Returns the first fault found, or nothing for a usable name. A name of exactly
// kLongestSchemeName characters passes. The search for duplicates covers the whole list, so a
// caller must first rule out that an item has kept its own name.
std::optional<TQBEForm::Message> TQBEForm::FaultOfName(const QString& name) const {
    if (IsBlank(name))
        return kNameBlank;
    if (CharacterCount(name) > kLongestSchemeName)
        return kNameTooLong;
    const bool taken = std::ranges::any_of(*lstCondition->Items(),
                                           [&](const auto& item) { return item->Caption() == name; });
    return taken ? std::optional(kNameTaken) : std::nullopt;
}

void TQBEForm::lstConditionEdited(QObject*, TListItem* item, QString& caption) {
    if (caption == item->Caption())
        return;
    if (const auto fault = FaultOfName(caption)) {
        // caption goes back to the list, so restoring the old text here undoes the edit.
        caption = item->Caption();
        ShowError(*fault);
        return;
    }
    // Taken before storedSchemeNames_ changes, since the old caption could not be traced to its
    // stored name afterwards.
    const QString oldName = StoredSchemeName(item->Caption());
    const QString newName = KvConverter->UIToDB(caption);
    const QString error =
        Data().AppServer.Call("ChangeConName", SchemeKey(oldName), SchemeKey(newName)).ToTextOrEmpty();
    if (!error.isEmpty()) {
        ShowError(kRenameFailed);
        throw Exception(error);
    }

    // The server has the new name already, so this change is never sent.
    if (TDataSet& schemes = *Data().cdsSaveCondition; Data().FindSavedCondition(oldName)) {
        schemes.Edit();
        schemes.FieldByName("NCONDITION")->SetAsString(newName);
        schemes.Post();
    }
    // Keeps the lookup in step, so that opening or deleting by the new caption finds the new name
    // without a reload.
    std::ranges::replace(storedSchemeNames_, oldName, newName);
    QueryOwner().RenameSavedCondition(oldName, newName);
}

void TQBEForm::SetViewStyle(TViewStyle style) {
    lstCondition->SetViewStyle(style);
    // The style's numeric value is the position of its menu entry.
    mnList->Items()->Item(style)->SetChecked(true);
}

// The button counts its own clicks, whichever style the menu has chosen meanwhile.
void TQBEForm::ToolButton1Click(QObject* sender) {
    auto& button = *static_cast<TToolButton*>(sender);
    // Steps through the styles in order and starts again at 0 after vsReport.
    button.Tag = (button.Tag + 1) % (vsReport + 1);
    SetViewStyle(static_cast<TViewStyle>(button.Tag));
}

}  // namespace tessor
