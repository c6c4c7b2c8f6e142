// The single-table form and data module: records and controls in the colours of the company's rules, and the
// filter by those rules.
#include "maintenance/SingleCF.h"

#include <ranges>

#include "platform/core/Format.h"
#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "query/KvColorQBE.h"
#include "query/OptionsCF.h"

namespace tessor {
namespace {

// The remembered condition, narrowed to the records that meet any of the selected conditions.
QString FilterCondition(const TColorConditions& conditions, const QString& remembered) {
    QString filter;
    for (const TColorCondition& condition : conditions) {
        if (condition.Selected)
            filter += " ( " + condition.Value + " ) or ";
    }
    filter.chop(3);
    if (filter.isEmpty())
        return remembered;
    if (IsBlank(remembered) || SameText(remembered, kAllRecords) || remembered.contains(filter))
        return filter;
    return '(' + remembered + ") and (" + filter + ')';
}

// Puts the database in front of the tables marked with "$$"; a literal that holds these signs stays as it is.
QString WithDatabase(const QString& condition, const QString& database) {
    QStringList pieces = condition.split('\'');
    for (qsizetype i = 0; i < pieces.size(); i += 2)
        pieces[i].replace("$$", database + "..");
    return pieces.join('\'');
}

}  // namespace

void TfrmSingle::ReadLaterSettings() {
    IsColorManage = Read(kColorManageSetting);
    FastInput = Read(kFastInputSetting);
}

QString TfrmSingle::ReadColorXml() const {
    const auto rows = Brokers->SimpleSql(
        "SELECT NH003 FROM $$ADMNH WHERE NH001 = " + QuotedStr(Brokers->ProgramID.toUpper()), "NH003");
    return rows.empty() ? QString() : rows[0][0].ToTextOrEmpty();
}

void TfrmSingle::CreateColorManager(const QString& xml) {
    ColorManager = TColorComponents::CreateFromXml(*this, "head", xml);
}

// The server colours by the conditions that the database takes, and leaves out the others; so does the form,
// which names them, and those that lack an attribute, once.
void TfrmSingle::LeaveOutUnusableRules() {
    TColorComponents& rules = *ColorManager;
    // Over the tables that the records are read from, whose joins a condition may name.
    const QString table = Data().MainTable;
    const QString tables =
        Data().MasterTables.isEmpty() ? " FROM $$" + table + " AS " + table : Data().MasterTables;
    const auto refusal = [&](const QString& condition) -> std::optional<QString> {
        try {
            Brokers->SimpleSql("SELECT 1" + tables + " WHERE 1=0 AND (" + condition + ')', "1");
            return std::nullopt;
        } catch (const Exception& error) {
            return error.Message();
        }
    };
    // One question to the database when all are taken, as they mostly are.
    QStringList all;
    for (const TColorCondition* condition : rules.AllConditions())
        all += '(' + condition->Value + ')';
    if (!all.isEmpty() && refusal(all.join(" OR ")))
        rules.LeaveOut([&](const TColorCondition& condition) { return refusal(condition.Value); });

    if (rules.LeftOut.empty())
        return;
    QStringList lines{GetLangText("TfrmSingle", "sColorRulesLeftOut", "以下颜色规则无法使用，已略去：")};
    const QString line = GetLangText("TfrmSingle", "sColorRuleLeftOut", "%s：%s");
    for (const auto& [rule, reason] : rules.LeftOut) {
        const Variant args[] = {ToUI(rule), reason};
        lines += FormatLeniently(line, std::span<const Variant>(args));
    }
    MessageDlg(lines.join('\n'), mtWarning);
}

TColorConditions* TfrmSingle::GridConditions() {
    TColorComponent* grid = ColorManager ? ColorManager->Find(gdHead->Name()) : nullptr;
    return grid ? &grid->Conditions : nullptr;
}

void TfrmSingle::SetUpColors() {
    callerConditionApplied_ = false;
    ColorFilterButton->Hide();
    if (!IsColorManage)
        return;
    RestoreControlColors();
    // Rules that cannot be read are shown, and the records keep their plain colours; the window still starts.
    if (!Guard([this] { CreateColorManager(ReadColorXml()); }))
        ColorManager.reset();
    if (ColorManager)
        LeaveOutUnusableRules();
    BuildColorConditionMenu();
    if (ColorFilterDialog)
        ColorFilterDialog->Free();
    if (const TColorConditions* conditions = GridConditions(); conditions && !conditions->empty())
        ColorFilterDialog = CreateColorQBEForm(*this, *conditions);
    ColorFilterButton->SetVisible(btnQuery->Visible() && ColorFilterDialog);
}

void TfrmSingle::SaveControlColors() {
    if (ColorManager)
        ColorManager->SaveControls();
    if (callerConditionApplied_)
        Data().RefreshRecordColor();
}

void TfrmSingle::RestoreControlColors() {
    if (IsColorManage && ColorManager)
        ColorManager->RestoreControls();
}

void TfrmSingle::ApplyColorOption(const TfrmOptions& options) {
    if (ColorManager && !options.GetColorManage())
        SwitchColorsOff();
}

void TfrmSingle::SwitchColorsOff() {
    RestoreControlColors();
    ColorFilterButton->Hide();
    IsColorManage = false;
    gdHead->Invalidate();
}

bool TfrmSingle::CancelRecord(bool confirm) {
    const bool cancelled = TfrmBase::CancelRecord(confirm);
    if (cancelled)
        MainWhere = "1=1";
    if (DataModule)
        Data().RefreshRecordColor();
    return cancelled;
}

void TfrmSingle::ColorCell(const TField& field, TFont& font, TBrush& brush) {
    if (TDataSet& styles = *Data().cdsMainColor; ColorManager && IsColorManage && styles.Active())
        ColorManager->ApplyGridColors(*gdHead, field, brush, font, styles, GetKeyValues(), Data().KeyFields);
}

void TfrmSingle::ShowColorHint() {
    TDataSet& styles = *Data().cdsMainColor;
    const TField* style = IsColorManage && styles.Active() ? styles.FindField(gdHead->Name()) : nullptr;
    if (!style || !gdHead->Hint().isEmpty() || !LocateColorRow(styles, Data().KeyFields, GetKeyValues()))
        return;
    gdHead->SetHint(ToUI(GetRawStyleValue(style->AsString(), "msg")));
    gdHead->SetShowHint(true);
    Application().ActivateHint(Screen().MousePosition());
}

bool TfrmSingle::BuildColorConditionMenu() {
    const TColorConditions* conditions = GridConditions();
    if (!conditions || conditions->empty())
        return false;
    TMenuItem& menu = *pmColorCondition->Items();
    menu.Clear();
    pmColorCondition->OwnerDraw = true;
    for (const TColorCondition& condition : *conditions) {
        TMenuItem* item = menu.Add("mnuColor" + QString::number(menu.Count()), ToUI(condition.Message),
                                   {this, &TfrmSingle::ColorConditionClick});
        item->OnDrawItem = {this, &TfrmSingle::DrawColorConditionItem};
    }
    return true;
}

void TfrmSingle::DrawColorConditionItem(QObject* item, TCanvas& canvas, const QRect& rect, bool selected) {
    const TColorCondition& condition = GridConditions()->at(static_cast<TMenuItem*>(item)->MenuIndex());
    if (!condition.FontColor.isEmpty())
        canvas.Font.SetColor(ColorOfText(condition.FontColor).value_or(clBlack));
    canvas.Brush.Color = selected ? clHighlight : ColorOfText(condition.BackColor).value_or(clMenu);
    canvas.FillRect(rect);
    // The caption, which reads in the interface's script; the stored message is Simplified.
    canvas.DrawText(rect, static_cast<TMenuItem*>(item)->Caption(), Qt::AlignCenter);
}

void TfrmSingle::ColorConditionClick(QObject* item) {
    KeepRecordBeingEdited();
    for (int i = 0; TColorCondition & condition : *GridConditions())
        condition.Selected = i++ == static_cast<TMenuItem*>(item)->MenuIndex();
    ApplyColorFilter();
}

void TfrmSingle::btnColorQueryClick(QObject*) {
    KeepRecordBeingEdited();
    if (!ColorFilterDialog || !ColorFilterDialog->Execute(IsColorManage, *GridConditions()))
        return;
    if (!ColorFilterDialog->GetColorManage())
        SwitchColorsOff();
    ApplyColorFilter();
}

void TfrmSingle::ApplyColorFilter() {
    const TColorConditions* conditions = GridConditions();
    const QString where = MainWhere;
    const QString order = MainOrder;
    RunQuery([&] {
        // The filter must not become part of later filters.
        const ScopedValue unfiltered(MainWhere, where);
        const QString filter =
            WithDatabase(conditions ? FilterCondition(*conditions, where) : where, Brokers->Database);
        if (!Attempt([&] { OpenQuery(filter, order); })) {
            Brokers->ShowMsg(msg::kError,
                             {GetLangText("TfrmSingle", "sColorFilterError", "颜色筛选出错！！")});
            OpenQuery(where, order);
        }
    });
    ShowBrowsePage();
}

void TdmSingle::cdsMainAfterScroll(TDataSet* dataSet) {
    if (Form().CallerText.isEmpty())
        RefreshRecordColor();
    TdmBase::cdsMainAfterScroll(dataSet);
}

void TdmSingle::RefreshRecordColor() {
    TfrmSingle& form = Form();
    if (!form.IsColorManage)
        return;
    Attempt([&] {
        // An export or a search may have fetched many packets since the last move.
        while (cdsMainColor->Active() && cdsMainColor->RecordCount() < cdsMain->RecordCount() &&
               cdsMainColor->GetNextPacket() > 0) {
        }
        if (!form.ColorManager)
            return;
        form.ColorManager->RestoreControls();
        if (cdsMainColor->Active() && LocateColorRow(*cdsMainColor, KeyFields, form.GetKeyValues()))
            form.ColorManager->ApplyControlColors(*cdsMainColor);
    });
}

void TdmSingle::ReloadColorsAfterSave() {
    TfrmSingle& form = Form();
    if (!form.IsColorManage || !cdsMainColor->Active())
        return;
    if (form.EditMode() == emAdd)
        form.ReloadRecordColor();
    else
        form.ReloadColorData(form.MainWhere, form.MainOrder);
    RefreshRecordColor();

    // After a colour filter or a cancel, the remembered condition is wider than that of the records on show,
    // whose styles may then lie in any packet.
    const auto hasStyle = [&](int row) {
        const RowPeek peek(*cdsMain, row);
        return LocateColorRow(*cdsMainColor, KeyFields, form.GetKeyValues());
    };
    Attempt([&] {
        if (std::ranges::all_of(std::views::iota(0, cdsMain->RecordCount()), hasStyle))
            return;
        FetchAllRecords(*cdsMainColor);
        RefreshRecordColor();
    });
}

}  // namespace tessor
