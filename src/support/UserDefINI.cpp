#include "support/UserDefINI.h"

#include "platform/core/Strings.h"
#include "platform/core/Text.h"
#include "platform/system/IniFile.h"
#include "support/LibStrs.h"

namespace tessor {
namespace {

constexpr char kSection[] = "VoucherFormatDef";

// A settings file keeps no blanks around its keys.
QString KeyOf(const QString& program, const QString& name) {
    return Trim(program + u'_' + EscapeVoucherName(name));
}

}  // namespace

TUserDefIni::TUserDefIni() {
    Load();
}

void TUserDefIni::Load() {
    fileName_ = MachineFolder() + "UserDef.ini";
    cache_ = TIniFile(fileName_).ReadSectionValues(kSection);
}

QString TUserDefIni::GetVoucherFormat(const QString& program, const QString& name) const {
    const int index = IndexOfName(cache_, KeyOf(program, name));
    return index < 0 ? kNoVoucherFormat : ValuePart(cache_[index]);
}

void TUserDefIni::SetVoucherFormat(const QString& program, const QString& name, const QString& value) {
    if (SameText(value, kNoVoucherFormat)) {
        DeleteVoucherFormat(program, name);
    } else {
        TIniFile file(fileName_);
        file.WriteString(kSection, KeyOf(program, name), Trim(value));
        file.Save();
    }
    Load();
}

void TUserDefIni::DeleteVoucherFormat(const QString& program, const QString& name) {
    TIniFile file(fileName_);
    file.DeleteKey(kSection, KeyOf(program, name));
    file.Save();
}

QString EscapeVoucherName(const QString& name) {
    return QString(name).replace(u'=', "$EQUAL$");
}

}  // namespace tessor
