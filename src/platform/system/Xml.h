// XML documents, their nodes, and selection by XML path.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <vector>

namespace tessor {

// An element, a text or an attribute, or none. A node keeps its document alive. Asking a node that is none
// gives none or an empty answer.
class XmlNode {
public:
    XmlNode() = default;

    explicit operator bool() const { return static_cast<bool>(node_); }
    bool IsAttribute() const { return static_cast<bool>(node_.attribute()); }

    QString Name() const;
    // An attribute's value; for an element all the text inside it, trimmed, with its line breaks as written.
    QString Text() const;

    std::optional<QString> Attribute(const QString& name) const;
    std::vector<XmlNode> Attributes() const;
    std::vector<XmlNode> ChildElements() const;
    // The first child element of that name.
    XmlNode Child(const QString& name) const;

    // In document order. A path that is not valid raises Exception.
    XmlNode SelectNode(const QString& path) const;
    std::vector<XmlNode> SelectNodes(const QString& path) const;

    XmlNode AppendElement(const QString& name) const;
    void SetAttribute(const QString& name, const QString& value) const;
    void SetText(const QString& text) const;
    // The node with all that is inside it, as XML text.
    QString Xml() const;

protected:
    XmlNode(std::shared_ptr<pugi::xml_document> document, pugi::xpath_node node)
        : document_(std::move(document)), node_(node) {}

    std::shared_ptr<pugi::xml_document> document_;
    pugi::xpath_node node_;
};

// Text that is not well-formed gives a document without a root element, and a reason.
class XmlDocument : public XmlNode {
public:
    XmlDocument();
    // The encoding that the text declares is ignored.
    static XmlDocument FromText(const QString& xml);
    // Reads the encoding from the byte order mark or the declaration (GB2312, GBK, BIG5); otherwise UTF-8.
    static XmlDocument FromFile(const QString& path);

    XmlNode Root() const;
    // Empty when the document was loaded.
    const QString& ParseError() const { return parseError_; }

private:
    QString parseError_;
};

// A string literal for an XML path, whatever quotes the text holds.
QString XPathLiteral(const QString& text);

}  // namespace tessor
