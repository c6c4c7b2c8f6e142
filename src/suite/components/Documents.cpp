/*
 * Hands out stored files as read-only copies in the folder CheckedOut. Both components look up a
 * file name in the database and pass it to CopyForReading; DocumentStore returns the path to its
 * caller, while AttachmentWindow lets the user pick a file and opens the copy. The window needs
 * Init before ShowModal, since its query takes the keys from the record stored there.
 */
#include "suite/components/Documents.h"

#include <QFile>

#include "platform/system/Files.h"
#include "platform/system/Host.h"
#include "suite/components/PickList.h"

namespace tessor::suite {

namespace {

// Readers get a copy, so that no viewer can change what is stored. Nothing when the store lacks the file.
std::optional<QString> CopyForReading(const Workplace& workplace, const QString& fileName) {
    const QString stored = workplace.Home() + "/Documents/" + fileName;
    // The name is joined to a path, so anything but a plain file name is turned down just like a
    // missing file.
    if (!IsPlainFileName(fileName) || !FileExists(stored))
        return std::nullopt;
    const QString copy = workplace.Home() + "/CheckedOut/" + fileName;
    ForceDirectories(ExtractFilePath(copy));
    // An earlier copy of this name was made read-only, so it is removed rather than written over.
    // For the same reason the permission is set only after the content is written.
    QFile::remove(copy);
    WriteFile(copy, ReadFile(stored));
    QFile::setPermissions(copy, QFile::ReadOwner);
    return copy;
}

}  // namespace

DocumentStore::DocumentStore(WorkplacePtr workplace) : workplace_(std::move(workplace)) {
    Publish("CheckOut", &DocumentStore::CheckOut);
}

int DocumentStore::CheckOut(const Variant& request, Variant& result) {
    const ResultTable found = workplace_->Select(
        "SELECT FileName FROM DOCUMENTS WHERE DocID = ? AND Revision = ?", {request[2], request[3]});
    // Each way to -1 leaves result untouched. When several rows match, the first one counts.
    if (request[1].ToText() != "R" || found.Rows.empty())
        return -1;
    const std::optional<QString> copy = CopyForReading(*workplace_, found.Rows.front()[0].ToText());
    if (!copy)
        return -1;
    result = VarArrayOf({*copy});
    return 0;
}

AttachmentWindow::AttachmentWindow(WorkplacePtr workplace) : workplace_(std::move(workplace)) {
    Publish("Init", [this](const Variant& record) { record_ = record; });
    PublishProperty("ParentHandle", parentHandle_);
    Publish("ShowModal", &AttachmentWindow::ShowModal);
}

void AttachmentWindow::ShowModal() {
    Workplace& place = *workplace_;
    const ResultTable files = place.Select(
        "SELECT FileName, UserID, AddDate FROM ATTACH WHERE CompanyID = ? AND Parent = ? AND KeyValues = ? "
        "ORDER BY SeqNo",
        {record_[0], record_[2], record_[3]});
    // In the order of the SELECT list, since the list fills its columns by position.
    const PickColumns columns = {{place.Say("文件名", "File"), 220},
                                 {place.Say("添加者", "Added by"), 90},
                                 {place.Say("日期", "Date"), 90}};
    const Scoped<TPickList> window(
        nullptr, place, place.Say("附件", "Attachments") + " - " + record_[3].ToText(), columns, files.Rows);
    window->btnOK->SetCaption(place.Say("打开", "Open"));
    window->btnCancel->SetCaption(place.Say("关闭", "Close"));
    if (const std::optional<int> row = window->Choose()) {
        // Taken from the query and not from the list, whose texts may have been converted to
        // Traditional characters and then no longer name the stored file.
        const QString name = files.Rows[*row][0].ToText();
        const std::optional<QString> copy = CopyForReading(place, name);
        if (!copy || !OpenDocument(*copy))
            throw Exception(place.Say("无法打开附件%1。", "The attachment %1 cannot be opened.").arg(name));
    }
}

}  // namespace tessor::suite
