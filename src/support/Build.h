// Which of the module's two builds is being compiled.
#pragma once

#ifndef PKVI17_EARLIER
#define PKVI17_EARLIER 0
#endif

namespace tessor {

// The earlier build serves the shell whose interface version is 7000 to 7099.
constexpr bool kEarlierBuild = PKVI17_EARLIER;

}  // namespace tessor
