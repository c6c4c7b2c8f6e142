#include "platform/core/Automation.h"

#include <algorithm>
#include <ranges>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

namespace tessor {
namespace {

std::vector<const AutomationClass*>& AutomationClasses() {
    static std::vector<const AutomationClass*> classes;
    return classes;
}

}  // namespace

Variant Dispatch::Invoke(const QString& member, std::span<Variant> args) {
    return Run(readers_, member, args);
}

void Dispatch::Put(const QString& property, std::span<Variant> args) {
    Run(writers_, property, args);
}

void Dispatch::Add(std::vector<Entry>& entries, Entry entry) {
    std::erase_if(entries, [&](const Entry& other) { return SameText(other.Name, entry.Name); });
    entries.push_back(std::move(entry));
}

Variant Dispatch::Run(const std::vector<Entry>& entries, const QString& name, std::span<Variant> args) {
    const auto entry = std::ranges::find_if(entries, [&](const Entry& e) { return SameText(e.Name, name); });
    if (entry == entries.end())
        throw EAutomationError(QString("Member '%1' is not supported by the automation object").arg(name));
    if (args.size() != entry->Arity) {
        throw EAutomationError(QString("Member '%1' takes %2 arguments, not %3")
                                   .arg(entry->Name)
                                   .arg(entry->Arity)
                                   .arg(args.size()));
    }
    return entry->Run(args);
}

AutomationClass::AutomationClass(QString progId, Factory factory)
    : progId_(std::move(progId)), factory_(std::move(factory)) {
    AutomationClasses().push_back(this);
}

AutomationClass::~AutomationClass() {
    std::erase(AutomationClasses(), this);
}

Variant CreateAutomationObject(const QString& progId) {
    for (const AutomationClass* registered : AutomationClasses() | std::views::reverse) {
        if (SameText(registered->progId_, progId))
            return registered->factory_();
    }
    throw EAutomationError(QString("The class \"%1\" is not registered").arg(progId));
}

}  // namespace tessor
