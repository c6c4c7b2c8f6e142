/*
 * Answers a script's calls for a workbook by name and turns them into changes to one in-memory
 * sheet. The application's Add creates the document, and the workbook, worksheet and cell objects
 * made from it share it through a pointer, so a change through one shows in the others. SaveAs
 * writes the sheet to a file and notes its path, which Visible later needs in order to open the
 * file.
 */
#include "suite/components/spreadsheet/Spreadsheet.h"

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Wording.h"
#include "platform/sheet/Sheet.h"
#include "platform/system/Files.h"
#include "platform/system/Host.h"

namespace tessor::suite {
namespace {

struct Document {
    Sheet Cells;
    // Empty until a SaveAs has finished; SetVisible opens nothing while it is empty.
    QString SavedAs;
};

using SharedDocument = std::shared_ptr<Document>;

// A cell, which also serves as its font. One is made for every access, so it lists no members.
class Cell : public AutomationObject {
public:
    // Scripts count rows and columns from 1, the sheet from 0: Cells(2, 3) becomes row 1, column
    // 2.
    Cell(SharedDocument document, int row, int column)
        : document_(std::move(document)), row_(row - 1), column_(column - 1) {}

    Variant Invoke(const QString& member, std::span<Variant>) override {
        // Returning the cell itself makes Cells(2, 3).Font.ColorIndex = 5 end in Put of the same
        // cell.
        if (SameText(member, QStringLiteral("Font")))
            return shared_from_this();
        // Select is accepted without any effect, so that scripts calling it go on running.
        if (!SameText(member, QStringLiteral("Select")))
            Unsupported(member);
        return {};
    }

    void Put(const QString& property, std::span<Variant> args) override {
        if (args.size() == 1 && SameText(property, QStringLiteral("NumberFormatLocal")))
            document_->Cells.SetNumberFormat(row_, column_, args[0].ToText());
        else if (args.size() == 1 && SameText(property, QStringLiteral("ColorIndex")))
            document_->Cells.SetFontColor(row_, column_, args[0].ToInt());
        else
            Unsupported(property);
    }

private:
    [[noreturn]] static void Unsupported(const QString& member) {
        throw EAutomationError(QString("Member '%1' is not supported by a cell").arg(member));
    }

    SharedDocument document_;
    int row_;
    int column_;
};

Variant MakeWorksheet(const SharedDocument& document) {
    const auto sheet = std::make_shared<Dispatch>();
    // The same name is published twice: assigning to Cells(r, c) stores a value here, while
    // reading it makes a Cell below.
    sheet->PublishSetter("Cells", [document](int row, int column, const Variant& value) {
        // Text is stored as text, so "007" keeps its zeros; everything else goes through ToFloat.
        if (value.IsText())
            document->Cells.SetText(row - 1, column - 1, value.ToText());
        else
            document->Cells.SetNumber(row - 1, column - 1, value.ToFloat());
    });
    sheet->Publish("Cells",
                   [document](int row, int column) { return std::make_shared<Cell>(document, row, column); });
    sheet->PublishSetter("Name", [document](const QString& name) { document->Cells.SetName(name); });
    return sheet;
}

Variant MakeWorkbook(const SharedDocument& document) {
    const auto book = std::make_shared<Dispatch>();
    book->Publish("ActiveSheet", [document] { return MakeWorksheet(document); });
    book->Publish("SaveAs", [document](const QString& path) {
        WriteFile(path, [&](QFileDevice& file) { document->Cells.WriteTo(file); });
        document->SavedAs = path;
    });
    return book;
}

class SpreadsheetApplication : public Dispatch {
public:
    SpreadsheetApplication() {
        PublishProperty("SheetsInNewWorkbook", sheetsInNewWorkbook_);
        PublishSetter("Visible", &SpreadsheetApplication::SetVisible);
        // Drops only the application's own reference: a workbook or cell that a script still holds
        // keeps the document alive.
        Publish("Quit", [this] { document_.reset(); });
        // With one workbook at a time, the application is its own collection of them.
        Publish("WorkBooks", [this] { return shared_from_this(); });
        Publish("Add", [this] { return MakeWorkbook(document_ = std::make_shared<Document>()); });
    }

private:
    void SetVisible(bool visible) const {
        // OpenDocument comes last because it acts: without a saved document, becoming visible does
        // nothing and raises no error.
        if (visible && document_ && !document_->SavedAs.isEmpty() && !OpenDocument(document_->SavedAs))
            throw EAutomationError(Say("没有能打开“%1”的程序。", "No program opens \"%1\".")
                                       .arg(NativePath(document_->SavedAs)));
    }

    SharedDocument document_;
    int sheetsInNewWorkbook_ = 1;
};

}  // namespace

// The object must be owned by a shared_ptr, since WorkBooks calls shared_from_this.
std::shared_ptr<AutomationObject> MakeSpreadsheetApplication() {
    return std::make_shared<SpreadsheetApplication>();
}

}  // namespace tessor::suite
