// Collections: ordered lists that own their items, which can be reached by position from a property path.
#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "platform/core/Errors.h"

namespace tessor {

class TCollection : public QObject {
    Q_OBJECT

public:
    virtual int Count() const = 0;
    virtual QObject* ItemObject(int index) const = 0;
};

// Item derives from QObject. An index out of range raises EListError.
template <class Item>
class TCollectionOf : public TCollection {
public:
    int Count() const override { return static_cast<int>(items_.size()); }
    QObject* ItemObject(int index) const override { return &GetItem(index); }

    Item& GetItem(int index) const {
        CheckIndex(index, Count());
        return *items_[index];
    }

    template <class... Args>
    Item& Add(Args&&... args) {
        return *items_.emplace_back(std::make_unique<Item>(std::forward<Args>(args)...));
    }

    void Delete(int index) {
        CheckIndex(index, Count());
        items_.erase(items_.begin() + index);
    }

    void Clear() { items_.clear(); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<std::unique_ptr<Item>> items_;
};

}  // namespace tessor
