#include "support/QXTLMGeneratorU.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"
#include "support/LibStrs.h"
#include "support/LogFile.h"

namespace tessor {
namespace {

constexpr int kRuleLength = 34;

QString CodedLine(const char* className, int number, int code, const QString& message) {
    return className + Format(" Error %.2d: Code: %d, Message: %s", number, code, message);
}

QStringList DetailLines(const Exception& error) {
    if (const auto* engine = dynamic_cast<const EDBEngineError*>(&error)) {
        QStringList lines;
        int number = 0;
        for (const auto& [code, message] : engine->Errors)
            lines << CodedLine("EDBEngineError", ++number, code, message);
        return lines;
    }
    if (const auto* system = dynamic_cast<const EWin32Error*>(&error))
        return {CodedLine("EWin32Error", 1, system->ErrorCode, error.Message())};
    if (const auto* file = dynamic_cast<const EInOutError*>(&error))
        return {CodedLine("EInOutError", 1, file->ErrorCode, error.Message())};
    return {"Exception is " + error.ClassName() + "\r\nMessage 01: " + error.Message()};
}

}  // namespace

void WriteExceptionReport(const Exception* error, const QString& where, const QString& programmerMessage) {
    const QString rule(kRuleLength, u'-');
    QStringList lines{rule + (IsBlank(where) ? QString() : " on " + where + u' ') + rule};
    if (error) {
        const QStringList details = DetailLines(*error);
        lines << "讯息信息:" << details << "ErrorMessage Count: " + QString::number(details.size());
    }
    if (!IsBlank(programmerMessage))
        lines << "Programer Message: " + programmerMessage;
    for (const QString& line : lines)
        WriteGeneratorLog(line);
}

bool WriteGeneratorLog(const QString& text) {
    const QDateTime now = Now();
    const QLocale locale;
    const QString stamp = locale.toString(now.date(), QLocale::ShortFormat) + u' ' +
                          locale.toString(now.time(), QLocale::LongFormat);
    return AppendLogLine(GetGeneratorLogRoot(), "Alert_QXTLMGenerator_" + now.toString(u"yyyyMMdd") + ".log",
                         stamp, text);
}

QString GetGeneratorLogRoot() {
    for (const QString& root : {GetLogRoot(), TempFolder()}) {
        if (!root.isEmpty())
            return root;
    }
    return "C:\\Temp";
}

}  // namespace tessor
