// The single-table form: adding the records of a caller's document.
//
//     <dataimport headfields="MB002|MB003" bodyfields="">
//       <record><head><row MB002="2451" MB003="9101"/></head></record>
//     </dataimport>
#include "maintenance/SingleCF.h"

#include "maintenance/LibXml.h"
#include "platform/core/Format.h"
#include "platform/core/Scope.h"
#include "support/LibVCLs.h"

namespace tessor {
namespace {

QStringList FieldList(const XmlNode& import, const QString& attribute) {
    return import.Attribute(attribute).value_or("").split('|', Qt::SkipEmptyParts);
}

void WriteRow(const TComponent& form, TDataSet& dataSet, const QStringList& fields, const XmlNode& row) {
    for (const QString& name : fields)
        SetFieldValue(dataSet.FieldByName(name), RequiredAttribute(form, row, name), true);
}

}  // namespace

void TfrmSingle::ImportData(const QString& xml) {
    if (xml.isEmpty())
        return;
    const ScopeExit done([this] { importDone_ = true; });
    KeepOnAdd = false;

    // A refusal in the language of the interface, from the language file of this class.
    const auto refuse = [this](const char* key, const char* chinese, const std::vector<Variant>& args) {
        throw Exception(FormatLeniently(GetLangText("TfrmSingle", key, chinese), args));
    };

    const XmlDocument document = LoadXmlText(xml);
    if (!document.Root())
        refuse("sImportNoXml", "要导入的文件不是XML：%s", {document.ParseError()});
    const XmlNode import = document.SelectNode("//dataimport");
    if (!import)
        refuse("sImportNoRoot", "要导入的文件没有<dataimport>元素", {});

    for (const XmlNode& record : document.SelectNodes("//dataimport/*")) {
        const XmlNode head = record.SelectNode("head/row");
        if (!head)
            refuse("sImportNoHead", "要导入的文件中，元素<%s>没有head/row", {record.Name()});
        if (!AddRecord(true))
            Abort();
        WriteRow(*this, *Data().cdsMain, FieldList(import, "headfields"), head);
        for (const XmlNode& row : record.SelectNodes("body/*")) {
            TDataSet* body = Data().FindDataSet("cdsBody1");
            if (!body)
                refuse("sImportNoBody", "本程序没有可导入的明细记录", {});
            body->Append();
            WriteRow(*this, *body, FieldList(import, "bodyfields"), row);
            body->Post();
        }
        SaveRecord();
    }
}

}  // namespace tessor
