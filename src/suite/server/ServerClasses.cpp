#include "suite/server/ServerClasses.h"

#include "platform/core/Wording.h"
#include "suite/components/conversion/Scripts.h"
#include "suite/server/CompanyServer.h"
#include "suite/server/ProgramServer.h"

namespace tessor::suite {

// Programs connect to the lookup-data server, but call nothing on it.
ServerClasses::ServerClasses(const QString& home)
    : program_(kProgramServerClass, [this, home] { return std::make_shared<ProgramServer>(home, Spares()); }),
      lookup_(kLookupServerClass, [] { return std::make_shared<Dispatch>(); }),
      company_(kCompanyServerClass,
               [this, home] { return std::make_shared<CompanyServer>(home, Spares()); }) {
    // What the server says to a Traditional client is converted as the client's other texts are.
    SetTraditionalWording(ToTraditional);
}

std::shared_ptr<SpareConnections> ServerClasses::Spares() {
    const std::scoped_lock lock(sparesMutex_);
    std::shared_ptr<SpareConnections> spares = spares_.lock();
    if (!spares)
        spares_ = spares = std::make_shared<SpareConnections>();
    return spares;
}

}  // namespace tessor::suite
