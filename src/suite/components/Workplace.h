// What the shell and the suite's components share: who works where, in which language, and the way to the
// company's data.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/core/Wording.h"
#include "platform/remote/SocketConnection.h"

namespace tessor::suite {

using tessor::Language;

// The UICodePage of the client settings that stands for a language.
int CodePageOf(Language language);
// The interface language of an installation, as its client settings say.
Language InterfaceLanguageOf(const QString& home);

struct ResultTable {
    QStringList Columns;
    std::vector<Variant> Rows;  // each an array of values

    // Only these columns, in this order. Raises for one that is not there.
    ResultTable Project(const QStringList& columns) const;
};

class Workplace {
public:
    // Reads the client settings and logs the user in. Raises when the server cannot be reached or refuses.
    Workplace(QString home, QString user);

    const QString& Home() const { return home_; }
    const QString& User() const { return user_; }
    // Also the name of its database.
    const QString& Company() const { return company_; }
    Language InterfaceLanguage() const { return language_; }

    // One of the two texts, as the interface language has it.
    QString Say(const char* chinese, const char* english) const;
    // A stored text as the user reads it, and a typed one as it is stored.
    QString Shown(const QString& stored) const;
    QString Stored(const QString& typed) const;
    // The section of an INI file that holds its texts for the interface language.
    QString TextSection() const { return language_ == Language::English ? "ENG" : "CHS"; }

    // One read-only statement in dialect 0, with its ? bound to the parameters.
    ResultTable Select(const QString& sql, std::vector<Variant> params = {});
    // A member of the company server. After a lost connection, the next call makes a new one.
    Variant CallServer(const QString& member, std::vector<Variant> args);

private:
    void Connect();

    QString home_;
    QString user_;
    QString company_;
    Language language_ = Language::Simplified;
    Scoped<TSocketConnection> connection_;
};

// Shared, since a program may hold on to a component for longer than the shell does.
using WorkplacePtr = std::shared_ptr<Workplace>;

}  // namespace tessor::suite
