#include "suite/shell/Manager.h"

#include "suite/shell/Counter.h"
#include "suite/shell/Help.h"
#include "suite/shell/Lookups.h"
#include "suite/shell/Validator.h"

namespace tessor::suite {

namespace {

constexpr int kProductId = 3;

}  // namespace

Manager::Manager(WorkplacePtr workplace, int dependencyVersion)
    : workplace_(std::move(workplace)), messages_(workplace_->Home() + "/Messages.ini") {
    Publish("DependencyVersion", [dependencyVersion] { return dependencyVersion; });
    Publish("ProductID", [] { return kProductId; });
    // The user is logged in already; this raises when the server is out of reach.
    Publish("Connect", [this] { workplace_->Select("SELECT 1"); });
    Publish("Com_Validator", [this] { return Variant(std::make_shared<Validator>(workplace_)); });
    Publish("Com_Zavlo", [this] { return Variant(std::make_shared<Lookups>(workplace_)); });
    Publish("Com_Counter", [this] { return Variant(std::make_shared<Counter>(workplace_)); });
    Publish("GetMessage", &Manager::GetMessage);
    Publish("CallHelp",
            [this](const Variant& topic) { ShowHelp(*workplace_, topic[0].ToText(), topic[1].ToText()); });
    Publish("ExecWork", &Manager::ExecWork);
}

// Chinese texts stay Simplified: the program converts them. An unknown message reads as its code.
QString Manager::GetMessage(const QString& kind, const QString& code) const {
    return messages_.ReadString(workplace_->TextSection(), kind + code, kind + code);
}

int Manager::ExecWork(const Variant& caller, const Variant& condition, const Variant& run, Variant&,
                      Variant&) {
    if (!RunProgram)
        return kNoSuchProgram;
    return RunProgram(caller[2].ToText(), {run[0].ToInt(), condition.ToTextOrEmpty(), run[2]});
}

}  // namespace tessor::suite
