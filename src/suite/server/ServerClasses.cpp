#include "suite/server/ServerClasses.h"

#include "suite/server/CompanyServer.h"
#include "suite/server/ProgramServer.h"

namespace tessor::suite {

// Programs connect to the lookup-data server, but call nothing on it.
ServerClasses::ServerClasses(const QString& home)
    : program_(kProgramServerClass, [home] { return std::make_shared<ProgramServer>(home); }),
      lookup_(kLookupServerClass, [] { return std::make_shared<Dispatch>(); }),
      company_(kCompanyServerClass, [home] { return std::make_shared<CompanyServer>(home); }) {}

}  // namespace tessor::suite
