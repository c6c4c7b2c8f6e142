/*
 * Turns the command line into ShellOptions, or raises an exception with a text the user can act
 * on. ParseOptions lets Qt split the arguments, then checks the values one at a time;
 * LanguageNamed and CallerText convert the two that need more than a copy. Nothing is started or
 * written here, so a bad argument has no effect on an installation.
 */
#include "suite/shell/Options.h"

#include <QCommandLineParser>
#include <QFile>
#include <QMap>
#include <QStringDecoder>

#include "platform/core/Text.h"
#include "platform/system/CodePage.h"
#include "suite/server/Installation.h"

namespace tessor::suite {

const char kUsage[] = R"(Usage: tessor-shell [options]

  --home DIR       the installation folder, made on first use (default: tessor in your data folder)
  --user ID        ADMIN (the default), CLERK or VIEWER in the sample company
  --language LANG  chs, cht or eng; the installation keeps it
  --mode N         1 add, 3 edit, 5 print, 7 add one record, 8 edit one record,
                   12 without the company's form settings, 13 import
  --param TEXT     a condition, or with --mode 13 the XML to import; @FILE reads it from a file
  --earlier        act as the earlier shell, and load the earlier build
  --help           show this text
)";

namespace {

Language LanguageNamed(const QString& name) {
    static const QMap<QString, Language> kLanguages = {
        {"chs", Language::Simplified}, {"cht", Language::Traditional}, {"eng", Language::English}};
    if (!kLanguages.contains(name))
        throw Exception(QString("--language takes chs, cht or eng, not '%1'.").arg(name));
    return kLanguages[name];
}

// A file is Unicode when it reads as such, and otherwise in code page 936.
QString CallerText(const QString& param) {
    // Text without the @ is used as it stands; @in.xml reads the file in.xml.
    if (!param.startsWith('@'))
        return param;
    QFile file(param.mid(1));
    // A lone @ leaves an empty file name and is refused like an unreadable file.
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        throw Exception(
            QString("The file '%1' cannot be read: %2.").arg(file.fileName(), file.errorString()));
    const QByteArray bytes = file.readAll();
    // A byte order mark decides the encoding, and without one UTF-8 is tried. Stateless makes a
    // sequence cut off at the end count as an error, where the decoder would otherwise wait for
    // more bytes.
    QStringDecoder decoder(QStringDecoder::encodingForData(bytes).value_or(QStringDecoder::Utf8),
                           QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    // One invalid sequence sends the whole file to the other code page. The bytes B0 A1, for
    // example, cannot start a UTF-8 character.
    return decoder.hasError() ? DecodeText(bytes, kCodePageGB) : text;
}

}  // namespace

std::optional<ShellOptions> ParseOptions(const QStringList& arguments) {
    ShellOptions options;
    QCommandLineParser parser;
    parser.addOptions({{"home", "", "DIR", DefaultHome()},
                       {"user", "", "ID", options.User},
                       {"language", "", "LANG"},
                       {"mode", "", "N", "0"},
                       {"param", "", "TEXT"},
                       QCommandLineOption("earlier"),
                       QCommandLineOption(QStringList{"help", "h"})});
    // Unlike process, parse neither prints nor exits, so the caller decides how an error is shown.
    if (!parser.parse(arguments))
        throw Exception(parser.errorText());
    // Help comes before the checks below, so it is answered even beside a bad mode or language.
    if (parser.isSet("help"))
        return std::nullopt;
    if (!parser.positionalArguments().isEmpty())
        throw Exception(QString("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));

    options.Home = parser.value("home");
    if (options.Home.isEmpty())
        throw Exception("--home takes a folder.");
    options.User = parser.value("user");
    options.Earlier = parser.isSet("earlier");
    // Left unset without the option, which tells the shell to keep the installation's language.
    if (parser.isSet("language"))
        options.InterfaceLanguage = LanguageNamed(parser.value("language"));
    const std::optional<int> mode = TryStrToInt(parser.value("mode"));
    if (!mode)
        throw Exception(QString("--mode takes a number, not '%1'.").arg(parser.value("mode")));
    options.Call.Mode = *mode;
    options.Call.Text = CallerText(parser.value("param"));
    return options;
}

}  // namespace tessor::suite
