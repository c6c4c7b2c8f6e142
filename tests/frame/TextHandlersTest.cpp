/*
 * Checks the handlers that translate between what a user types into a field and what is stored.
 * Each kind of handler is attached to a field of a scratch table, a text is typed, and the stored
 * value is compared with the text shown afterwards. Date style and system parameters are read from
 * shared state, so they are set before typing. Values that cannot exist must raise a message and
 * stay out of the field, while codes may pass through a lookup window first.
 */
#include "frame/KnlRadical.h"
#include "kit/Program.h"

namespace tessor::kit {
namespace {

class TextHandlers : public Program {
protected:
    // Pointers to the handlers of one sort of field. A kind that names no validator leaves the
    // last one null.
    struct Kind {
        void (TdmRadical::*Get)(TField*, QString&, bool);
        void (TdmRadical::*Set)(TField*, const QString&);
        void (TdmRadical::*Validate)(TField*);
    };
    using D = TdmRadical;
    static constexpr Kind kDate{&D::DateFieldGetText, &D::DateFieldSetText, &D::DateFieldValidate};
    static constexpr Kind kYearMonth{&D::YMFieldGetText, &D::YMFieldSetText, &D::YMFieldValidate};
    static constexpr Kind kMonthDay{&D::MDFieldGetText, &D::MDFieldSetText, &D::MDFieldValidate};
    static constexpr Kind kYear{&D::YearFieldGetText, &D::YearFieldSetText};
    static constexpr Kind kTime{&D::TimeFieldGetText, &D::TimeFieldSetText, &D::TimeFieldValidate};
    static constexpr Kind kDay{&D::DOGetText, &D::DayFieldSetText, &D::DayFieldValidate};
    static constexpr Kind kMonth{&D::DOGetText, &D::MonthFieldSetText, &D::MonthFieldValidate};
    static constexpr Kind kDuration{&D::SecondFldGetText, &D::SecondFldSetText};
    static constexpr Kind kPercent{&D::PercentFieldGetText, &D::PercentFieldSetText};

    TextHandlers() {
        Initialize();
        table.Open();
        table.Append();
    }

    TField& As(const Kind& kind, TField* field = nullptr) {
        field = field ? field : text;
        // The handlers belong to this base class, so the object is addressed as one to match the
        // member pointers.
        TdmRadical* handlers = &data;
        field->OnGetText = {handlers, kind.Get};
        field->OnSetText = {handlers, kind.Set};
        // The same field is used for several kinds in turn. Without clearing, a kind with no
        // validator would keep the one of the kind before.
        field->OnValidate = {};
        if (kind.Validate)
            field->OnValidate = {handlers, kind.Validate};
        return *field;
    }
    // What is stored, and what is shown then.
    static QString Typing(TField& field, const QString& typed) {
        // Setting the text runs the set handler, and reading it back runs the get handler. For
        // 2003/05/17 the result is "20030517|2003/05/17".
        field.SetText(typed);
        return field.AsString() + '|' + field.Text();
    }

    TClientDataSet& table = AddDataSet("cdsTest");
    TField* text = table.AddField<TStringField>("TEXT", 20);
    TField* date = table.AddField<TDateField>("DATE");
    TField* number = table.AddField<TFloatField>("NUMBER");
};

TEST_F(TextHandlers, FollowTheFiveDateStyles) {
    // The last two styles count years from 1911, so 2003 is shown as 92 or, with three digits,
    // 092.
    const struct {
        TDateStyle Style;
        QString Date, YearMonth, MonthDay, Year;
    } styles[] = {
        {1, "2003/05/17", "2003/05", "05/17", "2003"}, {2, "05/17/2003", "05/2003", "05/17", "2003"},
        {3, "17/05/2003", "05/2003", "17/05", "2003"}, {4, "92/05/17", "92/05", "05/17", "92"},
        {5, "092/05/17", "092/05", "05/17", "092"},
    };
    static const QRegularExpression kDigit("\\d");
    // Derives the mask from the sample: 2003/05/17 becomes 9999/99/99 with the suffix added.
    const auto maskFor = [](QString shown) { return shown.replace(kDigit, "9") + ";1; "; };
    // Keeps the separators and blanks the digits, which is what an unfilled mask leaves in the
    // edit.
    const auto blank = [](QString shown) { return shown.replace(kDigit, " "); };
    for (const auto& style : styles) {
        SCOPED_TRACE(style.Style);
        data.DateStyle = style.Style;
        EXPECT_EQ(data.DateFieldEditMask(), maskFor(style.Date));
        EXPECT_EQ(data.YMFieldEditMask(), maskFor(style.YearMonth));
        EXPECT_EQ(data.MDFieldEditMask(), maskFor(style.MonthDay));
        EXPECT_EQ(data.YearFieldEditMask(), maskFor(style.Year));
        EXPECT_EQ(Typing(As(kDate), style.Date), "20030517|" + style.Date);
        EXPECT_EQ(Typing(As(kDate), blank(style.Date)), "|");
        EXPECT_EQ(Typing(As(kYearMonth), style.YearMonth), "200305|" + style.YearMonth);
        EXPECT_EQ(Typing(As(kYearMonth), blank(style.YearMonth)), "|");
        EXPECT_EQ(Typing(As(kMonthDay), style.MonthDay), "0517|" + style.MonthDay);
        EXPECT_EQ(Typing(As(kMonthDay), blank(style.MonthDay)), "|");
        EXPECT_EQ(Typing(As(kYear), style.Year), "2003|" + style.Year);

        // The same handlers on a real date field must store a date and not the eight digits.
        As(kDate, date).SetText(style.Date);
        EXPECT_EQ(DateOf(date->AsDateTime()), QDate(2003, 5, 17));
        EXPECT_EQ(date->Text(), style.Date);
        EXPECT_EQ(Typing(*date, blank(style.Date)), "|");

        // This text is digits only: eight for the date, two each for hour, minute and second, and
        // three for milliseconds.
        As({&D::DateTimeFieldGetText, &D::DOSetText});
        EXPECT_EQ(Typing(*text, "20030517081502007"), "20030517081502007|" + style.Date + " 08:15:02:007");
    }
}

TEST_F(TextHandlers, TimesRatesAndDurations) {
    // Parts typed with one digit are padded, so 9:5 is stored as 0905.
    EXPECT_EQ(Typing(As(kTime), "9:5 "), "0905|09:05");
    EXPECT_EQ(Typing(As(kTime), "  :  "), "|");
    EXPECT_EQ(Typing(As(kDay), "7 "), "07|07");
    EXPECT_EQ(Typing(As(kMonth), "  "), "|");
    // Text that is no number fails in the conversion, with a different exception from the
    // out-of-range values below.
    EXPECT_THROW(As(kDay).SetText("x"), EConvertError);
    // One hour and thirty minutes are stored as 5400 seconds and shown with four digits for the
    // hours.
    EXPECT_EQ(Typing(As(kDuration, number), "   1:30:00"), "5400|0001:30:00");
    EXPECT_EQ(Typing(As(kDuration, number), "0"), "0|0000:00:00");
    EXPECT_EQ(Typing(As(kPercent, number), " 12.5 %"), "0.125|12.50%");
    // An unfilled percentage becomes 0, whereas an unfilled time is stored as empty.
    EXPECT_EQ(Typing(As(kPercent, number), "   .  %"), "0|0.00%");
    EXPECT_EQ(D::NumberFieldDisplayFormat(0), "#,##0.#######");
    // Fixed decimals stop at eleven, though fifteen are asked for. With 0 there are up to seven
    // optional ones, and with -1 the given format is used.
    EXPECT_EQ(D::NumberFieldDisplayFormat(15), "#,##0.00000000000");
    EXPECT_EQ(D::NumberFieldDisplayFormat(-1, "0.0"), "0.0");
}

TEST_F(TextHandlers, RefuseImpossibleValuesWithTheirMessage) {
    const struct {
        Kind Of;
        const char* Typed;
        const char* Message;
    } cases[] = {
        {kTime, "24:60", "E100187"},
        {kDuration, "0001:75:00", "E100187"},
        {kDay, "32", "E000005"},
        {kMonth, "13", "E100002"},
        {kDate, "2003/02/30", "E000005"},
        {kMonthDay, "04/31", "E000005"},
        {kYearMonth, "1752/01", "E200820"},
        {kYearMonth, "2003/13", "E100002"},
    };
    // Each value shows one box and ends in EAbort, and the field keeps its empty text. A month of
    // 13 and a year of 1752 are refused with different messages.
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.Typed);
        dialogs.Answer();
        EXPECT_THROW(As(refused.Of).SetText(refused.Typed), EAbort);
        EXPECT_EQ(dialogs.TakeTexts(), QStringList{suite.Message(refused.Message)});
        EXPECT_EQ(text->AsString(), "");
    }
}

TEST_F(TextHandlers, CodesGoThroughTheWindowThatTheCompanyChose) {
    const auto lookups = std::make_shared<Proxy>(brokers.Zavlo);
    lookups->Replace("F2GetData", [](std::span<Variant> args) {
        const Variant& request = args[0];
        EXPECT_TRUE(request[9].ToBool());
        // Joins the table, the window number and the typed text into the chosen code, so the
        // stored value tells which window was asked.
        return VarArrayOf({VarArrayOf({request[0].ToText() + request[1].ToText() + request[2][0].ToText()})});
    });
    brokers.Zavlo = lookups;
    for (const auto& [rule, stored] : {std::pair{"1", "x x x x"},
                                       {"2", "COPMA62x PURMA11x ACTMA67x INVMB64x"},
                                       {"3", "COPMA61x PURMA10x ACTMA66x INVMB63x"},
                                       {"", "COPMA61x PURMA10x ACTMA66x ACTMA66x"}}) {
        // The four handlers get the same rule in each round. Rule 1 stores the typed text without
        // a window, while 2 and 3 lead to different window numbers.
        for (const char* name : {"SYS053", "SYS054", "SYS055", "SYS056"})
            brokers.SetSysParam(name, rule);
        // The handlers write to one field in turn. An entry equal to the one before it, as at the
        // end of the last row, is therefore also what a handler that stores nothing would leave.
        QStringList texts;
        data.CustomerFieldSetText(text, "x");
        texts += text->AsString();
        data.ProviderFieldSetText(text, "x", "10");
        texts += text->AsString();
        data.CostFieldSetText(text, "x");
        texts += text->AsString();
        data.BarCodeFieldSetText(text, "x");
        texts += text->AsString();
        EXPECT_EQ(texts.join(' '), stored);
    }
    // An empty answer means that nothing was chosen, and the typed text is then stored as it is.
    lookups->Answer("F2GetData", {});
    data.CostFieldSetText(text, "typed");
    EXPECT_EQ(text->AsString(), "typed");
}

}  // namespace
}  // namespace tessor::kit
