// Components: named objects that own one another, in order, and are made and freed in two steps, so that
// their create and destroy events run on the whole object.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/Event.h"

namespace tessor {

class TComponent : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(int Tag MEMBER Tag)

public:
    explicit TComponent(TComponent* owner = nullptr);
    ~TComponent() override;

    // Runs BeforeDestruction, frees the owned components from the last to the first while this object is
    // still whole, and deletes it. Does nothing when that is already under way.
    void Free();
    // True from the moment this component, or one of its owners, starts to be freed.
    bool IsDestroying() const;
    // True while this component, or one of its owners, is being built from its layout.
    bool IsLoading() const;

    const QString& Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }

    TComponent* Owner() const { return owner_; }
    // In the order of their creation. Copy the list before a walk that makes or frees components.
    const std::vector<TComponent*>& Components() const { return components_; }
    // The owned components of a class, in order.
    template <class T>
    std::vector<T*> ComponentsOf() const {
        std::vector<T*> found;
        for (TComponent* component : components_) {
            if (T* match = dynamic_cast<T*>(component))
                found.push_back(match);
        }
        return found;
    }

    // The owned component of that name, without regard to case; none for an empty name or another class.
    TComponent* FindComponent(QStringView name) const;
    template <class T>
    T* Find(QStringView name) const {
        return dynamic_cast<T*>(FindComponent(name));
    }
    template <class T>
    T* Find(const char* name) const {
        return Find<T>(QString(name));
    }

    // Makes an owned component with a name.
    template <class T>
    T* AddComponent(const QString& name);

    int Tag = 0;

protected:
    // Called by Create once the constructors have run.
    virtual void AfterConstruction() {}
    // Called by Free before anything is taken apart. It must not raise.
    virtual void BeforeDestruction() {}

    // Forms and data modules begin loading in their first constructor and end it before their create event.
    void BeginLoading() { loading_ = true; }
    // Calls Loaded on every owned component, at any depth, and then on this one.
    void EndLoading();
    virtual void Loaded() {}

private:
    template <class T, class... Args>
    friend T* Create(Args&&... args);

    void FinishConstruction();
    void FreeComponents();

    QString name_;
    TComponent* owner_;
    std::vector<TComponent*> components_;
    bool loading_ = false;
    bool destroying_ = false;
};

// Makes a component; the first argument is its owner, or nullptr. When its second step raises, it is freed.
template <class T, class... Args>
T* Create(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    static_cast<TComponent*>(component)->FinishConstruction();
    return component;
}

template <class T>
T* TComponent::AddComponent(const QString& name) {
    T* component = Create<T>(this);
    component->SetName(name);
    return component;
}

// A component that is freed when the scope ends, unless it is gone by then.
//     const Scoped<TfrmOptions> dialog(this);
template <class T>
class [[nodiscard]] Scoped {
public:
    template <class... Args>
    explicit Scoped(TComponent* owner = nullptr, Args&&... args)
        : component_(Create<T>(owner, std::forward<Args>(args)...)) {}
    Q_DISABLE_COPY_MOVE(Scoped)
    ~Scoped() {
        if (component_)
            component_->Free();
    }

    T* get() const { return component_; }
    T* operator->() const { return component_; }
    T& operator*() const { return *component_; }

private:
    QPointer<T> component_;
};

// The owner of components that have no place on screen.
class TDataModule : public TComponent {
    Q_OBJECT

public:
    explicit TDataModule(TComponent* owner = nullptr);

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;
};

// The name of a class, or of an object's class, without its namespace.
QString ClassName(const QMetaObject& type);
QString ClassName(const QObject& object);

// The registry of classes that can be found by name. Registrations nest.
void RegisterClasses(std::span<const QMetaObject* const> classes);
void UnregisterClasses(std::span<const QMetaObject* const> classes);
const QMetaObject* FindClass(const QString& name);

}  // namespace tessor
