/*
 * Checks how variants convert, hold arrays and call automation objects, and how dates map to day
 * numbers. Failed conversions and bad indexes throw EVariantError, while a missing member or class
 * throws EAutomationError. The automation test registers Divider under a name, creates it by that
 * name and works on it through a Variant.
 */
#include "platform/core/Variant.h"

#include <gmock/gmock.h>

#include "kit/Machine.h"
#include "platform/core/Automation.h"
#include "platform/core/Errors.h"

namespace tessor {
namespace {

TEST(Variant, ConvertsBetweenKindsOrSaysWhyNot) {
    EXPECT_EQ(Variant(" 42 ").ToInt(), 42);
    EXPECT_EQ(Variant(2.5).ToText(), "2.5");
    EXPECT_EQ(Variant().ToText(), "");
    EXPECT_TRUE(Variant("true").ToBool());
    EXPECT_EQ(Variant(true).ToText(), "True");
    // The whole part counts days from 1899-12-30 and the fraction is the part of the day, so .25
    // is six o'clock.
    EXPECT_EQ(Variant::FromDateTime(45356.25).ToText(), "2024-03-05 06:00:00");
    EXPECT_EQ(ErrorOf([] { Variant("x").ToInt(); }), "Cannot convert the text \"x\" to a number");
    // Null refuses to become text, unlike the empty variant above, which gives an empty one.
    EXPECT_THROW(Variant::Null().ToText(), EVariantError);
    EXPECT_THROW(Variant(1e12).ToInt(), EVariantError);
    EXPECT_THROW(VarArrayOf({1}).ToText(), EVariantError);
}

TEST(Variant, ArraysAreValuesWithCheckedBounds) {
    const Machine machine(936);
    // Each pair holds inclusive bounds, so this is 2 by 3 elements, with a second index from 5 to
    // 7.
    Variant table = Variant::NewArray({{0, 1}, {5, 7}});
    table.Put(1, 7, Variant::Narrow("\xB5\xA5"));
    Variant copy = table;
    copy.Put(1, 7, 3);

    EXPECT_EQ(table.At(1, 7), Variant("单"));
    EXPECT_EQ(copy.Items().back(), Variant(3));
    // Dimensions are counted from 1, so this asks for the lower bound of the pair 5 to 7.
    EXPECT_EQ(table.Low(2), 5);
    EXPECT_THROW(table.At(1, 4), EVariantError);
    EXPECT_THROW(table[0], EVariantError);
    EXPECT_THROW(Variant("text")[0], EVariantError);
    // More than a million entries in both dimensions would make over 10^12 elements, which must be
    // refused.
    EXPECT_THROW(Variant::NewArray({{0, 1 << 20}, {0, 1 << 20}}), EVariantError);
}

class Divider : public Dispatch {
public:
    Divider() {
        Publish("Divide", &Divider::Divide);
        PublishProperty("Divisor", divisor_);
    }

private:
    // The Variant& parameter is what lets a result flow back to a caller who passes ByRef; with 14
    // and a divisor of 4 it returns 3 and leaves 2.
    int Divide(int value, Variant& remainder) const {
        remainder = value % divisor_;
        return value / divisor_;
    }

    // Starts at 1 so that a call made before the property is set does not divide by zero.
    int divisor_ = 1;
};

TEST(Automation, BindsMembersByNameAndWritesBackOnlyReferences) {
    {
        // The class can be created by name as long as this object lives; after the block the same
        // name is unknown.
        const AutomationClass registration("Test.Divider", std::make_shared<Divider>);
        const Variant divider = CreateAutomationObject("TEST.divider");
        divider.Set("divisor", "4");
        Variant byReference;
        Variant byValue;

        EXPECT_EQ(divider.Call("DIVIDE", 14, ByRef(byReference)), Variant(3));
        divider.Call("Divide", 14, byValue);
        EXPECT_EQ(byReference, Variant(2));
        EXPECT_TRUE(byValue.IsEmpty());
        EXPECT_EQ(divider.Get("Divisor"), Variant(4));
        EXPECT_THROW(divider.Call("Multiply"), EAutomationError);
        EXPECT_THROW(divider.Call("Divide", 1), EAutomationError);
    }
    EXPECT_THROW(CreateAutomationObject("Test.Divider"), EAutomationError);
    EXPECT_THROW(Variant().Call("Divide"), EVariantError);
}

TEST(DateTime, SplitsIntoDateAndTimeOnBothSidesOfDayZero) {
    for (const QDate date : {QDate(2024, 3, 5), QDate(1899, 12, 30), QDate(1753, 1, 1)}) {
        // The last millisecond of a day shows up any rounding into the next one, and 1753 tests
        // the negative day numbers.
        const TDateTime value = ToDateTime(date, QTime(23, 59, 59, 999));
        EXPECT_EQ(DateOf(value), date);
        EXPECT_EQ(TimeOf(value), QTime(23, 59, 59, 999));
    }
    EXPECT_EQ(ToDateTime(QDate(1899, 12, 31)), 1);
}

}  // namespace
}  // namespace tessor
