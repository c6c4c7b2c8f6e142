// Numbered pictures of one size for tool bars, menus, lists and grid titles.
#pragma once

#include <QIcon>
#include <QList>

#include "platform/core/Component.h"
#include "platform/ui/Graphics.h"

namespace tessor {

// An SVG text for shapes drawn on a square of 18, in thin dark lines unless they say otherwise.
QByteArray IconSvg(const char* shapes);

class TImageList : public TComponent {
    Q_OBJECT

public:
    using TComponent::TComponent;

    int Count() const { return static_cast<int>(icons_.size()); }
    // Each answers the new picture's number. An SVG text is drawn anew for every size and screen density.
    int AddSvg(const QByteArray& svg);
    int Add(const TBitmap& bitmap);

    // Empty for a number that the list lacks.
    QIcon Icon(int index) const { return icons_.value(index); }
    void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true) const;

    int Width = 16;
    int Height = 16;

private:
    QList<QIcon> icons_;
};

}  // namespace tessor
