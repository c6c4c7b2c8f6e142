// The single-table form: the controls of the user-defined fields, and their lookups.
#include "maintenance/SingleCF.h"

#include "controls/QzrEdit.h"
#include "frame/KnlRadical.h"
#include "platform/core/Format.h"
#include "support/LibVCLs.h"

namespace tessor {
namespace {

constexpr int kHighestUdfNumber = 100;
constexpr int kOutOfSight = -1000;
constexpr int kConditionValues = 10;
constexpr ValidatorCheck kColumnCaptions{"ADMMD", "03"};
constexpr ValidatorCheck kLookupLink{"F2LINK", "01"};

bool NamesTable(const QString& dataSourceSetting) {
    return !dataSourceSetting.isEmpty() && dataSourceSetting != "Custom";
}

}  // namespace

void TfrmSingle::SetupUDFControls() {
    TfrmBase::SetupUDFControls();
    if (!DataModule)
        return;
    // Each label and visibility would otherwise lay the grid out anew: once for all the fields is enough.
    const ControlsDisabled quiet(Data().cdsMain);
    std::vector<Variant> captions;
    QString plainCaption;
    int found = 0;
    for (int number = 1; number <= kHighestUdfNumber; ++number) {
        const QString name = "UDF" + ZeroPadInt(2, number);
        TField* field = Data().cdsMain->FindField(name);
        auto* edit = field ? Find<TKvBtnDBEdit>("ed" + name) : nullptr;
        if (!edit)
            continue;
        if (++found == 1) {
            captions = RowsOf(
                Brokers->QueryData(kColumnCaptions, VarArrayOf({Data().MainTable})).value_or(Variant()));
            plainCaption = GetLangMsg(dtClient, "TfrmSingle", "sUdfFieldDisplay", "自定义项%d");
        }

        const auto row =
            std::ranges::find(captions, name, [](const Variant& each) { return each[0].ToTextOrEmpty(); });
        field->SetDisplayLabel(row == captions.end() ? FormatLeniently(plainCaption, found)
                                                     : (*row)[HasChineseInterface() ? 1 : 2].ToTextOrEmpty());
        field->SetVisible(false);
        edit->Bind(Data().dsMain, name).Caption(field->DisplayLabel());
        if (auto* combo = Find<TKvDBComboBox>("cbo" + name)) {
            combo->Bind(Data().dsMain, name).Caption(field->DisplayLabel());
            combo->SetLeft(kOutOfSight);
        }
    }
}

QString TfrmSingle::UdfSetting(const TKvBtnDBEdit& edit, const QString& name) {
    return GetFormDoc().GetComponentValue(edit.Name(), name).value_or("");
}

void TfrmSingle::SetUdfHints() {
    if (!DataModule)
        return;
    const QString lookupHint = GetLangText("TfrmSingle", "sQuery", "%s查询");
    const QString phraseHint = GetLangText("TfrmSingle", "sHINT_PHRASE", "常用语查询");
    for (const TField* field : Data().cdsMain->Fields()) {
        auto* edit =
            field->FieldName().startsWith("UDF") ? Find<TKvBtnDBEdit>("ed" + field->FieldName()) : nullptr;
        if (!edit)
            continue;
        edit->SetButtonHint(NamesTable(UdfSetting(*edit, "DataSource"))
                                ? FormatLeniently(lookupHint, edit->Caption())
                                : phraseHint);
        edit->SetHint("[F2]" + edit->ButtonHint());
    }
}

void TfrmSingle::DoF2Key(int& key, TWinControl* control) {
    TfrmBase::DoF2Key(key, control);
    if (const auto* edit = qobject_cast<TKvBtnDBEdit*>(control); edit && edit->Name().startsWith("edUDF"))
        OpenUdfLookup(*Data().cdsMain, *edit);
}

void TfrmSingle::OpenUdfLookup(TDataSet& dataSet, const TKvBtnDBEdit& edit) {
    TField& field = *dataSet.FieldByName(edit.DataField());
    if (!NamesTable(UdfSetting(edit, "DataSource"))) {
        PickPhrase(field);
        return;
    }
    const QString file = UdfSetting(edit, "RefFileID");
    const auto link =
        Brokers->CheckValue(kLookupLink, VarArrayOf({"1", GetToken(file, "-", 1), GetToken(file, "-", 2)}));
    if (!link)
        return;

    Variant conditions = VarArrayOf(std::vector<Variant>(kConditionValues, ""));
    for (int i = 0; const QString& value : FieldTexts(dataSet, SplitNames(UdfSetting(edit, "RefCondID"))))
        conditions.Put(i++, value);
    const std::vector<Variant> rows = RowsOf(Brokers->F2GetData({
        .Table = (*link)[0].ToText(),
        .WindowNo = (*link)[1].ToText(),
        .Params = conditions,
        .ParentWindow = Handle(),
        .Text11 = UdfSetting(edit, "RefFieldID"),
        .Text12 = UdfSetting(edit, "F2FieldID"),
        .Text13 = UdfSetting(edit, "F2Field"),
    }));
    if (rows.empty())
        return;
    QStringList values;
    for (const Variant& value : rows[0].Items())
        values += value.ToTextOrEmpty();
    StoreFieldValue(&field, values.join(','));
}

}  // namespace tessor
