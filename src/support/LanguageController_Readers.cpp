#include <vector>

#include "platform/core/Collection.h"
#include "platform/core/Text.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TreeView.h"
#include "support/LanguageController.h"
#include "support/LibSys.h"

namespace tessor {
namespace {

// A mistyped line number must not fill the memory with empty lines.
constexpr int kLastLine = 0xFFFF;

// "Items_2"; the index is -1 when there is none.
struct IndexedName {
    QString Name;
    int Index;
};

IndexedName SplitIndex(const QString& segment) {
    return {segment.section(u'_', 0, 0), StrToIntDef(segment.section(u'_', 1), -1)};
}

// An index beyond the last element leaves the object as it is.
QObject* ElementOf(QObject* object, const QString& name, int index) {
    const bool items = SameText(name, "Items");
    if (const auto* collection = dynamic_cast<TCollection*>(object))
        return index < collection->Count() ? collection->ItemObject(index) : object;
    if (auto* view = dynamic_cast<TListView*>(object)) {
        if (items)
            return index < view->Items()->Count() ? &view->Items()->GetItem(index) : object;
        return index < view->Columns()->Count() ? view->Columns()->ItemObject(index) : object;
    }
    if (const auto* tree = dynamic_cast<TTreeView*>(object))
        return items && index < std::ssize(tree->Nodes()) ? tree->Nodes()[index] : object;
    return dynamic_cast<TListItems*>(object) ? object : GetObjectPropByName(object, name);
}

// None when the segment leads nowhere.
QObject* Follow(QObject* object, const QString& segment) {
    if (!segment.contains(u'_'))
        return GetObjectPropByName(object, segment);
    const auto [name, index] = SplitIndex(segment);
    const bool indexable = SameText(name, "Items") || SameText(name, "Columns");
    return indexable && index >= 0 ? ElementOf(object, name, index) : nullptr;
}

void SetLine(TStrings& strings, int line, const QString& text) {
    if (line < 0 || line > kLastLine)
        return;
    while (strings.Count() < line)
        strings.Add({});
    if (line < strings.Count())
        strings.Put(line, text);
    else
        strings.Add(text);
}

template <class Box>
void ReadKeepingSelection(TComponentRead& reader) {
    auto& box = dynamic_cast<Box&>(*reader.GetComponent());
    const int index = box.ItemIndex();
    reader.TComponentRead::ReadAttributes();
    if (box.ItemIndex() != index)
        box.SetItemIndex(index);
}

}  // namespace

TComponentRead::TComponentRead(TComponent* component, XmlNode node)
    : component_(component), node_(std::move(node)) {}

void TComponentRead::ReadAttribute(const Variant& attribute) {
    const std::vector<XmlNode> attributes = node_.Attributes();
    for (int position = 0; position < std::ssize(attributes); ++position) {
        const XmlNode& node = attributes[position];
        if (attribute.IsText() ? attribute.ToText() == node.Name() : attribute == position)
            ApplyAttribute(node);
    }
}

void TComponentRead::ReadAttributes() {
    for (const XmlNode& attribute : node_.Attributes())
        ApplyAttribute(attribute);
}

void TComponentRead::ApplyAttribute(const XmlNode& attribute) {
    QStringList segments = attribute.Name().split(u'.');
    if (segments.size() > 1 && segments.last().isEmpty())
        segments.removeLast();
    const auto [name, line] = SplitIndex(segments.takeLast());

    QObject* target = component_;
    for (const QString& segment : segments)
        target = Follow(target, segment);
    if (target == component_ && line >= 0)
        target = GetObjectPropByName(target, name);

    const QString value = GetAttributeText(attribute);
    if (auto* strings = dynamic_cast<TStrings*>(target))
        SetLine(*strings, line, value);
    else
        TrySetPropByPath(target, name, value);
}

void TCustomComboBoxRead::ReadAttributes() {
    ReadKeepingSelection<TComboBox>(*this);
}

void TwwDBCustomComboBoxRead::ReadAttributes() {
    ReadKeepingSelection<TwwDBComboBox>(*this);
}

std::unique_ptr<ILangRead> TReaderFactory::CreateReader(TComponent* component, const XmlNode& node) {
    if (dynamic_cast<TwwDBComboBox*>(component))
        return std::make_unique<TwwDBCustomComboBoxRead>(component, node);
    if (dynamic_cast<TComboBox*>(component))
        return std::make_unique<TCustomComboBoxRead>(component, node);
    return std::make_unique<TComponentRead>(component, node);
}

}  // namespace tessor
