/*
 * Feeds small XML settings documents to a form and checks what they change: properties, parents,
 * grid columns and default texts. One path applies a document directly to the form, the other lets
 * the form fetch its settings from the server while it opens, so that answer has to be prepared
 * before the form is shown. Reading values from a document without a form is covered too. Bad
 * input is expected to leave the form usable, with a message where a single value does not fit.
 */
#include "frame/KnlRadical.h"
#include "frame/MT_Doc.h"
#include "kit/Program.h"
#include "support/LibRTTI.h"

namespace tessor::kit {
namespace {

class FormSettings : public Program {
protected:
    TMT_Doc Document(const QString& body) const {
        return TMT_Doc::CreateFromXML(*form->KvConverter, "<MT_User>" + body + "</MT_User>");
    }
    void Apply(const QString& id, const QString& settings) const {
        // The id goes between single quotes, so it must not contain an apostrophe itself.
        Document("<Components><Component ID='" + id + "'>" + settings + "</Component></Components>")
            .ApplyToForm(*form);
    }

    TControl& remark = *form->Find<TControl>("edMB019");
};

TEST_F(FormSettings, SetPropertiesByTheirKind) {
    // Each row expects the opposite of the row before, so a text that was ignored would show up.
    // An empty text counts as true.
    for (const auto& [text, visible] :
         {std::pair{"N", false}, {"Y", true}, {"f", false}, {"", true}, {"0", false}}) {
        Apply("edMB019", QString("<Visible>%1</Visible>").arg(text));
        EXPECT_EQ(remark.Visible(), visible) << text;
    }
    // The label ends up in Caption. The font text and the unknown name must not stop the others.
    Apply("edMB019", "<Left>7</Left><DisplayLabel>说明</DisplayLabel><Font>x</Font><Nothing>1</Nothing>");
    EXPECT_EQ(remark.Left(), 7);
    EXPECT_EQ(GetStrPropByName(&remark, "Caption"), "说明");
    // On a tab sheet this setting hides the tab.
    Apply("TabSheet1", "<DCVisible>N</DCVisible>");
    EXPECT_FALSE(form->pgHead->Page(1)->TabVisible());
    // The form can be addressed by its own name, like a control on it.
    Apply("frmPkvi17", "<Width>700</Width>");
    EXPECT_EQ(form->Width(), 700);
    Apply("nothing", "<Left>x</Left>");
    // A value that does not fit is shown, and the settings after it still apply.
    dialogs.Answer();
    Apply("edMB019", "<Left>x</Left><Top>9</Top>");
    const QStringList shown = dialogs.TakeTexts();
    EXPECT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.value(0).contains("Left") && shown.value(0).contains("edMB019"))
        << shown.join('\n').toStdString();
    // Still the 7 set earlier: the failed conversion leaves the old value alone.
    EXPECT_EQ(remark.Left(), 7);
    EXPECT_EQ(remark.Top(), 9);
}

TEST_F(FormSettings, MoveControlsBetweenPages) {
    // A place can be given by a title, such as 单头, or by a component name, such as tbsUDF.
    for (const auto& [place, parent] : {std::pair{"科目信息", "TabSheet1"},
                                        {"单头", "pnlHead"},
                                        {"Tail", "pnlHead"},  // this form has no footer
                                        {"tbsUDF", "tbsUDF"}}) {
        Apply("edMB019", QString("<Parent>%1</Parent>").arg(place));
        EXPECT_EQ(remark.Parent()->Name(), parent);
    }
    // The page control stays directly on the form when asked to move onto a tab sheet.
    Apply("pgHead", "<Parent>tbsUDF</Parent>");
    EXPECT_EQ(form->pgHead->Parent(), form.get());
}

TEST_F(FormSettings, TellAMissingValueFromAnEmptyOne) {
    const TMT_Doc document = Document(R"(<Components>
        <Component ID="edMB002"><Required>-1</Required><Hint/></Component>
        <Component ID="it's"><Required>0</Required></Component>
        <Component ID="cboMB034"><Required>-1</Required></Component></Components>
        <gdHead><Field ID="MB002"><Index>3</Index></Field></gdHead>)");
    EXPECT_EQ(document.GetComponentValue("edMB002", "Hint"), "");
    // The apostrophe in the id must not break the search for the component.
    EXPECT_EQ(document.GetComponentValue("it's", "Required"), "0");
    // Three ways to miss: a known component without that setting, an unknown component, and an
    // unknown grid. None of them may be taken for an empty text.
    EXPECT_FALSE(document.GetComponentValue("edMB002", "Left") || document.GetComponentValue("x", "Left") ||
                 document.GetFieldValue("gdBody", "MB002", "Index"));
    EXPECT_EQ(document.GetFieldValue("gdHead", "MB002", "Index"), "3");
    // The prefixes ed and cbo are cut off, so edMB002 is listed as MB002. The entry with 0 does
    // not match the filter.
    EXPECT_EQ(document.ListIDs("Components/*[Required='-1']"), "MB002,MB034");
    EXPECT_THROW(Document("<open>"), Exception);
}

TEST_F(FormSettings, ArrangeTheGridAndFillNewRecords) {
    server->Answer("GetFormat", R"(<MT_User><Components>
        <Component ID="cboUDF01"><DCVisible>Y</DCVisible><Left>9</Left><DefaultText>a</DefaultText></Component>
        <Component ID="cboUDF02"><DCVisible>Y</DCVisible><DEFAULTTEXT>b</DEFAULTTEXT></Component>
        </Components><gdHead>
        <Field ID="MB002C"><Visible>N</Visible></Field>
        <Field ID="MB019"><Index>1</Index><DisplayLabel>说明</DisplayLabel><DisplayWidth>33</DisplayWidth></Field>
        </gdHead></MT_User>)");
    Show();
    EXPECT_EQ(form->gdHead->Field(1)->DisplayLabel(), "说明");
    EXPECT_EQ(form->gdHead->Field(1)->DisplayWidth(), 33);
    EXPECT_EQ(form->gdHead->Field(3)->FieldName(), "MB003");
    form->AddRecord(true);
    // The default in capitals has no effect, as XML names are case sensitive, so UDF02 stays
    // empty.
    EXPECT_EQ(FieldTexts(*data.cdsMain, {"UDF01", "UDF02"}), (QStringList{"a", ""}));
}

TEST_F(FormSettings, ChangeNothingWhenUnreadableOrSwitchedOff) {
    form->OpenMode = omWithoutSettings;
    Show();
    EXPECT_FALSE(form->tbsUDF->TabVisible());

    // The elements are never closed. The form must still initialise and end up with a document
    // that lists nothing.
    server->Answer("GetFormat", "<MT_User><Components>");
    const Scoped<TfrmPkvi17> other(nullptr);
    // This second form has its own brokers, so the manager and the module path are set by hand
    // before Initialize uses them.
    other->Brokers->Manager = manager;
    other->SetModulePath("PKVI17C.so");
    other->Initialize(suite.Shell().InitParams());
    EXPECT_EQ(other->GetFormDoc().ListIDs("Components/*"), "");
}

}  // namespace
}  // namespace tessor::kit
