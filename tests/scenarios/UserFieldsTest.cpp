/*
 * These tests cover the user-defined fields of a record: their captions, their F2 lookups and the
 * values computed from other fields. LookUp scripts the pick list and then opens it, while Define
 * writes a computing rule straight into ADMTL. Rules and other table changes are made before
 * suite.Start(), and F7 or F5 comes before anything is typed. Results are read from the edits,
 * from the data set or, after F12, from the database.
 */
#include "scenarios/Desk.h"
#include "suite/components/PickList.h"

namespace tessor::kit {
namespace {

// The sample shows a text, a number, a department to look up, and that department's name.
class UserFields : public Desk {
protected:
    // F2 in the edit; an empty text cancels the window.
    void LookUp(const QString& edit, const QString& text) {
        // The expectation is registered before F2 is pressed, because the key opens the list that
        // it answers. The text is captured by value, so the handler has its own copy when it runs.
        dialogs.Expect<suite::TPickList>([text](suite::TPickList& list) {
            Commit(list, text);
            Press(list, text.isEmpty() ? Qt::Key_Escape : Qt::Key_Return);
        });
        FocusOn(edit);
        Key(Qt::Key_F2);
    }
    // An automatic value; the related columns are separated by ";".
    void Define(int order, const QString& target, const QString& related, const QString& expression) {
        // The order fills %1 first; the three texts then go in together, so a "%" in one of them
        // is not taken for a placeholder. The expression stands in double quotes because it
        // contains single quotes itself.
        suite.Execute(QString("INSERT INTO ADMTL (TL001, TL003, TL005, TL011, TL006, TL012, TL013) "
                              "VALUES ('DEPT', 'PKVI17', 'Z01', %1, '%2', '%3', \"%4\")")
                          .arg(order)
                          .arg(target, related, expression));
    }
    QString Caption(const QString& field) const { return Data().FieldByName(field)->DisplayLabel(); }
};

TEST_F(UserFields, AreTypedLookedUpComputedAndStored) {
    suite.Start();
    // Joins three captions into one comparison: 核准文号, 审批限额 and 自定义项4. The last is a numbered
    // caption, the others are worded.
    EXPECT_EQ(Caption("UDF01") + Caption("UDF51") + Caption("UDF04"), "核准文号审批限额自定义项4");
    EXPECT_EQ(Caption("UDF52"), kEarlierBuild ? "自定义项8" : "自定义项14");
    EXPECT_EQ(suite.Find<TControl>("edUDF01").Hint(), "[F2]常用语查询");
    EXPECT_EQ(suite.Find<TControl>("edUDF02").Hint(), "[F2]责任部门查询");
    // Checked before F7: the lookup button inside the edit is still disabled then.
    EXPECT_FALSE(suite.Find("edUDF02").Find<TControl>("F2Button")->Enabled());

    Key(Qt::Key_F7);
    LookUp("edUDF01", "核准");
    Enter("edUDF51", "1250.5");
    LookUp("edUDF02", "D03");
    const QString computed = kEarlierBuild ? "" : "仓储部";
    EXPECT_EQ(Text("edUDF03"), computed);
    Screenshot(suite.Form(), "user-fields");

    // An empty text makes LookUp press Escape. The stored values below show that a cancelled
    // lookup leaves both fields as they were.
    LookUp("edUDF01", "");
    LookUp("edUDF02", "");
    Key(Qt::Key_F12);
    // The lookup was given only "核准", but the whole phrase that was picked is stored. UDF03 was
    // never typed; it holds what was computed from D03.
    EXPECT_EQ(suite.Setting("2401", "UDF01,UDF51,UDF02,UDF03"), "已经财务经理核准|1250.5|D03|" + computed);
}

TEST_F(UserFields, ALookupThatIsNotSetUpDoesNothing) {
    suite.Execute("DELETE FROM F2LINK");
    suite.Start();
    Key(Qt::Key_F7);
    Enter("edUDF02", "D01");
    FocusOn("edUDF02");
    // No pick list is scripted here, since with F2LINK empty none should open; the typed D01
    // stays.
    Key(Qt::Key_F2);
    EXPECT_EQ(Value("UDF02"), "D01");
}

TEST_F(UserFields, ANewRecordGetsTheValuesThatDependOnNothing) {
    // With no related column and no "?" in the expression, no edit could set this rule off, so a
    // new record is its occasion.
    Define(2, "UDF01", "", "SELECT 'first'");
    suite.Start();
    Key(Qt::Key_F5);
    EXPECT_EQ(Value("UDF01"), kEarlierBuild ? "" : "first");
}

#if !PKVI17_EARLIER
TEST_F(UserFields, ValuesFeedOneAnotherInTheirOrderAndARingIsComputedOnce) {
    // OTHER.UDF01C is not a column of this record's table and comes out empty, which is why the
    // brackets below have nothing between them.
    Define(2, "UDF04", "PKVMB.UDF03C;OTHER.UDF01C", "SELECT ? || '<' || ? || '>'");
    Define(3, "UDF01", "PKVMB.UDF01C", "SELECT ? || '+'");
    // This rule and the next need each other. After D01 is entered, UDF05 is D01 + empty + a =
    // "D01a", then UDF06 is D01 + "D01a" + b = "D01D01ab". UDF05 is not computed again from the
    // new UDF06.
    Define(4, "UDF05", "PKVMB.UDF02C;PKVMB.UDF06C", "SELECT ? || ? || 'a'");
    Define(5, "UDF06", "PKVMB.UDF02C;PKVMB.UDF05C", "SELECT ? || ? || 'b'");
    suite.Start();
    Key(Qt::Key_F7);

    Enter("edUDF01", "x");
    // The rule for UDF01 reads UDF01 itself, and still adds just one "+".
    EXPECT_EQ(Text("edUDF01"), "x+");
    Enter("edUDF02", "D01");
    EXPECT_EQ(Value("UDF03,UDF04,UDF05,UDF06"), "财务部|财务部<>|D01a|D01D01ab");
    Enter("edUDF02", "none");
    // No department is called "none", so its name is emptied, and UDF04, which is built from that
    // name, follows.
    EXPECT_EQ(Value("UDF03,UDF04"), "|<>");
}

TEST_F(UserFields, OnlyTheFirstFailureOfAChangeIsShownAndTheRestIsStillComputed) {
    // The first rule gives text for a numeric field, the second reads a table that does not exist,
    // and the third is sound. Only the first failure may be shown, and the third must still give
    // "X".
    Define(2, "UDF51", "PKVMB.UDF01C", "SELECT 'no number' || ?");
    Define(3, "UDF05", "PKVMB.UDF01C", "SELECT ? FROM NOWHERE");
    Define(4, "UDF04", "PKVMB.UDF01C", "SELECT upper(?)");
    suite.Start();
    Key(Qt::Key_F7);
    // Gives the numeric field a known value, so that the check for 7 shows the failed assignment
    // changed nothing.
    Enter("edUDF51", "7");

    // The text is filled in first and Return is sent through Asks, so that the message raised by
    // the change is caught and can be compared.
    Fill(Reach("edUDF01"), "x");
    EXPECT_EQ(Asks(Qt::Key_Return), "自定义栏位(审批限额)赋值错误，可能是类型不匹配！！");
    EXPECT_EQ(Value("UDF51,UDF04"), "7|X");
}
#endif

}  // namespace
}  // namespace tessor::kit
