// The program's data module: its fields, in the order of the grid's columns, and the rules attached to them.
#include "program/Pkvi17CD.h"

namespace tessor {
namespace {

// Zero can stand for a number because the text fields here are at least one character long.
// Declare tests for it and then makes a float field, which takes no size.
constexpr int kNumber = 0;  // in place of a size
constexpr int kUdfSize = 255;

enum Look { kShown, kHidden };

// A row may stop after its size: the defaults then give a hidden field with an empty label and
// width 0. Rows that set a label or a width have to spell out the members before it.
struct FieldDeclaration {
    const char* Name;
    int Size;
    Look Visibility = kHidden;
    const char* Label = "";
    int Width = 0;
};

// A display width of the current build, and the narrower one of the earlier.
constexpr int Width(int current, int earlier) {
    // Chosen at compile time: Width(7, 4) gives MB003 a display width of 7 in the current build
    // and 4 in the earlier one.
    return kEarlierBuild ? earlier : current;
}

// clang-format off
constexpr FieldDeclaration kFields[] = {
    // name        size     look     label                     width
    {"MB002",       4,      kShown,  "单别",                   6},
    {"MB002C",      10,     kShown,  "单别名称",               10},
    {"MB003",       4,      kShown,  "凭证单别",               Width(7, 4)},
    {"MB003C",      10,     kShown,  "单别名称",               10},
    {"MB048",       1,      kShown,  "凭证生成方式",           Width(11, 1)},
    {"MB021",       1,      kShown,  "同单号科目汇总",         Width(13, 1)},
    {"MB027",       1,      kShown,  "发出商品处理",           Width(11, 1)},
#if !PKVI17_EARLIER
    {"MB049",       1,      kShown,  "销退单赠品计入发出商品", 20},
    {"MB050",       1,      kShown,  "销退单备品计入发出商品", 20},
#endif
    {"MB034",       1,      kShown,  "销退会计科目来源",       18},
    {"MB006",       20,     kShown,  "销退会计科目",           20},
    {"MB006C",      60,     kShown,  "科目名称",               30},
#if !PKVI17_EARLIER
    {"MB037",       1,      kShown,  "赠品会计科目来源",       14},
    {"MB009",       20,     kShown,  "赠品会计科目",           20},
    {"MB009C",      60,     kShown,  "科目名称",               20},
    {"MB038",       1,      kShown,  "备品会计科目来源",       14},
    {"MB008",       20,     kShown,  "备品会计科目",           20},
    {"MB008C",      60,     kShown,  "科目名称",               20},
#endif
    {"MB035",       1,      kShown,  "存货会计科目来源",       18},
    {"MB012",       20,     kShown,  "存货会计科目",           20},
    {"MB012C",      60,     kShown,  "科目名称",               30},
    {"MB036",       1,      kShown,  "成本会计科目来源",       18},
    {"MB007",       20,     kShown,  "成本会计科目",           20},
    {"MB007C",      60,     kShown,  "科目名称",               30},
    {"MB018",       6,      kShown,  "借方摘要来源",           Width(11, 6)},
    {"MB022",       6,      kShown,  "贷方摘要来源",           Width(11, 6)},
    {"MB019",       255,    kShown,  "备注",                   20},
    {"MB004",       1,      kHidden, "凭证生成方式",           1},
    {"COMPANY",     10},
    {"CREATOR",     10},
    {"USR_GROUP",   10},
    {"CREATE_DATE", 17,     kHidden, "",                       23},
    {"MODIFIER",    10},
    {"MODI_DATE",   17,     kHidden, "",                       23},
    {"FLAG",        kNumber},
    {"MB001",       2,      kHidden, "单据性质"},
    {"MB005",       1},
#if PKVI17_EARLIER
    {"MB008",       20,     kHidden, "借方会计科目(税额)",     20},
#endif
    {"MB010",       20},
    {"MB011",       20},
    {"MB014",       20},
    {"MB015",       20},
    {"MB016",       20},
    {"MB017",       20},
    {"MB020",       1,      kHidden, "分录类别",               1},
    {"MB023",       20},
    {"MB024",       20},
#if PKVI17_EARLIER
    {"MB009",       20,     kHidden, "借方会计科目(销退)",     20},
    {"MB009C",      60,     kHidden, "科目名称",               60},
#endif
    {"MB013",       20,     kHidden, "贷方会计科目(成本)",     20},
#if PKVI17_EARLIER
    {"MB013C",      60,     kHidden, "科目名称",               60},
#endif
    {"MB025",       6,      kHidden, "借方摘要来源",           6},
    {"MB026",       6,      kHidden, "贷方摘要来源",           6},
};
// clang-format on

// The user-defined fields follow, in runs of six.
constexpr int kUdfRunLength = 6;
// A run takes six numbers from First on: 1 yields UDF01 to UDF06 and 51 yields UDF51 to UDF56. The
// order of the runs matters, because the earlier build declares just the first two of them.
constexpr struct {
    int First;
    int Size;
    int Width = 0;
} kUdfRuns[] = {{1, kUdfSize, 20}, {51, kNumber}, {7, kUdfSize}, {57, kNumber}};

// The name is passed apart from the declaration because the user-defined fields compute theirs and
// leave declaration.Name null.
void Declare(TDataSet& dataSet, const QString& name, const FieldDeclaration& declaration) {
    TField* field = nullptr;
    // FLAG, for example, has kNumber and becomes a float field, while MB002 becomes a string field
    // of 4.
    if (declaration.Size == kNumber)
        field = dataSet.AddField<TFloatField>(name);
    else
        field = dataSet.AddField<TStringField>(name, declaration.Size);
    field->SetDisplayLabel(declaration.Label);
    field->SetDisplayWidth(declaration.Width);
    field->SetVisible(declaration.Visibility == kShown);
}

}  // namespace

TdmPkvi17::TdmPkvi17(TComponent* owner) : TdmSingle(owner) {
    SetName("dmPkvi17");
    MIDAS->ServerName = "VrkQT58S.Class1";
    MIDAS->Address = "127.0.0.1";
    cdsMain->ProviderName = "pvdMain";
    // The fields have to exist before the rules, since AttachRules looks them up by name and uses
    // several of them without a test for null.
    DeclareFields();
    AttachRules();
}

// Declares the table first and the user-defined runs after it, so a row's place in kFields is also
// the field's place in the data set. The control types follow at the end because they are set by
// field name.
void TdmPkvi17::DeclareFields() {
    for (const FieldDeclaration& declaration : kFields)
        Declare(*cdsMain, declaration.Name, declaration);
    // The earlier build stops after UDF01 to UDF06 and UDF51 to UDF56. The current one goes on
    // with UDF07 to UDF12 and UDF57 to UDF62.
    for (const auto& run : std::span(kUdfRuns).first(kEarlierBuild ? 2 : 4)) {
        for (int number = run.First; number < run.First + kUdfRunLength; ++number)
            Declare(*cdsMain, "UDF" + ZeroPadInt(2, number), {.Size = run.Size, .Width = run.Width});
    }

    // The earlier build declares neither MB049 nor MB050, so a name without a field is passed
    // over. Y and N are also the values that the window's FlagClick writes.
    for (const QString name : {"MB021", "MB027", "MB049", "MB050"}) {
        if (cdsMain->FindField(name))
            cdsMain->SetControlType(name, kCheckBoxControl, "Y;N");
    }
    for (const QString name : {"MB004", "MB034", "MB035", "MB036", "MB048", "MB037", "MB038"}) {
        // The control name follows the pattern of the window's AddGridEditor: MB048 gives
        // cboMB048G. If one side changes the pattern, the other has to follow.
        if (cdsMain->FindField(name))
            cdsMain->SetControlType(name, kCustomEditControl, "cbo" + name + 'G');
    }
}

// Needs the declared fields. Names taken with FindField may be missing from a build, while those
// taken with FieldByName are dereferenced at once and must be declared in both builds.
void TdmPkvi17::AttachRules() {
    // Document types, accounts and summary sources are codes: blanks at their ends mean nothing.
    for (const QString name : {"MB002", "MB003", "MB006", "MB007", "MB008", "MB009", "MB012", "MB013",
                               "MB018", "MB022", "MB025", "MB026"}) {
        // The cast gives null for a field that is missing as well as for one that is not text, and
        // both are left alone.
        if (auto* code = qobject_cast<TStringField*>(cdsMain->FindField(name)))
            code->Code = true;
    }
    for (const QString name : {"MB006", "MB007", "MB008", "MB009", "MB012", "MB013"}) {
        // In the earlier build MB008 is a hidden field with another label and without a name field
        // MB008C, so it gets no account handlers there.
        if (kEarlierBuild && name == "MB008")
            continue;
        TField& account = *cdsMain->FieldByName(name);
        account.OnSetText = {this, &TdmPkvi17::AccountSetText};
        account.OnValidate = {this, &TdmPkvi17::AccountValidate};
        // The name field is the account's name plus C, as MB006C for MB006. MB013C is declared in
        // the earlier build alone, hence the test.
        if (TField* accountName = cdsMain->FindField(name + 'C'))
            accountName->SetReadOnly(true);
    }
    cdsMain->FieldByName("MB002")->OnValidate = {this, &TdmPkvi17::cdsMainMB002Validate};
    cdsMain->FieldByName("MB003")->OnValidate = {this, &TdmPkvi17::cdsMainMB003Validate};
    // This takes the place of the AccountValidate that the loop above gave to MB012, so it has to
    // stay below the loop. MB012 keeps AccountSetText from there.
    cdsMain->FieldByName("MB012")->OnValidate = {this, &TdmPkvi17::cdsMainMB012Validate};
    cdsMain->FieldByName("MB027")->OnValidate = {this, &TdmPkvi17::cdsMainMB027Validate};
    cdsMain->FieldByName("MB034")->OnValidate = {this, &TdmPkvi17::cdsMainMB034Validate};
}

}  // namespace tessor
