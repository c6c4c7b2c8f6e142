// What the support routines need to know of the module's own controls, which implement these interfaces.
#pragma once

#include <QString>
#include <functional>

namespace tessor {

using TextConversion = std::function<QString(const QString&)>;

// A composite control with texts that its published properties do not show to the code converter.
class IConvertibleTexts {
public:
    virtual void ConvertTexts(const TextConversion& convert) = 0;

protected:
    ~IConvertibleTexts() = default;
};

// A data-aware control without a text area: it is coloured as a key field, but not as a required one.
class IKeyColorOnly {
protected:
    ~IKeyColorOnly() = default;
};

}  // namespace tessor
