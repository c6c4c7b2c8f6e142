/*
 * Checks how messages and component properties are read from language files in XML. Plain lookups
 * find a folder by the interface code page and fall back to a default text, while the controller
 * opens a document from a package, a file or a text and applies it to a form through its reader. A
 * source has to be set before the controller is activated, and the reader is available only while
 * it is active. Lookups may keep results, so they are also checked after each change to files,
 * settings and registry.
 */
#include <gmock/gmock.h>
#include <QDir>
#include <QThread>
#include <functional>

#include "kit/Machine.h"
#include "kit/RecordForm.h"
#include "platform/ui/Bars.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TreeView.h"
#include "support/LanguageController.h"

namespace tessor {
namespace {

using namespace kit;

class Language : public testing::Test {
protected:
    // The text has to be in place before activation, which parses it and raises on bad XML. The
    // reader can be asked for only after that.
    void Apply(const QString& xml) {
        controller->XmlText()->SetText(xml);
        controller->SetActive(true);
        controller->Reader().ReadComponent(form.get());
    }

    // Under this system page, and with no settings file, the interface language folder is ENG.
    Machine machine{1252};
    const Scoped<RecordForm> form;
    TButton* const button = form->Add<TButton>("btnOK");
    TKvLangController* const controller = form->AddComponent<TKvLangController>("LangController");
};

TEST_F(Language, MessagesComeFromTheFolderOfTheInterfaceCodePage) {
    // The key is found at any depth. An empty Msg is a real answer and returns an empty text; a
    // missing Msg, an impossible element name, a broken document and a missing file all give the
    // default.
    machine.Write("MultiLanguage/ENG/TfrmBase.Lng",
                  R"(<a><b><sQuery Msg="Query"/></b><sEmpty Msg=""/><sNone/></a>)");
    machine.Write("MultiLanguage/ENG/TBroken.Lng", R"(<a><sQuery Msg="Query"/>)");
    EXPECT_EQ(LangFolder(dtClient), machine.Path() + "\\MultiLanguage\\ENG\\");
    const char* const cases[][3] = {
        {"TfrmBase", "sQuery", "Query"},  {"TfrmBase", "sEmpty", ""},
        {"TfrmBase", "sNone", "default"}, {"TfrmBase", "no key[", "default"},
        {"TBroken", "sQuery", "default"}, {"TMissing", "sQuery", "default"},
    };
    for (const auto& [package, key, text] : cases)
        EXPECT_EQ(GetLangMsg(dtClient, package, key, "default"), text) << package << key;

    // No folder exists for this page, so the path is empty. The lookup does not fall back to the
    // ENG folder, although it is still there.
    machine.Write("WelkorC.ini", "[CodePage]\nUICodePage=950");
    EXPECT_EQ(LangFolder(dtClient), "");
    EXPECT_EQ(GetLangMsg(dtClient, "TfrmBase", "sQuery", "default"), "default");
}

TEST_F(Language, LookupsFollowEveryChangeToTheSettingsAndLanguageFiles) {
    const QString languages = machine.Path() + "\\MultiLanguage\\";
    // Opening for reading and writing does not truncate, so the file keeps its identity and, with
    // texts of equal length, its size. A change must then be noticed by something other than size.
    const auto rewrite = [&](const QString& name, const QByteArray& content) {
        QFile file(machine.Path(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.write(content) == content.size());
    };
    // The steps build on one another, in this order. When page 437 leads back to ENG, the message
    // is therefore the "Qvery" written in the second step, not the original.
    const struct {
        const char* Change;
        std::function<void()> Make;
        QString Folder;
        const char* Message;
    } steps[] = {
        {"none", [] {}, languages + "ENG\\", "Query"},
        {"a message edited in place, at the same size",
         [&] { rewrite("MultiLanguage/ENG/TfrmBase.Lng", R"(<a><sQuery Msg="Qvery"/></a>)"); },
         languages + "ENG\\", "Qvery"},
        {"the interface code page changed",
         [&] { machine.Write("WelkorC.ini", "[CodePage]\nUICodePage=950"); }, "", "default"},
        {"its folder made",
         [&] { machine.Write("MultiLanguage/CHT/TfrmBase.Lng", R"(<a><sQuery Msg="查"/></a>)"); },
         languages + "CHT\\", "查"},
        {"its folder removed", [&] { QDir(machine.Path("MultiLanguage/CHT")).removeRecursively(); }, "",
         "default"},
        {"its folder made in small letters",
         [&] { machine.Write("MultiLanguage/cht/TfrmBase.Lng", R"(<a><sQuery Msg="询"/></a>)"); },
         languages + "CHT\\", "询"},
        {"the settings file edited in place, at the same size",
         [&] { rewrite("WelkorC.ini", "[CodePage]\nUICodePage=437"); }, languages + "ENG\\", "Qvery"},
        {"another registry, naming another installation",
         [&] {
             // The new client path is the languages folder itself, which has neither a settings
             // file nor a MultiLanguage folder inside it, so nothing is found.
             const QString other = "[System]\nCodePage=1252\n[Software\\QZR\\Welkor]\nClientPath=%1\n";
             machine.Write("other.ini", other.arg(machine.Path("MultiLanguage")).toUtf8());
             SetRegistryFile(machine.Path("other.ini"));
         },
         "", "default"},
    };
    machine.Write("MultiLanguage/ENG/TfrmBase.Lng", R"(<a><sQuery Msg="Query"/></a>)");
    for (const auto& [change, make, folder, message] : steps) {
        const auto expect = [&](const char* when) {
            EXPECT_EQ(LangFolder(dtClient), folder) << change << when;
            EXPECT_EQ(GetLangMsg(dtClient, "TfrmBase", "sQuery", "default"), message) << change << when;
        };
        // An edit within the same tick and at the same size could leave the file's time and size
        // as they were.
        QThread::msleep(20);  // past a tick of the file system's clock
        make();
        // Three checks for each step: directly after the change, when older results may still be
        // held, again after SeemStill, and once more to repeat the lookup just made.
        expect(", against what was kept from before");
        machine.SeemStill();
        expect(", read afresh");
        expect(", as kept");
    }
}

TEST_F(Language, AFileIsAppliedToTheFormAndAllThatItOwns) {
    // An element that names no component, like group, is looked through. The first btnOK wins over
    // the second, and an unknown property or a value that does not fit is skipped without stopping
    // the attributes after it.
    machine.Write("MultiLanguage/ENG/TfrmX.Lng", R"(<TfrmX Caption="Settings">
        <group><btnOK Nothing="x" Left="wide" Caption="OK" Font.Color="clRed" Font.Style="[fsBold]"/></group>
        <btnOK Caption="second"/><edOther Hint="excluded"/><inner Tag="7"/><cdsMainCODE DisplayLabel="Type"/>
        </TfrmX>)");
    // Owned by the edit and not by the form, so it is reached only if the walk goes into
    // components within components.
    const auto* inner = form->Other->AddComponent<TComponent>("inner");
    QStringList loaded;
    controller->AfterLoadComponent = [&](TComponent*, const XmlNode& node) { loaded << node.Name(); };
    controller->SetLangPackageName("TfrmX");
    controller->SetActive(true);
    // Names are compared without surrounding spaces or regard to case.
    controller->ExcludeControls()->Add(" EDOTHER ");
    controller->Reader().ReadComponent(form.get());

    // The order follows the components, not the document, where btnOK comes first. The excluded
    // edit is absent, but the component it owns is still loaded.
    EXPECT_EQ(loaded, (QStringList{"TfrmX", "cdsMainCODE", "inner", "btnOK"}));
    EXPECT_EQ(
        (QStringList{form->Caption(), button->Caption(), form->Other->Hint(), form->Code->DisplayLabel()}),
        (QStringList{"Settings", "OK", "", "Type"}));
    EXPECT_EQ(button->Font()->Color(), clRed);
    EXPECT_EQ(button->Font()->Style(), fsBold);
    EXPECT_EQ(inner->Tag, 7);
}

TEST_F(Language, LinesAreReplacedAndComboBoxesKeepTheirSelection) {
    auto* plain = form->Add<TComboBox>("plain");
    plain->Items()->Add("甲");
    plain->SetItemIndex(0);
    auto* mapped = form->Add<TwwDBComboBox>("mapped");
    mapped->SetMapList(true);
    // The shown text and the stored value are parted by a tab. The field holds "2", so the second
    // item is the selected one and must still be found by that value once its line is replaced.
    mapped->Items()->SetLines({"甲\t1", "乙\t2"});
    mapped->Bind(form->Source, "CODE");
    form->Store(form->Code, "2");
    auto* memo = form->Add<TMemo>("memo");
    auto* status = form->Add<TStatusBar>("status");
    status->AddPanel("甲", 50);

    Apply(R"(<f><plain Items_3="D" Items_0="A"/><mapped Items_1="B&#9;2"/>
        <memo Lines_x="no" Lines.Text="no" Lines_99999999="no"/>
        <status Panels.Items_0.Text="A" Panels.Items_1.Text="beyond" Panels.Rows_0.Text="no"/></f>)");
    EXPECT_EQ(plain->Items()->Lines(), (QStringList{"A", "", "", "D"}));
    EXPECT_EQ(plain->ItemIndex(), 0);
    EXPECT_EQ(mapped->Text(), "B");
    // Replacing the items must not put the dataset into edit state.
    EXPECT_EQ(form->DataSet->State(), dsBrowse);
    EXPECT_EQ(memo->Text(), "");
    EXPECT_EQ(status->Panel(0).Text(), "A");
}

TEST_F(Language, ColumnsItemsAndNodesAreReachedByTheirIndex) {
    auto* view = form->Add<TListView>("view");
    view->Columns()->Add("甲");
    const TListColumn& column = view->Columns()->Add("乙");
    const TListItem& item = view->Items()->Add("丙");
    auto* tree = form->Add<TTreeView>("tree");
    // Nodes are numbered across levels: the root is 0 and its child is 1, so Items_2 is already
    // beyond the end.
    const TTreeNode& child = tree->Add(&tree->Add(nullptr, "根"), "丁");

    Apply(R"(<f><view Columns_1.Caption="B" Items_0.Caption="C" Items_1.Caption="beyond"/>
        <tree Items_1.Text="D" Items_2.Text="beyond"/></f>)");
    EXPECT_EQ(column.Caption() + item.Caption() + child.Text(), "BCD");
}

TEST_F(Language, OneAttributeIsReadByPositionOrName) {
    const auto reader =
        TReaderFactory::CreateReader(button, LangXmlFromText(R"(<b Tag="1" Hint="h" Caption="c"/>)").Root());
    // Positions count from 0, so 1 is Hint. A floating-point 0.0 is not taken as a position, which
    // is why Tag stays 0 and does not become 1. Position 3 and the absent name are ignored.
    for (const Variant& attribute :
         {Variant(1), Variant("Caption"), Variant(0.0), Variant(3), Variant("Top")})
        reader->ReadAttribute(attribute);
    EXPECT_EQ(button->Hint() + button->Caption(), "hc");
    EXPECT_EQ(button->Tag, 0);
}

TEST_F(Language, ChangingTheSourceClosesTheDocument) {
    QStringList events;
    controller->BeforeOpen = [&](QObject*) { events << "opening"; };
    controller->AfterOpen = [&](QObject*) { events << "open"; };
    controller->BeforeClose = [&](QObject*) { events << "closing"; };
    controller->AfterClose = [&](QObject*) { events << "closed"; };
    Apply("<a/>");
    // Already active, so it neither opens again nor raises events.
    controller->SetActive(true);
    // A new package closes the document and empties the text but does not open the package, so its
    // missing file goes unnoticed here.
    controller->SetLangPackageName("TMissing");
    EXPECT_EQ(events, (QStringList{"opening", "open", "closing", "closed"}));
    EXPECT_TRUE(controller->XmlText()->IsEmpty());
    EXPECT_EQ(ErrorOf([&] { controller->Reader(); }), "No active LanguageController!");
}

// Covers no source at all, a file that does not exist and a malformed text. Setting the text in
// the last case also clears the file name, and a failed opening leaves the controller inactive.
TEST_F(Language, WhatCannotBeOpenedRaises) {
    EXPECT_EQ(ErrorOf([&] { controller->SetActive(true); }), "Cannot Find File !");
    controller->SetFileName(machine.Path("none.Lng"));
    EXPECT_THROW(controller->SetActive(true), LanguageControllerError);
    EXPECT_THROW(Apply("<a><b></a>"), LanguageControllerError);
    EXPECT_EQ(controller->FileName(), "");
    EXPECT_FALSE(controller->Active());
}

TEST_F(Language, ActivatingWaitsUntilTheOwnerIsBuilt) {
    struct Module : TDataModule {
        explicit Module(TComponent* owner) : TDataModule(owner) {
            // The owner is still under construction, so the request is only remembered. Carried
            // out here, it would raise, since the text is set on the next line.
            Controller->SetActive(true);
            Controller->XmlText()->SetText("<a/>");
            EXPECT_FALSE(Controller->Active());
        }
        // Initialised before the constructor body runs, so the body can already use it.
        TKvLangController* Controller = AddComponent<TKvLangController>("LangController");
    };
    EXPECT_TRUE(Scoped<Module>()->Controller->Active());
}

}  // namespace
}  // namespace tessor
