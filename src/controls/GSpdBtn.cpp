#include "controls/GSpdBtn.h"

#include "platform/core/Scope.h"
#include "platform/ui/Dialogs.h"

// The entry points of the glyph library VaRedO5. A glyph is one or more square images side by side.
extern "C" Q_DECL_IMPORT int GetMaxBmpID();
extern "C" Q_DECL_IMPORT bool LoadBmp(tessor::TBitmap& bitmap, int index);

namespace tessor {

void TGSpeedButton::SetGlyphIndex(int index) {
    if (index == glyphIndex_)
        return;
    glyphIndex_ = index;
    SetCaption(QString::number(index));
    if (!Attempt([this] { LoadGlyph(); }))
        MessageDlg("读取 BMP 发生错误", mtError, {mbOK});
}

void TGSpeedButton::LoadGlyph() {
    TBitmap glyph;
    if (glyphIndex_ == 0 || glyphIndex_ > GetMaxBmpID()) {
        SetGlyph({});
    } else if (LoadBmp(glyph, glyphIndex_)) {
        SetCaption({});
        SetGlyph(glyph);
    }
}

}  // namespace tessor
