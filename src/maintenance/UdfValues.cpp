// The single-table form and data module: user-defined values that the server computes.
#include "maintenance/SingleCF.h"
#include "platform/core/Format.h"
#include "platform/core/Scope.h"
#include "platform/core/Strings.h"
#include "platform/core/Text.h"
#include "support/LibVCLs.h"

namespace tessor {
namespace {

const char* LineFilter(UdfFilter filter) {
    switch (filter) {
        case UdfFilter::WithRelatedFields: return " TL012 <> '' ";
        case UdfFilter::WithoutRelatedFields: return " TL012 = '' ";
        default: return " 1=1 ";
    }
}

}  // namespace

TUDFFields TfrmSingle::GetUdfDefinitions(const QString& program, const QString& kind,
                                         UdfFilter filter) const {
    const QString sql =
        QString(
            " SELECT TL006,TL013,TL012 FROM $$ADMTK ADMTK  LEFT JOIN $$ADMTL ADMTL ON TK001 = TL001 "
            "AND TL010 = 'Y'  WHERE ") +
        LineFilter(filter) + " AND TK003 = 'Y' AND TL005 = " + QuotedStr(kind) +
        " AND TL003 = " + QuotedStr(program) + " ORDER BY TL011 ";
    TUDFFields definitions;
    for (const Variant& row : Brokers->SimpleSql(sql, "TL006,TL013,TL012")) {
        definitions.push_back({row[0].ToTextOrEmpty(), row[1].ToTextOrEmpty()});
        for (const QString& reference : row[2].ToTextOrEmpty().split(';', Qt::SkipEmptyParts))
            definitions.back().RelatedFields.push_back({reference, ResolveUDFField(reference)});
    }
    return definitions;
}

// A reference is a table, ".", a field and one closing character.
TField* TfrmSingle::ResolveUDFField(const QString& reference) const {
    QString fieldName = GetToken(reference, ".", 2);
    fieldName.chop(1);
    return FindMainField(GetToken(reference, ".", 1), fieldName);
}

void TfrmSingle::HookUdfDefinitions(const QString& program, const QString& kind) {
    UdfDefinitions = GetUdfDefinitions(program, kind, UdfFilter::WithRelatedFields);
    for (const TUDFField& definition : UdfDefinitions) {
        for (const TUDFRelatedField& related : definition.RelatedFields) {
            if (related.Field)
                related.Field->OnChange = {this, &TfrmSingle::UDFRelatedFieldChange};
        }
    }
}

std::optional<QString> TfrmSingle::QueryUDFValue(const TUDFField& definition,
                                                 const QStringList& values) const {
    QStringList parameters;
    for (const TUDFRelatedField& related : definition.RelatedFields)
        parameters += related.Field ? related.Field->AsString() : ValueOf(values, related.Name);
    const std::vector<Variant> rows = RowsOf(Brokers->CallServer(
        "QueryUDFData",
        VarArrayOf({definition.Expression, "", Brokers->Database, "N", VarArrayOfTexts(parameters)})));
    return rows.empty() || !rows[0].IsArray() ? std::nullopt : std::optional(rows[0][0].ToTextOrEmpty());
}

void TfrmSingle::UDFRelatedFieldChange(TField* field) {
    if (field->DataSet() != Data().cdsMain)
        return;
    if (!udfChange_.IsRunning())
        udfChange_ = {};
    for (const TUDFField& definition : UdfDefinitions) {
        if (!definition.FindByField(field) || !udfChange_.Enter(definition))
            continue;
        const bool written = Attempt([&] {
            StoreFieldValue(Data().cdsMain->FieldByName(definition.TargetField),
                            QueryUDFValue(definition).value_or(""));
        });
        udfChange_.Leave();
        if (!written && !std::exchange(udfChange_.FailureReported, true))
            ReportUdfFailure(definition);
    }
}

void TfrmSingle::ReportUdfFailure(const TUDFField& definition) const {
    const TField* target = Data().cdsMain->FindField(definition.TargetField);
    const QString text =
        GetLangText("TfrmSingle", "sUDFError", "自定义栏位(%s)赋值错误，可能是类型不匹配！！");
    Brokers->ShowMsg(msg::kError,
                     {FormatLeniently(text, target ? target->DisplayLabel() : definition.TargetField)});
}

void TdmSingle::ApplyUDFDefaults() {
    bool reported = false;
    for (const TUDFField& definition :
         Form().GetUdfDefinitions(Brokers->ProgramID, kMainRecordValues, UdfFilter::WithoutRelatedFields)) {
        const bool written = Attempt([&] {
            if (const auto value = Form().QueryUDFValue(definition))
                StoreFieldValue(cdsMain->FindField(definition.TargetField), *value);
        });
        if (!written && !std::exchange(reported, true))
            Form().ReportUdfFailure(definition);
    }
}

}  // namespace tessor
