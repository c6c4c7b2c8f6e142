// An automation object that stands before a real one, so that a test can change some of its answers.
#pragma once

#include <QHash>
#include <functional>

#include "platform/core/Automation.h"
#include "platform/core/Errors.h"

namespace tessor::kit {

class Proxy : public AutomationObject {
public:
    using Member = std::function<Variant(std::span<Variant> args)>;

    explicit Proxy(Variant real) : Real(std::move(real)) {}

    void Replace(const QString& name, Member member) { members_[name.toLower()] = std::move(member); }
    void Answer(const QString& name, const Variant& value) {
        Replace(name, [value](std::span<Variant>) { return value; });
    }
    void Fail(const QString& name, const QString& message) {
        Replace(name, [message](std::span<Variant>) -> Variant { throw Exception(message); });
    }
    void Restore(const QString& name) { members_.remove(name.toLower()); }

    Variant Invoke(const QString& name, std::span<Variant> args) override {
        const Member member = members_.value(name.toLower());
        return member ? member(args) : Real.ToObject()->Invoke(name, args);
    }
    void Put(const QString& name, std::span<Variant> args) override { Real.ToObject()->Put(name, args); }

    Variant Real;

private:
    QHash<QString, Member> members_;
};

// While it lives, programs that connect in process get the proxy as their application server.
class ProxiedServer {
public:
    Proxy* operator->() const { return proxy_.get(); }

private:
    static constexpr char kClass[] = "VrkQT58S.Class1";

    std::shared_ptr<Proxy> proxy_ = std::make_shared<Proxy>(CreateAutomationObject(kClass));
    AutomationClass registration_{kClass, [this] { return proxy_; }};
};

}  // namespace tessor::kit
