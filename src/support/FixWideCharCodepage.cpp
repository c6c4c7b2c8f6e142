#include "support/FixWideCharCodepage.h"

#include <optional>
#include <utility>

#include "platform/system/CodePage.h"
#include "platform/system/Host.h"
#include "support/WelkorINI.h"

namespace tessor {
namespace {

// The first family has any lead byte and a trail byte from the gap between BIG5's two trail ranges. Its wide
// character holds the two bytes in the other order, each shifted.
constexpr int kLeadShift = 0x80;
constexpr int kTrailShift = 0x20;

// The second family is the unassigned end of one row.
constexpr int kRowLead = 0xA3;
constexpr int kRowBase = 0xC041;

bool InGapFamily(int lead, int trail) {
    return lead >= 0x81 && lead <= 0xFE && trail >= 0x80 && trail <= 0xA0;
}

bool InRowFamily(int trail) {
    return trail >= 0xC0 && trail <= 0xFE && trail != 0xE0;
}

std::optional<char16_t> Decode(quint16 pair) {
    const int lead = pair >> 8;
    const int trail = pair & 0xFF;
    if (InGapFamily(lead, trail))
        return (trail + kTrailShift) << 8 | (lead - kLeadShift);
    if (lead == kRowLead && InRowFamily(trail))
        return kRowBase + trail;
    return std::nullopt;
}

std::optional<quint16> Encode(char16_t character) {
    const int lead = (character & 0xFF) + kLeadShift;
    const int trail = (character >> 8) - kTrailShift;
    if (InGapFamily(lead, trail))
        return lead << 8 | trail;
    if (InRowFamily(character - kRowBase))
        return kRowLead << 8 | (character - kRowBase);
    return std::nullopt;
}

bool installed = false;

}  // namespace

void InstallCodePageFix() {
    if (SystemCodePage() != kCodePageBIG5 || ReadWelkorValue("UseKBIG5") == "0")
        return;
    SetCodePage950Extension(CodePageExtension{Decode, Encode});
    installed = true;
}

void RemoveCodePageFix() {
    if (std::exchange(installed, false))
        SetCodePage950Extension(std::nullopt);
}

}  // namespace tessor
