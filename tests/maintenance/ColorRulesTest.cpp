/*
 * Checks how colour rules reach a control, a grid cell or the list of rejected rules. One test
 * hands style strings straight to a TColorComponent, while the others build a set of rules from
 * one section of an XML text. In a grid, the styles come from a second data set whose fields bear
 * the names of the components and whose records are found by key. A rule that cannot be used goes
 * into LeftOut with its reason, and its neighbours stay in force.
 */
#include "maintenance/libColormanage.h"

#include <gmock/gmock.h>

#include "kit/Printers.h"
#include "maintenance/SingleCF.h"
#include "platform/ui/Edits.h"

namespace tessor {
namespace {

// bkcolor is the background and colorx the font, as decimal numbers with red in the lowest byte:
// 128 is maroon, 65535 yellow. When both are 255 the font turns to the opposite, RGB(0, 255, 255).
// An unreadable bkcolor costs only the background, but an unreadable colorx leaves the control as
// it was, underline included. An edit in the required-field colour keeps that background.
TEST(ColorRules, AStyleColoursAControlWithoutMakingItUnreadable) {
    const struct {
        const char* Style;
        TColor Color;
        TColor FontColor;
        TFontStyles FontStyle;
        TColor Own = clWindow;
    } cases[] = {
        {"msg=x;italic=Y;colorx=128;bold=Y;bkcolor=65535;", clYellow, clMaroon, fsBold | fsItalic},
        {"bkcolor=255;colorx=255;", clRed, RGB(0, 255, 255), {}},
        {"bkcolor=';colorx=128;bold=N;", clWindow, clMaroon, {}},
        {"bkcolor=255;colorx=128;", kRequiredFieldColor, clMaroon, {}, kRequiredFieldColor},
        {"", clWindow, clBlue, {}},
        {"bkcolor=255;colorx=red;", clWindow, clBlue, fsUnderline},
    };
    for (const auto& each : cases) {
        const Scoped<TEdit> edit;
        edit->SetColor(each.Own);
        edit->Font()->SetColor(clBlue);
        edit->Font()->SetStyle(fsUnderline);
        TColorComponent rule;
        rule.Control = edit.get();
        rule.SaveCurrent();

        rule.ApplyStyle(each.Style);

        EXPECT_EQ(std::tuple(edit->Color(), edit->Font()->Color(), edit->Font()->Style()),
                  std::tuple(each.Color, each.FontColor, each.FontStyle))
            << each.Style;
    }
}

// Row 1 has red for the whole row and maroon for QTY, so QTY shows maroon, while KEY, whose own
// rule is not enabled, shows red.
TEST(ColorRules, InADetailGridAColumnsRuleTakesThePlaceOfTheRows) {
    const Scoped<TForm> form;
    const auto* grid = form->Add<TFDBGrid>("gdBody1");
    const TColorComponents rules = TColorComponents::CreateFromXml(*form, "body", R"(<colormanager><body>
        <component name="gdBody1" enable="Y"/><component name="QTY" enable="Y"/><component name="KEY" enable="N"/>
        </body></colormanager>)");
    auto* styles = form->AddComponent<TDataSet>("styles");
    for (const char* name : {"KEY", "gdBody1", "QTY"})
        styles->AddField<TStringField>(name, 40);
    styles->Open();
    for (const QString row : {"1 bkcolor=255; bkcolor=128;", "2 bkcolor=red; bold=Y;"}) {
        styles->Append();
        // The pieces go to the fields by position, so their order must match the order in which
        // the fields were added above.
        for (int i = 0; const QString& text : row.split(' '))
            styles->Fields()[i++]->SetAsString(text);
        styles->Post();
    }
    const auto cell = [&](const QString& key, const QString& column) {
        TBrush brush;
        brush.Color = clWhite;
        TFont font;
        const bool sound = rules.ApplyGridColors(*grid, *styles->FieldByName(column), brush, font, *styles,
                                                 VarArrayOf({key}), "KEY");
        return std::pair(sound, brush.Color);
    };

    EXPECT_EQ(cell("1", "KEY"), std::pair(true, clRed));
    EXPECT_EQ(cell("1", "QTY"), std::pair(true, clMaroon));
    // "red" is not a number, so the style is reported as unsound and the brush stays white. A key
    // without a style record, as below, is no error.
    EXPECT_EQ(cell("2", "KEY"), std::pair(false, clWhite));
    EXPECT_EQ(cell("3", "KEY"), std::pair(true, clWhite));
}

// LeftOut names a rule by component, message and condition, leaving out what is missing: "a late
// 1=1", but "3=3" for the component without a name.
TEST(ColorRules, AConditionWithoutItsColoursAndAComponentWithoutANameAreLeftOutAlone) {
    const Scoped<TForm> form;
    const QString rules = R"(<colormanager><head><component name="a" enable="Y">
        <condition value="1=1" colorx="" msg="late"/><condition value="2=2" colorx="1" bkcolor="2"/></component>
        <component enable="Y"><condition value="3=3" colorx="1" bkcolor="2"/></component></head></colormanager>)";
    TColorComponents components = TColorComponents::CreateFromXml(*form, "head", rules);
    ASSERT_EQ(components.AllConditions().size(), 1U);
    EXPECT_EQ(components.AllConditions()[0]->Value, "2=2");
    ASSERT_EQ(components.LeftOut.size(), 2U);
    EXPECT_EQ(components.LeftOut[0].Rule, "a late 1=1");
    EXPECT_TRUE(components.LeftOut[0].Reason.contains("bkcolor"));
    EXPECT_EQ(components.LeftOut[1].Rule, "3=3");

    // A text returned by the callback is the reason for leaving that condition out; here the last
    // remaining one goes too.
    components.LeaveOut(
        [](const TColorCondition& condition) { return std::optional<QString>(condition.Value); });
    EXPECT_TRUE(components.AllConditions().empty());
    EXPECT_EQ(components.LeftOut.back().Rule, "a 2=2");
}

}  // namespace
}  // namespace tessor
