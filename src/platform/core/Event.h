// Events: one handler, an object and a method, that can be copied, emptied and compared.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/core/Errors.h"

class QObject;

namespace tessor {

// A handler of any signature: what is saved and restored when an event is reached by name.
class TMethod {
public:
    explicit operator bool() const { return thunk_ != nullptr; }
    friend bool operator==(const TMethod& a, const TMethod& b) {
        return a.object_ == b.object_ && a.method_ == b.method_;
    }

private:
    template <class Signature>
    friend class Event;

    void* object_ = nullptr;
    std::array<std::byte, sizeof(void (TMethod::*)())> method_{};
    void (*thunk_)() = nullptr;
    const std::type_info* signature_ = nullptr;
    std::shared_ptr<void> closure_;
};

template <class Signature>
class Event;

//     button->OnClick = {this, &TfrmX::buttonClick};    a virtual method dispatches as usual
//     button->OnClick = [&](QObject*) { ... };          equal only to its own copies
//     button->OnClick = {};
template <class... Args>
class Event<void(Args...)> : public TMethod {
public:
    Event() = default;

    template <class Object, class Class>
    Event(Object* object, void (Class::*method)(Args...)) {
        Bind(static_cast<Class*>(object), method);
    }

    template <class Closure, class = std::enable_if_t<std::is_invocable_v<Closure&, Args...> &&
                                                      !std::is_base_of_v<TMethod, Closure>>>
    Event(Closure closure) {
        closure_ = std::make_shared<Closure>(std::move(closure));
        object_ = closure_.get();
        SetThunk([](const TMethod& self, Args... args) {
            (*static_cast<Closure*>(self.object_))(std::forward<Args>(args)...);
        });
    }

    // Takes back a saved handler; one of another signature is refused.
    Event(const TMethod& method) : TMethod(method) {
        if (method && *method.signature_ != typeid(Thunk))
            throw EPropertyError("The handler does not fit the event");
    }

    // Does nothing when empty. The handler may replace itself, or free the event's holder.
    void operator()(Args... args) const {
        if (!thunk_)
            return;
        const TMethod self = *this;
        reinterpret_cast<Thunk>(self.thunk_)(self, std::forward<Args>(args)...);
    }

private:
    using Thunk = void (*)(const TMethod&, Args...);

    template <class Class, class Method>
    void Bind(Class* object, Method method) {
        static_assert(sizeof method == sizeof method_);
        object_ = object;
        std::memcpy(method_.data(), &method, sizeof method);
        SetThunk([](const TMethod& self, Args... args) {
            Method bound;
            std::memcpy(&bound, self.method_.data(), sizeof bound);
            (static_cast<Class*>(self.object_)->*bound)(std::forward<Args>(args)...);
        });
    }

    void SetThunk(Thunk thunk) {
        thunk_ = reinterpret_cast<void (*)()>(thunk);
        signature_ = &typeid(Thunk);
    }
};

using TNotifyEvent = Event<void(QObject* sender)>;

}  // namespace tessor
