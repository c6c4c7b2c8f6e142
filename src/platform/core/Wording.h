// The language in which the platform and the suite word their own texts. It is the interface's language of
// the process, or, on a server's thread, that of the client the thread serves.
//
//     throw ESocketError(Say("无法连接%1。", "%1 cannot be reached.").arg(place));
#pragma once

#include <QString>
#include <optional>

namespace tessor {

enum class Language { Simplified, Traditional, English };

// This thread's language when it has one, else the process's.
Language TextLanguage();
void SetTextLanguage(Language language);

// This thread speaks the language until the scope ends.
class [[nodiscard]] ThreadLanguage {
public:
    explicit ThreadLanguage(Language language);
    Q_DISABLE_COPY_MOVE(ThreadLanguage)
    ~ThreadLanguage();

private:
    std::optional<Language> saved_;
};

// How a Simplified text reads in Traditional characters. Until one is set, Traditional reads as Simplified.
using Rewording = QString (*)(const QString& simplified);
void SetTraditionalWording(Rewording reword);

// The Chinese text, converted for a Traditional reader, or the English one.
QString Say(const char* chinese, const char* english);

// The short names by which a connection tells its server the language: "chs", "cht", "eng".
QString LanguageTag(Language language);
std::optional<Language> LanguageOfTag(const QString& tag);

}  // namespace tessor
