/*
 * An alert entry takes its file name and its time stamp from one reading of the clock, so the two
 * agree even at midnight. WriteAlertLog hands both to AppendLogLine together with MachineFolder,
 * which is worked out anew for each entry.
 */
#include <QDateTime>
#include <QLocale>
#include <algorithm>

#include "platform/system/Files.h"
#include "platform/system/Host.h"
#include "support/LibStrs.h"
#include "support/LogFile.h"
#include "support/WelkorINI.h"

namespace tessor {
namespace {

// The first of the candidates that the user's format uses, or else the first candidate.
QChar SeparatorOf(const QString& format, QStringView candidates) {
    // The format is scanned from its start, so its own order decides, not that of the candidates:
    // "dd.MM.yyyy" gives a dot.
    const auto found = std::ranges::find_first_of(format, candidates);
    return found == format.end() ? candidates.front() : *found;
}

QString Stamp(const QDateTime& moment) {
    const QLocale locale;
    const QChar date = SeparatorOf(locale.dateFormat(QLocale::ShortFormat), u"/-.");
    const QChar time = SeparatorOf(locale.timeFormat(QLocale::ShortFormat), u":.");
    // The separators go in after formatting, so they are never read as part of the pattern. No
    // date candidate is a colon, so the second replacement leaves the date alone.
    return moment.toString(u"yyyy/MM/dd HH:mm:ss:zzz").replace(u'/', date).replace(u':', time);
}

QString PeriodFormat(const QString& period) {
    if (period == "Y")
        return "yyyy";
    // Any period other than "Y" and "M" counts as a day.
    return period == "M" ? "yyyyMM" : "yyyyMMdd";
}

}  // namespace

bool WriteAlertLog(const QString& name, const QString& text, const QString& period) {
    const QDateTime now = Now();
    // The name "libstrs" with period "M" gives "Alert_libstrs_202405.log" in May 2024. A name that
    // has a dot gets no ".log".
    const QString fileName =
        "Alert_" + name + u'_' + now.toString(PeriodFormat(period)) + (name.contains(u'.') ? "" : ".log");
    return AppendLogLine(MachineFolder(), fileName, Stamp(now), text);
}

QString GetLogRoot() {
    const QString clientPath = ReadWelkorValue("ClientPath");
    return clientPath.isEmpty() ? ReadWelkorValue("ServerPath") : clientPath;
}

QString MachineFolder() {
    const QString root = GetLogRoot();
    return root.isEmpty() ? ExtractFilePath(ExecutablePath()) : WithTrailingBackslash(root);
}

}  // namespace tessor
