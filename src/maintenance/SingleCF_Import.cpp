// The single-table form: adding the records of a caller's document.
//
//     <dataimport headfields="MB002|MB003" bodyfields="">
//       <record><head><row MB002="2451" MB003="9101"/></head></record>
//     </dataimport>
#include "maintenance/SingleCF.h"

#include "frame/KnlRadical.h"
#include "maintenance/LibXml.h"
#include "platform/core/Format.h"
#include "platform/core/Scope.h"
#include "platform/data/Fields.h"
#include "platform/system/CodePage.h"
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
    try {
        ImportRecords(xml);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& error) {
        // The form stays open on the records imported before.
        TellImport(error.Message());
        Abort();
    }
}

// A box of this form, as all of its others, with a whole sentence.
void TfrmSingle::TellImport(const QString& text) const {
    const bool ended = !text.isEmpty() && QStringView(u"。！？.!?").contains(text.back());
    MessageDlg(ended ? text : text + (HasEnglishInterface() ? "." : "。"), mtError);
}

void TfrmSingle::KeepImportRefusal(TDataSet*, const RowError& error, TUpdateKind) {
    importRefusal_ = ToUI(error.Message);
    Data().LogRefusal(error);
}

void TfrmSingle::ImportRecords(const QString& xml) {
    // The texts in the language of the interface, from the language file of this class.
    const auto word = [this](const char* key, const char* chinese, const std::vector<Variant>& args) {
        return FormatLeniently(GetLangText("TfrmSingle", key, chinese), args);
    };
    const auto refuse = [&](const char* key, const char* chinese, const std::vector<Variant>& args) {
        throw Exception(word(key, chinese, args));
    };
    // The record as its user knows it: by the key fields that show, or by all when none does.
    const auto refusedRecord = [&](const QString& reason) {
        const TDataSet& main = *Data().cdsMain;
        const QStringList keys = SplitNames(Data().KeyFields);
        QStringList shown;
        for (const QString& name : keys) {
            if (const TField* field = main.FindField(name); field && field->Visible())
                shown += name;
        }
        const QString key = FieldTexts(main, shown.isEmpty() ? keys : shown).join('/');
        return word("sImportRefused", "记录“%s”未导入：%s", {key, reason});
    };

    const XmlDocument document = LoadXmlText(xml);
    if (!document.Root())
        refuse("sImportNoXml", "要导入的文件不是XML：%s", {document.ParseError()});
    const XmlNode import = document.SelectNode("//dataimport");
    if (!import)
        refuse("sImportNoRoot", "要导入的文件没有<dataimport>元素", {});

    // The values are texts of the caller, who works in the language of the interface as a user does. A text
    // that its field cannot hold whole refuses the record, once all of it is written and its key is known.
    const auto write = [&](TDataSet& dataSet, const QString& fields, const XmlNode& row) {
        std::optional<QString> unfit;
        for (const QString& name : FieldList(import, fields)) {
            TField* field = dataSet.FindField(name);
            if (!field)
                refuse("sImportNoField", "本程序没有要导入的字段“%s”", {name});
            const QString value = RequiredAttribute(*this, row, name);
            if (qobject_cast<const TStringField*>(field) && !unfit) {
                if (value.contains(QChar()))
                    unfit = word("sImportNullChar", "“%s”的值含有不能保存的空字符", {field->DisplayLabel()});
                else if (ByteLength(value) > field->Size())
                    unfit = word("sImportTooLong", "“%s”最多容纳%d个字节，要导入的有%d个",
                                 {field->DisplayLabel(), field->Size(), ByteLength(value)});
            }
            SetFieldValue(field, value, true);
        }
        if (unfit)
            throw Exception(refusedRecord(*unfit));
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
        return SaveRecord();
    };

    // Nothing of a refused record is on screen to correct: it is told with its key, and left out.
    const ScopedValue refusals(importRefusal_, QString());
    const ScopedValue heard(Data().cdsMain->OnReconcileError,
                            TReconcileErrorEvent{this, &TfrmSingle::KeepImportRefusal});
    for (const XmlNode& record : document.SelectNodes("//dataimport/*")) {
        const XmlNode head = record.SelectNode("head/row");
        if (!head)
            refuse("sImportNoHead", "要导入的文件中，元素<%s>没有head/row", {record.Name()});
        if (!AddRecord(true))
            Abort();
        importRefusal_ = QString();
        bool saved = false;
        try {
            saved = importRecord(head, record);
        } catch (...) {
            // A record that stops half filled is not left for a save to store.
            Attempt([this] { CancelRecord(false); });
            throw;
        }
        if (!saved) {
            TellImport(refusedRecord(*importRefusal_));
            Attempt([this] { CancelRecord(false); });
        }
    }
}

}  // namespace tessor
