// The help window. Its texts are in the installation's folder Help, in a file for each module of the suite.
#pragma once

#include "suite/components/Workplace.h"

namespace tessor::suite {

// A context is four digits for the program, one for the place (0 none), and three for the field.
void ShowHelp(const Workplace& workplace, const QString& module, const QString& context);

}  // namespace tessor::suite
