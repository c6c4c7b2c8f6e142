#include "platform/core/Component.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace tessor {
namespace {

std::vector<const QMetaObject*>& RegisteredClasses() {
    static std::vector<const QMetaObject*> classes;
    return classes;
}

}  // namespace

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_)
        owner_->components_.push_back(this);
}

TComponent::~TComponent() {
    destroying_ = true;
    FreeComponents();
    if (owner_)
        std::erase(owner_->components_, this);
}

void TComponent::FinishConstruction() {
    try {
        AfterConstruction();
    } catch (...) {
        Free();
        throw;
    }
}

void TComponent::Free() {
    if (std::exchange(destroying_, true))
        return;
    BeforeDestruction();
    FreeComponents();
    delete this;
}

void TComponent::FreeComponents() {
    while (!components_.empty()) {
        TComponent* last = components_.back();
        if (last->destroying_) {
            // Its own Free is further up the stack, and will finish without this owner.
            last->owner_ = nullptr;
            components_.pop_back();
        } else {
            last->Free();
        }
    }
}

bool TComponent::IsDestroying() const {
    return destroying_ || (owner_ && owner_->IsDestroying());
}

bool TComponent::IsLoading() const {
    return loading_ || (owner_ && owner_->IsLoading());
}

void TComponent::EndLoading() {
    loading_ = false;
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->EndLoading();
    Loaded();
}

TComponent* TComponent::FindComponent(QStringView name) const {
    // Names of one length that end in different ASCII letters are told apart before the whole compare: many
    // run "edUDF01", "edUDF02" and on.
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
    const auto lastDiffers = [&](const QString& other) {
        const char16_t mine = name.back().unicode();
        const char16_t theirs = other.back().unicode();
        return mine < 0x80 && theirs < 0x80 && lower(mine) != lower(theirs);
    };
    const auto named = [&](const TComponent* component) {
        return component->name_.size() == name.size() && !lastDiffers(component->name_) &&
               name.compare(component->name_, Qt::CaseInsensitive) == 0;
    };
    const auto found = name.isEmpty() ? components_.end() : std::ranges::find_if(components_, named);
    return found == components_.end() ? nullptr : *found;
}

TDataModule::TDataModule(TComponent* owner) : TComponent(owner) {
    BeginLoading();
}

void TDataModule::AfterConstruction() {
    EndLoading();
    OnCreate(this);
}

void TDataModule::BeforeDestruction() {
    try {
        OnDestroy(this);
    } catch (const std::exception& error) {
        qWarning("%s: %s", qUtf8Printable(ClassName(*this)), error.what());
    }
}

QString ClassName(const QMetaObject& type) {
    return QString::fromUtf8(type.className()).section("::", -1);
}

QString ClassName(const QObject& object) {
    return ClassName(*object.metaObject());
}

void RegisterClasses(std::span<const QMetaObject* const> classes) {
    RegisteredClasses().insert(RegisteredClasses().end(), classes.begin(), classes.end());
}

void UnregisterClasses(std::span<const QMetaObject* const> classes) {
    auto& registered = RegisteredClasses();
    for (const QMetaObject* type : classes) {
        if (const auto found = std::ranges::find(registered, type); found != registered.end())
            registered.erase(found);
    }
}

const QMetaObject* FindClass(const QString& name) {
    for (const QMetaObject* type : RegisteredClasses()) {
        if (SameText(ClassName(*type), name))
            return type;
    }
    return nullptr;
}

}  // namespace tessor
