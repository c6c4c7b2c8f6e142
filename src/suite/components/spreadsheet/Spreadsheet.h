// The spreadsheet application, as far as the exports drive it: one workbook with one sheet. SaveAs writes an
// .xls file, and making the application visible opens that file with the desktop's own program.
#pragma once

#include <memory>

#include "platform/core/Automation.h"

namespace tessor::suite {

constexpr char kSpreadsheetClass[] = "Excel.Application";

std::shared_ptr<AutomationObject> MakeSpreadsheetApplication();

}  // namespace tessor::suite
