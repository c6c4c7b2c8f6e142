// The single-table form: adding the records of a caller's document.
//
//     <dataimport headfields="MB002|MB003" bodyfields="">
//       <record><head><row MB002="2451" MB003="9101"/></head></record>
//     </dataimport>
#include "maintenance/SingleCF.h"

#include "maintenance/LibXml.h"
#include "platform/core/Scope.h"
#include "support/LibVCLs.h"

namespace tessor {
namespace {

QStringList FieldList(const XmlNode& import, const QString& attribute) {
    return import.Attribute(attribute).value_or("").split('|', Qt::SkipEmptyParts);
}

void WriteRow(TDataSet& dataSet, const QStringList& fields, const XmlNode& row) {
    for (const QString& name : fields)
        SetFieldValue(dataSet.FieldByName(name), RequiredAttribute(row, name), true);
}

}  // namespace

void TfrmSingle::ImportData(const QString& xml) {
    if (xml.isEmpty())
        return;
    const ScopeExit done([this] { importDone_ = true; });
    KeepOnAdd = false;

    const XmlDocument document = LoadXmlText(xml);
    if (!document.Root())
        throw Exception("The document to import is not XML: " + document.ParseError());
    const XmlNode import = document.SelectNode("//dataimport");
    if (!import)
        throw Exception("The document to import has no <dataimport> element");

    for (const XmlNode& record : document.SelectNodes("//dataimport/*")) {
        const XmlNode head = record.SelectNode("head/row");
        if (!head)
            throw Exception(
                QString("The element <%1> of the document to import has no head/row").arg(record.Name()));
        if (!AddRecord(true))
            Abort();
        WriteRow(*Data().cdsMain, FieldList(import, "headfields"), head);
        for (const XmlNode& row : record.SelectNodes("body/*")) {
            TDataSet* body = Data().FindDataSet("cdsBody1");
            if (!body)
                throw Exception("This program has no detail records to import");
            body->Append();
            WriteRow(*body, FieldList(import, "bodyfields"), row);
            body->Post();
        }
        SaveRecord();
    }
}

}  // namespace tessor
