// On a Traditional Chinese system, Simplified Chinese bytes pass through wide text. This extends code page
// 950 so that byte pairs which it leaves undefined survive the way there and back.
#pragma once

namespace tessor {

// The unit's initialisation: installs the extension when the system code page is 950, unless the registry
// value UseKBIG5 is "0".
void InstallCodePageFix();
// The unit's finalisation.
void RemoveCodePageFix();

}  // namespace tessor
