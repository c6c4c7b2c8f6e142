/*
 * Follows numbers from typing to display: rounding, decimals, thousands signs and column limits.
 * The fixture sets the rules before the program starts, Begin opens a table with one new record in
 * USD, and Typing returns what the field shows after an entry.
 */
#include "kit/Program.h"

namespace tessor::kit {
namespace {

class Numbers : public Program {
protected:
    Numbers() {
        suite.Execute("INSERT INTO NUMFD VALUES ('T', 'MONEY', 8, 2), ('T', 'QTY', 4, 2)");
        data.CurrencyFields = {"cdsTestCURRENCY||cdtMoney=cdsTest:MONEY", "SYS003||cdtPrice=cdsTest:PRICE"};
        data.QtyFields = "QTY";
        data.DecimalGroups = {{1, "cdsTest:RATE"}, {2, "cdsTest:RATE2", 5}};
    }
    // The order matters: precisions are loaded before the table opens, and the currency field is
    // hooked before it receives USD, so that this change sets the decimals.
    void Begin() {
        Initialize();
        data.LoadNumberPrecisions("T");
        table.Open();
        table.Append();
        data.HookCurrencyField(*currency);
        data.ApplyNumberFormat("cdsTest:QTY,RATE,CURRENCY", 3, false);
        currency->SetAsString("USD");
    }
    static QString Typing(TField* field, const QString& typed) {
        field->SetText(typed);
        return field->DisplayText();
    }

    TClientDataSet& table = AddDataSet("cdsTest");
    TField* currency = table.AddField<TStringField>("CURRENCY", 4);
    TField* money = table.AddField<TFloatField>("MONEY");
    TField* price = table.AddField<TFloatField>("PRICE");
    TField* quantity = table.AddField<TFloatField>("QTY");
    TField* rate = table.AddField<TFloatField>("RATE");
};

// USD rounds money to 2 decimals, SYS003 gives prices 4, and RATE has 1 from its group. RAT is no
// part match for RATE. Word positions count from 1, so MB01 is found at 7, after "MB010,".
TEST_F(Numbers, TakeTheirDecimalsFromTheirCurrencyGroupOrTheCompany) {
    Begin();
    EXPECT_EQ(Typing(money, " 1,234.567"), "1,234.57");
    EXPECT_EQ(money->AsFloat(), 1234.57);
    EXPECT_EQ(Typing(price, "2"), "2.0000");
    EXPECT_EQ(Typing(quantity, "1.5"), "1.500");
    EXPECT_EQ(Typing(rate, "0.26"), "0.3");
    EXPECT_EQ(Typing(rate, "many"), "0.0");
    EXPECT_EQ(data.FieldDecimals("RATE2"), 5);
    EXPECT_EQ(data.FieldDecimals("RAT"), kNoDecimalsRule);
    EXPECT_EQ(FindWholeWord("MB01", "MB010,MB01"), 7);
    // MONEY belongs to no decimal group, so the default passed in comes back.
    EXPECT_EQ(data.GetGroupDecimals("MONEY", 9), 9);

    // Only the display follows the currency; the stored 1234.57 is unchanged, so it reappears once
    // the code is blank.
    for (const auto& [code, shown] : {std::pair{"JPY", "1,235"}, {"X'X", "1,235"}, {"", "1234.57"}}) {
        currency->SetAsString(code);
        EXPECT_EQ(money->DisplayText(), shown) << code;
    }
    suite.Execute("DELETE FROM CMSMF");
    EXPECT_EQ(data.GetCurrencyDigits("USD", cdtUnitCost), 4) << "A currency is asked for once";
}

// The switches are set before Begin, which reads them. Money loses its padding zeros, and the rate
// loses its thousands sign along with quantities.
TEST_F(Numbers, FollowTheUsersSwitches) {
    suite.SetUserSetting("NumberFieldsSetting/MoneyFieldAutoZero", "false");
    suite.SetUserSetting("NumberFieldsSetting/QuantityFieldThousand", "False");
    Begin();
    EXPECT_EQ(Typing(money, "1234.5"), "1,234.5");
    EXPECT_EQ(Typing(rate, "1234"), "1234.0");
}

// A column of 8 digits with 2 decimals holds up to 999999.99, and one of 4 with 2 up to 99.99. The
// limit itself is accepted. In JPY, without decimals, 999999.5 would round to 1000000 and so
// exceeds 999999.
TEST_F(Numbers, BeyondTheirColumnBecomeZeroWithAMessage) {
    Begin();
    dialogs.AcceptAll();
    EXPECT_EQ(Typing(money, "-999999.99"), "-999,999.99");
    EXPECT_EQ(Typing(money, "1000000"), "0.00");
    EXPECT_EQ(Typing(quantity, "-99.995"), "0.000");
    currency->SetAsString("JPY");
    EXPECT_EQ(Typing(money, "999999.5"), "0");
    EXPECT_EQ(dialogs.TakeTexts(), (QStringList{"[MONEY]不可大于999999.99。", "[QTY]不可小于-99.99。",
                                                "[MONEY]不可大于999999。"}));
}

}  // namespace
}  // namespace tessor::kit
