// The broker: lookups, checks, named server functions, and running other programs.
#include "frame/Brokers.h"

#include "frame/RadicalCF.h"
#include "platform/core/Format.h"
#include "platform/core/Scope.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "support/Build.h"
#include "support/LibStrs.h"

namespace tessor {
namespace {

// For the answers -1 to -7 of the manager's ExecWork.
const QStringList& ExecWorkErrors() {
    static const QStringList kTexts = {
        "[%s]作业程序文档不存在!",
        "[%s]作业程序文档装入失败!",
        "[%s]作业程序启动时无法录入公用元件!",
        "[%s]作业程序启动时取作业权限错误!",
        "[%s]作业程序无运行作业权限!",
        "[%s]作业程序起始化错误!",
        "[%s]作业程序发生不可预知的错误!",
    };
    return kTexts;
}

}  // namespace

Variant TBrokers::F2GetData(const F2LookupRequest& request) const {
    if constexpr (!kEarlierBuild) {
        if (form_.IsExchanging())
            return LookupExchange(request);
    }
    if (!Zavlo.IsObject())
        return {};
    Variant elements = VarArrayOf({
        request.Table,
        request.WindowNo,
        request.Params,
        request.Flag3,
        request.CurrentText,
        CompanyID,
        Database,
        request.ParentWindow ? request.ParentWindow : form_.Handle(),
        1,
        request.Flag9,
        ProductIDOrDefault(),
        request.Text11,
        request.Text12,
        request.Text13,
        ServerItem("BaseLimited"),
        form_.RightSet.SeesFieldGroup2(),
        form_.RightSet.SeesFieldGroup1(),
        Manager,
        UserID,
    });
    return Zavlo.Call("F2GetData", ByRef(elements));
}

QString TBrokers::GetPhrase(const QString& text) const {
    Variant phrase = text;
    if (!Zavlo.IsObject() ||
        Zavlo.Call("GetPhrase2", UserID, CompanyID, form_.Handle(), ByRef(phrase)).ToInt() < 0)
        return {};
    return phrase.ToTextOrEmpty();
}

Variant TBrokers::ShowCharaters(int mode, bool flag, const QString& user, const QString& company,
                                TWindowHandle parentWindow) const {
    if (!Zavlo.IsObject())
        return {};
    return Zavlo.Call("ShowCharaters", user.isEmpty() ? UserID : user,
                      company.isEmpty() ? CompanyID : company, mode, flag,
                      QString::number(parentWindow ? parentWindow : form_.Handle()));
}

void TBrokers::PrepareValidator() const {
    Attempt([this] {
        Validator.Set("ProductID", form_.ProductID);
        Validator.Set("BaseLimited", ServerItem("BaseLimited"));
    });
}

std::optional<Variant> TBrokers::AskValidator(const char* member, ValidatorCheck check,
                                              Variant params) const {
    PrepareValidator();
    Variant result;
    bool matched = false;
    Attempt([&] {
        matched = Validator.Call(member, check.Table, check.Number, Database, ByRef(params), ByRef(result))
                      .ToBool();
    });
    return matched ? std::optional(result) : std::nullopt;
}

std::optional<Variant> TBrokers::CheckValue(ValidatorCheck check, const Variant& params) const {
    return AskValidator("CheckValue", check, params);
}

std::optional<Variant> TBrokers::QueryData(ValidatorCheck check, const Variant& params) const {
    return AskValidator("QueryData", check, params);
}

QString TBrokers::QueryMaxSeq(const TDataSet& dataSet, const QString& table, const QString& keyFields,
                              const QString& extra) const {
    const QStringList keys = keyFields.split(',');
    QStringList values;
    for (const QString& name : keys.first(keys.size() - 1))
        values += dataSet.FieldByName(Trim(name))->AsString();
    values += QString();

    PrepareValidator();
    QString nextNo = "unKnow";
    Attempt([&] {
        Variant answer;
        if (Validator
                .Call("QueryMaxSeq", table, keyFields, VarArrayOfTexts(values), extra, ProgramID, Database,
                      ByRef(answer))
                .ToBool())
            nextNo = answer.ToText();
    });
    return nextNo;
}

Variant TBrokers::CallServer(const QString& name, const Variant& params) const {
    return Counter.IsObject() ? Counter.Call("GETCOUNTER", name, params, VarArrayOf({CompanyID, Database}))
                              : Variant();
}

std::vector<Variant> TBrokers::SimpleSql(const QString& sql, const QString& columns) const {
    return RowsOf(CallServer("SimpleSql", VarArrayOf({sql, columns, Database, "N"})));
}

QString TBrokers::GetUserDefine(const QString& section) const {
    return CallServer("GetUserDefine", VarArrayOf({CompanyID, UserID, ProgramID, section})).ToTextOrEmpty();
}

Variant TBrokers::SetUserDefine(const QString& scope, const QString& path, const QString& value) const {
    return CallServer("SetUserDefine", VarArrayOf({CompanyID, UserID, scope, path, value}));
}

int TBrokers::ExecWork(const QString& program, const Variant& condition, const Variant& runArray,
                       Variant& result, bool showErrors) const {
    if (VarIsBlank(Manager))
        return -1;
    const Variant caller = VarArrayOf({UserID, CompanyID, program, form_.Handle()});
    const Variant run = VarIsBlank(runArray) ? VarArrayOf({0, 4, Variant()}) : runArray;
    result = {};
    const int code = Manager.Call("ExecWork", caller, condition, run, 0, ByRef(result)).ToInt();
    if (showErrors && code < 0) {
        const QString text = form_.GetLangText("TfrmRadical", "sExecWork" + QString::number(code).mid(1),
                                               ToInterface(ExecWorkErrors().value(-(code + 1))), false);
        ShowMsg(msg::kError, {FormatLeniently(text, ToInterface(GetProgramNameByID(program)))});
    }
    return code;
}

}  // namespace tessor
