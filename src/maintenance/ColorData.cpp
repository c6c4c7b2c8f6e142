// The colour data set of the maintenance data module and form: a row of style texts for each main record.
#include "frame/KnlRadical.h"
#include "maintenance/BaseCD.h"
#include "maintenance/BaseCF.h"
#include "platform/core/Scope.h"

namespace tessor {

void TdmBase::AddColorData() {
    cdsMainColor = AddPacketDataSet("cdsMainColor");
    dsMainColor = AddComponent<TDataSource>("dsMainColor");
}

void TdmBase::OpenColorData() {
    cdsMainColor->PacketRecords = cdsMain->PacketRecords;
    cdsMainColor->ProviderName = "pvdColor";
    // Without it the records merely keep their plain colours.
    Attempt([this] { cdsMainColor->Open(); });
}

void TfrmBase::RememberCondition(const QString& where, const QString& orderBy) {
    MainWhere = where;
    MainOrder = orderBy;
    ReloadColorData(where, orderBy);
}

bool TfrmBase::ReloadColorData(const QString& where, const QString& orderBy) {
    const bool failed = OpenDataSetWhere(*Data().cdsMainColor, where, orderBy).has_value();
    return Attempt([this] { AfterReloadColor(); }) && !failed;
}

bool TfrmBase::ReloadRecordColor() {
    MainWhere = TdmRadical::BuildKeyWhere(*Data().cdsMain, Data().KeyFields, {}, Data().MainTable);
    return ReloadColorData(MainWhere, {});
}

}  // namespace tessor
