// Scope objects for whatever must be undone on every path.
#pragma once

#include <QtGlobal>
#include <exception>
#include <type_traits>
#include <utility>

namespace tessor {

// Runs an action when the scope ends. An error of the action passes on, unless another is already on its
// way: then the first one wins.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    Q_DISABLE_COPY_MOVE(ScopeExit)

    ~ScopeExit() noexcept(false) {
        if (std::uncaught_exceptions() == pending_) {
            action_();
            return;
        }
        try {
            action_();
        } catch (const std::exception&) {
        }
    }

private:
    Action action_;
    int pending_ = std::uncaught_exceptions();
};

// Gives a variable another value until the scope ends.
template <class T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
    Q_DISABLE_COPY_MOVE(ScopedValue)
    ~ScopedValue() { variable_ = std::move(saved_); }

private:
    T& variable_;
    T saved_;
};

// Runs an action whose failure is of no consequence. False when it raised.
template <class Action>
bool Attempt(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace tessor
