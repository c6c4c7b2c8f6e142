// Late-bound objects: how they are implemented, and how they are made from a program identifier.
// Callers use Variant::Call, Get and Set.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"

namespace tessor {

// Member names compare without regard to case; an unknown one raises EAutomationError.
class AutomationObject : public std::enable_shared_from_this<AutomationObject> {
public:
    AutomationObject() = default;
    Q_DISABLE_COPY_MOVE(AutomationObject)
    virtual ~AutomationObject() = default;

    // Calls a method or reads a property. What the callee writes into `args` reaches by-reference arguments.
    virtual Variant Invoke(const QString& member, std::span<Variant> args) = 0;
    // Writes a property: its indexes, if any, then the value.
    virtual void Put(const QString& property, std::span<Variant> args) = 0;
};

// The base of objects that list their members in their constructor:
//     Publish("GetMessage", &Manager::GetMessage);
//     Publish("DependencyVersion", [] { return 8000; });
//     PublishProperty("ProductID", productId_);
// Parameters may be QString, bool, int, qint64, double or Variant; a Variant& is by reference.
class Dispatch : public AutomationObject {
public:
    Variant Invoke(const QString& member, std::span<Variant> args) override;
    void Put(const QString& property, std::span<Variant> args) override;

    template <class Member>
    void Publish(const QString& name, Member member) {
        Add(readers_, Adapt(name, std::move(member)));
    }

    template <class Member>
    void PublishSetter(const QString& name, Member member) {
        Add(writers_, Adapt(name, std::move(member)));
    }

    template <class T>
    void PublishProperty(const QString& name, T& variable) {
        Publish(name, [&variable] { return variable; });
        PublishSetter(name, [&variable](const T& value) { variable = value; });
    }

private:
    struct Entry {
        QString Name;
        std::size_t Arity;
        std::function<Variant(std::span<Variant>)> Run;
    };

    template <class T>
    static decltype(auto) Read(Variant& argument) {
        if constexpr (std::is_same_v<T, QString>)
            return argument.ToText();
        else if constexpr (std::is_same_v<T, bool>)
            return argument.ToBool();
        else if constexpr (std::is_same_v<T, int>)
            return argument.ToInt();
        else if constexpr (std::is_same_v<T, qint64>)
            return argument.ToInt64();
        else if constexpr (std::is_same_v<T, double>)
            return argument.ToFloat();
        else
            return (argument);
    }

    template <class Result, class... Args>
    static Entry MakeEntry(const QString& name, std::function<Result(Args...)> function) {
        auto run = [function = std::move(function)](std::span<Variant> args) {
            return [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>)->Variant {
                if constexpr (std::is_void_v<Result>)
                    return function(Read<std::decay_t<Args>>(args[kIndex])...), Variant();
                else
                    return function(Read<std::decay_t<Args>>(args[kIndex])...);
            }
            (std::index_sequence_for<Args...>());
        };
        return {name, sizeof...(Args), std::move(run)};
    }

    template <class Closure>
    static Entry Adapt(const QString& name, Closure closure) {
        return MakeEntry(name, std::function(std::move(closure)));
    }

    template <class Result, class Class, class... Args>
    Entry Adapt(const QString& name, Result (Class::*method)(Args...)) {
        return MakeEntry(name, std::function<Result(Args...)>(std::bind_front(method, Self<Class>())));
    }

    template <class Result, class Class, class... Args>
    Entry Adapt(const QString& name, Result (Class::*method)(Args...) const) {
        return MakeEntry(name, std::function<Result(Args...)>(std::bind_front(method, Self<Class>())));
    }

    template <class Class>
    Class* Self() {
        return static_cast<Class*>(this);
    }

    // Publishing a name again replaces its entry.
    static void Add(std::vector<Entry>& entries, Entry entry);
    static Variant Run(const std::vector<Entry>& entries, const QString& name, std::span<Variant> args);

    std::vector<Entry> readers_;
    std::vector<Entry> writers_;
};

// Makes a program identifier creatable for as long as this object lives. The newest registration wins.
class AutomationClass {
public:
    using Factory = std::function<std::shared_ptr<AutomationObject>()>;

    AutomationClass(QString progId, Factory factory);
    Q_DISABLE_COPY_MOVE(AutomationClass)
    ~AutomationClass();

private:
    friend Variant CreateAutomationObject(const QString& progId);

    QString progId_;
    Factory factory_;
};

// The identifier compares without regard to case; an unknown one raises EAutomationError.
Variant CreateAutomationObject(const QString& progId);

}  // namespace tessor
