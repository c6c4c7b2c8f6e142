/*
 * Puts a QString interface over pugixml. Input is decoded, references to NUL are replaced and the
 * result is parsed as UTF-8; nodes convert names and values back when asked. Each node shares
 * ownership of the document its handle points into. The changing methods are const because they
 * alter that shared tree and not the handle, so other nodes of the same document see the change.
 * Failed parsing ends in a document without elements and a reason, whereas an invalid path throws.
 */
#include "platform/system/Xml.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <sstream>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Wording.h"
#include "platform/system/CodePage.h"
#include "platform/system/Files.h"

namespace tessor {
namespace {

// Line breaks stay as written: the settings documents give CR LF pairs a meaning of their own.
constexpr unsigned kParseOptions = pugi::parse_default & ~pugi::parse_eol;

// A character reference to NUL, which XML does not allow, would end its text there without a trace. The
// parser is given the noncharacter U+FFFF in its place, which the nodes answer as NUL again, so that a reader
// sees what the text holds and can refuse it. Comments and CDATA sections are left as they are.
constexpr QChar kNullStandIn(0xFFFF);

QString WithNullsStoodIn(const QString& xml) {
    if (!xml.contains(u"&#"))
        return xml;
    // Whole comments and CDATA sections are matched too, so that a reference inside one is
    // consumed with it and never matched by itself.
    static const QRegularExpression kNullOrVerbatim(R"(&#(?:0+|x0+);|<!--.*?-->|<!\[CDATA\[.*?\]\]>)",
                                                    QRegularExpression::DotMatchesEverythingOption);
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : kNullOrVerbatim.globalMatch(xml)) {
        if (match.captured().startsWith(u'&')) {
            // Copies everything since the last replacement, with the comments and CDATA sections
            // passed over on the way: "a&#0;b" becomes "a&#xffff;b". If nothing is replaced, done
            // stays 0 and the text is returned as it came.
            result += QStringView(xml).mid(done, match.capturedStart() - done);
            result += QString("&#x%1;").arg(kNullStandIn.unicode(), 0, 16);
            done = match.capturedEnd();
        }
    }
    return done == 0 ? xml : result.append(QStringView(xml).mid(done));
}

QString ValueText(const char* utf8) {
    // QChar() is the NUL character. A U+FFFF that the document holds itself is answered as NUL
    // too.
    return QString::fromUtf8(utf8).replace(kNullStandIn, QChar());
}

class TextCollector : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        // Elements have an empty value, so only texts and CDATA sections add to the result. The
        // parse options keep comments and processing instructions out of the tree.
        Text += ValueText(node.value());
        return true;
    }

    QString Text;
};

// A byte order mark outranks the declaration, and UTF-8 is the last resort.
QString DecodeDocument(const QByteArray& bytes) {
    if (const auto marked = QStringDecoder::encodingForData(bytes))
        return QStringDecoder(*marked).decode(bytes);
    static const QRegularExpression kDeclaration(R"(^<\?xml[^>]*encoding\s*=\s*["']([^"']+))");
    // Only the bytes before the first '>' are searched. Latin-1 is enough for that, because the
    // declaration is ASCII in the encodings told apart here.
    const QString declared =
        kDeclaration.match(QString::fromLatin1(bytes.left(bytes.indexOf('>')))).captured(1);
    // The prefix sends GB2312, GBK and GB18030 to the same code page.
    if (declared.startsWith("GB", Qt::CaseInsensitive))
        return DecodeText(bytes, kCodePageGB);
    return SameText(declared, "BIG5") ? DecodeText(bytes, kCodePageBIG5) : QString::fromUtf8(bytes);
}

// The parser's reason in the reader's language, with the line on which it stopped.
QString ParseErrorText(const pugi::xml_parse_result& result, const QByteArray& utf8) {
    struct Reason {
        pugi::xml_parse_status Status;
        const char* Chinese;
        const char* English;
    };
    static constexpr Reason kReasons[] = {
        {pugi::status_io_error, "无法读取", "it cannot be read"},
        {pugi::status_out_of_memory, "内存不足", "there is not enough memory"},
        {pugi::status_unrecognized_tag, "有无法识别的标记", "a tag is not recognised"},
        {pugi::status_bad_pi, "处理指令有误", "a processing instruction is damaged"},
        {pugi::status_bad_comment, "注释有误", "a comment is damaged"},
        {pugi::status_bad_cdata, "CDATA段有误", "a CDATA section is damaged"},
        {pugi::status_bad_doctype, "文档类型声明有误", "the document type is damaged"},
        {pugi::status_bad_pcdata, "文本有误", "a text is damaged"},
        {pugi::status_bad_start_element, "元素的开始标记有误", "the start of an element is damaged"},
        {pugi::status_bad_attribute, "元素的属性有误", "an attribute of an element is damaged"},
        {pugi::status_bad_end_element, "元素的结束标记有误", "the end of an element is damaged"},
        {pugi::status_end_element_mismatch, "开始与结束标记不符，或缺少结束标记",
         "a start tag and its end tag differ, or an end tag is missing"},
        {pugi::status_append_invalid_root, "根元素有误", "the root is damaged"},
        {pugi::status_no_document_element, "没有根元素", "there is no root element"},
    };
    const int line = static_cast<int>(utf8.left(result.offset).count('\n')) + 1;
    for (const auto& [status, chinese, english] : kReasons) {
        if (status == result.status)
            return Say("第%1行%2", "On line %1, %2").arg(line).arg(Say(chinese, english));
    }
    // A status without an entry in the table is answered in pugixml's own English words.
    return result.description();
}

}  // namespace

QString XmlNode::Name() const {
    return QString::fromUtf8(IsAttribute() ? node_.attribute().name() : node_.node().name());
}

QString XmlNode::Text() const {
    if (IsAttribute())
        return ValueText(node_.attribute().value());
    // The traversal visits what lies below the node but not the node itself, so the node's own
    // value is put in front. It is empty for an element and is the whole answer for a text node.
    TextCollector collector;
    node_.node().traverse(collector);
    return Trim(ValueText(node_.node().value()) + collector.Text);
}

// An attribute that is present but empty gives an empty text, not nothing.
std::optional<QString> XmlNode::Attribute(const QString& name) const {
    const pugi::xml_attribute attribute = node_.node().attribute(qUtf8Printable(name));
    return attribute ? std::optional(ValueText(attribute.value())) : std::nullopt;
}

std::vector<XmlNode> XmlNode::Attributes() const {
    std::vector<XmlNode> attributes;
    // The element goes along with its attribute, because pugixml needs the parent to use an
    // attribute as the starting point of a path.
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
        // The query throws for faulty syntax, and also for a valid path such as "count(a)" whose
        // result is not a set of nodes.
        found = pugi::xpath_query(qUtf8Printable(path)).evaluate_node_set(node_);
    } catch (const pugi::xpath_exception& error) {
        throw Exception(Say("XML路径“%1”无效：%2", "Invalid XML path \"%1\": %2").arg(path, error.what()));
    }
    // pugixml does not promise an order for the set. SelectNode relies on this sort for its first
    // node.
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
    // An existing attribute is changed where it stands, so the order of attributes holds and no
    // second one of that name appears.
    pugi::xml_attribute attribute = node_.node().attribute(qUtf8Printable(name));
    if (!attribute)
        attribute = node_.node().append_attribute(qUtf8Printable(name));
    attribute.set_value(qUtf8Printable(value));
}

void XmlNode::SetText(const QString& text) const {
    // Child elements go as well as texts. Otherwise set would replace only one text and leave the
    // others beside it.
    node_.node().remove_children();
    node_.node().text().set(qUtf8Printable(text));
}

QString XmlNode::Xml() const {
    std::ostringstream text;
    // The raw format adds no indentation or line breaks, which would otherwise show up as text
    // when the result is parsed again.
    node_.node().print(text, "", pugi::format_raw);
    return QString::fromStdString(text.str());
}

XmlDocument::XmlDocument() {
    document_ = std::make_shared<pugi::xml_document>();
    // The node is the document itself, one level above the root element, so the inherited methods
    // work on the whole document and Root is found among its children.
    node_ = document_->root();
}

XmlDocument XmlDocument::FromText(const QString& xml) {
    XmlDocument document;
    const QByteArray utf8 = WithNullsStoodIn(xml).toUtf8();
    // pugixml parses a copy of the buffer, so the bytes need not outlive this call.
    const pugi::xml_parse_result result =
        document.document_->load_buffer(utf8.constData(), utf8.size(), kParseOptions, pugi::encoding_utf8);
    if (!result)
        document.parseError_ = ParseErrorText(result, utf8);
    else if (document.ChildElements().size() > 1)
        document.parseError_ = Say("有多个根元素", "More than one root element");
    // pugixml keeps what it parsed before an error, and it accepts several roots. Clearing the
    // tree makes Root answer none in both cases.
    if (!document.parseError_.isEmpty())
        document.document_->remove_children();
    return document;
}

// A file that cannot be read is reported through ParseError like a malformed one, so callers check
// one place. Other exceptions pass through.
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

// XPath 1.0 has no escape for a quote inside a literal, so the text is cut at each apostrophe and
// joined by concat: it's becomes concat('it', "'", 's').
QString XPathLiteral(const QString& text) {
    if (!text.contains('\''))
        return '\'' + text + '\'';
    return "concat('" + text.split('\'').join(R"(', "'", ')") + "')";
}

}  // namespace tessor
