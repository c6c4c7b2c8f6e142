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

    // The values are texts of the caller, who works in the language of the interface as a user does.
    const auto write = [&](TDataSet& dataSet, const QString& fields, const XmlNode& row) {
        for (const QString& name : FieldList(import, fields)) {
            TField* field = dataSet.FindField(name);
            if (!field)
                refuse("sImportNoField", "本程序没有要导入的字段“%s”", {name});
            SetFieldValue(field, RequiredAttribute(*this, row, name), true);
        }
    };
    const auto importRecord = [&](const XmlNode& head, const XmlNode& record) {
        write(*Data().cdsMain, "headfields", head);
        for (const XmlNode& row : record.SelectNodes("body/*")) {
            TDataSet* body = Data().FindDataSet("cdsBody1");
            if (!body)
                refuse("sImportNoBody", "本程序没有可导入的明细记录", {});
            body->Append();
            write(*body, "bodyfields", row);
            body->Post();
        }
        SaveRecord();
    };

    for (const XmlNode& record : document.SelectNodes("//dataimport/*")) {
        const XmlNode head = record.SelectNode("head/row");
        if (!head)
            refuse("sImportNoHead", "要导入的文件中，元素<%s>没有head/row", {record.Name()});
        if (!AddRecord(true))
            Abort();
        try {
            importRecord(head, record);
        } catch (...) {
            // A record that stops half filled is not left for a save to store.
            Attempt([this] { CancelRecord(false); });
            throw;
        }
    }
}

}  // namespace tessor
