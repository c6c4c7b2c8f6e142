/*
 * Picks the Chinese or English wording by the language of the calling thread. SetTextLanguage sets
 * what threads without a language of their own use, ThreadLanguage overrides it for one thread,
 * and Say asks TextLanguage at each call. The process-wide settings are atomic, so one thread may
 * set them while others read.
 */
#include "platform/core/Wording.h"

#include <atomic>
#include <utility>

namespace tessor {

namespace {

std::atomic<Language> processLanguage = Language::Simplified;
thread_local std::optional<Language> threadLanguage;
std::atomic<Rewording> traditionalWording = nullptr;

constexpr std::pair<Language, const char*> kTags[] = {
    {Language::Simplified, "chs"},
    {Language::Traditional, "cht"},
    {Language::English, "eng"},
};

}  // namespace

Language TextLanguage() {
    return threadLanguage.value_or(processLanguage.load());
}

void SetTextLanguage(Language language) {
    processLanguage = language;
}

// Keeps the language it replaces, which may be none, so scopes can nest as long as they end in
// reverse order.
ThreadLanguage::ThreadLanguage(Language language) : saved_(std::exchange(threadLanguage, language)) {}

ThreadLanguage::~ThreadLanguage() {
    threadLanguage = saved_;
}

void SetTraditionalWording(Rewording reword) {
    traditionalWording = reword;
}

QString Say(const char* chinese, const char* english) {
    const Language language = TextLanguage();
    if (language == Language::English)
        return english;
    // Loaded once, so that the pointer tested is also the pointer called.
    const Rewording reword = traditionalWording;
    return language == Language::Traditional && reword ? reword(chinese) : QString(chinese);
}

QString LanguageTag(Language language) {
    for (const auto& [own, tag] : kTags) {
        if (own == language)
            return tag;
    }
    return {};
}

std::optional<Language> LanguageOfTag(const QString& tag) {
    for (const auto& [language, own] : kTags) {
        if (tag == own)
            return language;
    }
    return std::nullopt;
}

}  // namespace tessor
