// The root data module: its second connection, to the lookup-data server.
#include "frame/RadicalCD.h"

namespace tessor {

void TdmRadical::AddLookupConnection() {
    scLookUpData = AddComponent<TSocketConnection>("scLookUpData");
    scLookUpData->ServerName = "ZavloS.Class1";
    scLookUpData->ServerGUID = "{BB19C8CE-93C6-11D2-B924-0080C8938389}";
    scLookUpData->Address = "127.0.0.1";
}

bool TdmRadical::ConnectLookup() {
    scLookUpData->Address = MIDAS->Address;
    scLookUpData->Port = MIDAS->Port;
    OpenConnection(*scLookUpData);
    return true;
}

void TdmRadical::DisconnectLookup() {
    scLookUpData->SetConnected(false);
}

}  // namespace tessor
