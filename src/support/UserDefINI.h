// The voucher formats that this workstation prints by default, kept in "UserDef.ini" of the client folder.
#pragma once

#include <QString>
#include <QStringList>

namespace tessor {

// Stands for "no default": it is answered for a missing key, and never stored.
constexpr char kNoVoucherFormat[] = "<New>";

class TUserDefIni {
public:
    TUserDefIni();

    void Load();
    // Answers from what was last loaded.
    QString GetVoucherFormat(const QString& program, const QString& name) const;
    // Writes to the file at once, and loads it again.
    void SetVoucherFormat(const QString& program, const QString& name, const QString& value);
    // Deletes from the file only.
    void DeleteVoucherFormat(const QString& program, const QString& name);

private:
    QStringList cache_;  // "key=value"
    QString fileName_;
};

// A key of a settings file cannot hold "=".
QString EscapeVoucherName(const QString& name);

}  // namespace tessor
