// The automation classes of the application server.
#pragma once

#include <QString>
#include <memory>
#include <mutex>

#include "platform/core/Automation.h"

namespace tessor::suite {

class SpareConnections;

inline constexpr char kProgramServerClass[] = "VrkQT58S.Class1";
inline constexpr char kLookupServerClass[] = "ZavloS.Class1";
inline constexpr char kCompanyServerClass[] = "TessorS.Class1";

// While this object lives, the classes can be created in this process, on the databases of an installation.
// Their refusals are worded in the client's language: the one that a socket connection names, or else this
// process's.
class ServerClasses {
public:
    explicit ServerClasses(const QString& home);

private:
    // The servers' spare connections live while one of the servers does: a server process whose clients have
    // all gone leaves the databases closed, as one that never had a client does.
    std::shared_ptr<SpareConnections> Spares();

    std::mutex sparesMutex_;
    std::weak_ptr<SpareConnections> spares_;
    AutomationClass program_;
    AutomationClass lookup_;
    AutomationClass company_;
};

}  // namespace tessor::suite
