// A speed button whose picture is chosen by number from the suite's glyph library.
#pragma once

#include "platform/ui/Buttons.h"

namespace tessor {

constexpr int kClearGlyph = 4;
constexpr int kLookupGlyph = 8;
constexpr int kPhrasesGlyph = 11;
constexpr int kDeleteGlyph = 47;
constexpr int kAccountTreeGlyph = 84;

class TGSpeedButton : public TSpeedButton {
    Q_OBJECT
    Q_PROPERTY(int GlyphIndex READ GlyphIndex WRITE SetGlyphIndex)
    Q_PROPERTY(int HintIndex MEMBER HintIndex)

public:
    using TSpeedButton::TSpeedButton;

    // While no picture of that number can be loaded, the caption shows the number. Never raises.
    int GlyphIndex() const { return glyphIndex_; }
    void SetGlyphIndex(int index);

    int HintIndex = 0;

private:
    void LoadGlyph();

    int glyphIndex_ = 0;
};

}  // namespace tessor
