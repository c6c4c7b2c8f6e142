#include "suite/server/ServerClasses.h"

#include "platform/core/Wording.h"
#include "suite/components/conversion/Scripts.h"
#include "suite/server/CompanyServer.h"
#include "suite/server/ProgramServer.h"

namespace tessor::suite {

// Programs connect to the lookup-data server, but call nothing on it.
ServerClasses::ServerClasses(const QString& home)
    : spares_(std::make_shared<SpareConnections>()),
      program_(kProgramServerClass,
               [home, spares = spares_] { return std::make_shared<ProgramServer>(home, spares); }),
      lookup_(kLookupServerClass, [] { return std::make_shared<Dispatch>(); }),
      company_(kCompanyServerClass,
               [home, spares = spares_] { return std::make_shared<CompanyServer>(home, spares); }) {
    // What the server says to a Traditional client is converted as the client's other texts are.
    SetTraditionalWording(ToTraditional);
}

}  // namespace tessor::suite
