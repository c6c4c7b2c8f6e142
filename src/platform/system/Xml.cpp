#include "platform/system/Xml.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <sstream>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/system/CodePage.h"
#include "platform/system/Files.h"

namespace tessor {
namespace {

// Line breaks stay as written: the settings documents give CR LF pairs a meaning of their own.
constexpr unsigned kParseOptions = pugi::parse_default & ~pugi::parse_eol;

class TextCollector : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        Text += QString::fromUtf8(node.value());
        return true;
    }

    QString Text;
};

QString DecodeDocument(const QByteArray& bytes) {
    if (const auto marked = QStringDecoder::encodingForData(bytes))
        return QStringDecoder(*marked).decode(bytes);
    static const QRegularExpression kDeclaration(R"(^<\?xml[^>]*encoding\s*=\s*["']([^"']+))");
    const QString declared =
        kDeclaration.match(QString::fromLatin1(bytes.left(bytes.indexOf('>')))).captured(1);
    if (declared.startsWith("GB", Qt::CaseInsensitive))
        return DecodeText(bytes, kCodePageGB);
    return SameText(declared, "BIG5") ? DecodeText(bytes, kCodePageBIG5) : QString::fromUtf8(bytes);
}

}  // namespace

QString XmlNode::Name() const {
    return QString::fromUtf8(IsAttribute() ? node_.attribute().name() : node_.node().name());
}

QString XmlNode::Text() const {
    if (IsAttribute())
        return QString::fromUtf8(node_.attribute().value());
    TextCollector collector;
    node_.node().traverse(collector);
    return Trim(QString::fromUtf8(node_.node().value()) + collector.Text);
}

std::optional<QString> XmlNode::Attribute(const QString& name) const {
    const pugi::xml_attribute attribute = node_.node().attribute(qUtf8Printable(name));
    return attribute ? std::optional(QString::fromUtf8(attribute.value())) : std::nullopt;
}

std::vector<XmlNode> XmlNode::Attributes() const {
    std::vector<XmlNode> attributes;
    for (const pugi::xml_attribute& attribute : node_.node().attributes())
        attributes.push_back({document_, {attribute, node_.node()}});
    return attributes;
}

std::vector<XmlNode> XmlNode::ChildElements() const {
    std::vector<XmlNode> elements;
    for (const pugi::xml_node& child : node_.node().children()) {
        if (child.type() == pugi::node_element)
            elements.push_back({document_, child});
    }
    return elements;
}

XmlNode XmlNode::Child(const QString& name) const {
    return name.isEmpty() ? XmlNode() : XmlNode(document_, node_.node().child(qUtf8Printable(name)));
}

XmlNode XmlNode::SelectNode(const QString& path) const {
    const std::vector<XmlNode> nodes = SelectNodes(path);
    return nodes.empty() ? XmlNode() : nodes.front();
}

std::vector<XmlNode> XmlNode::SelectNodes(const QString& path) const {
    pugi::xpath_node_set found;
    try {
        found = pugi::xpath_query(qUtf8Printable(path)).evaluate_node_set(node_);
    } catch (const pugi::xpath_exception& error) {
        throw Exception(QString("Invalid XML path \"%1\": %2").arg(path, error.what()));
    }
    found.sort();
    std::vector<XmlNode> nodes;
    for (const pugi::xpath_node& node : found)
        nodes.push_back({document_, node});
    return nodes;
}

XmlNode XmlNode::AppendElement(const QString& name) const {
    return {document_, node_.node().append_child(qUtf8Printable(name))};
}

void XmlNode::SetAttribute(const QString& name, const QString& value) const {
    pugi::xml_attribute attribute = node_.node().attribute(qUtf8Printable(name));
    if (!attribute)
        attribute = node_.node().append_attribute(qUtf8Printable(name));
    attribute.set_value(qUtf8Printable(value));
}

void XmlNode::SetText(const QString& text) const {
    node_.node().remove_children();
    node_.node().text().set(qUtf8Printable(text));
}

QString XmlNode::Xml() const {
    std::ostringstream text;
    node_.node().print(text, "", pugi::format_raw);
    return QString::fromStdString(text.str());
}

XmlDocument::XmlDocument() {
    document_ = std::make_shared<pugi::xml_document>();
    node_ = document_->root();
}

XmlDocument XmlDocument::FromText(const QString& xml) {
    XmlDocument document;
    const QByteArray utf8 = xml.toUtf8();
    const pugi::xml_parse_result result =
        document.document_->load_buffer(utf8.constData(), utf8.size(), kParseOptions, pugi::encoding_utf8);
    if (!result)
        document.parseError_ = result.description();
    else if (document.ChildElements().size() > 1)
        document.parseError_ = "More than one root element";
    if (!document.parseError_.isEmpty())
        document.document_->remove_children();
    return document;
}

XmlDocument XmlDocument::FromFile(const QString& path) {
    try {
        return FromText(DecodeDocument(ReadFile(path)));
    } catch (const EInOutError& error) {
        XmlDocument document;
        document.parseError_ = error.Message();
        return document;
    }
}

XmlNode XmlDocument::Root() const {
    const std::vector<XmlNode> elements = ChildElements();
    return elements.empty() ? XmlNode() : elements.front();
}

QString XPathLiteral(const QString& text) {
    if (!text.contains('\''))
        return '\'' + text + '\'';
    return "concat('" + text.split('\'').join(R"(', "'", ')") + "')";
}

}  // namespace tessor
