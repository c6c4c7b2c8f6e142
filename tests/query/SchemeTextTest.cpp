/*
 * Pins the stored form of grid and free query schemes character for character, then reads it back
 * and expects the same scheme. Writing goes through Text() and reading through the static
 * FromText(), so each stored text serves both as expected output and as input. The last test gives
 * FromText() texts that break off early and checks what still comes out.
 */
#include "query/SchemeText.h"

#include <gmock/gmock.h>

#include "kit/Printers.h"

namespace tessor {
namespace {

TEST(SchemeText, AGridIsStoredWithoutItsEmptyRowsAndWithTheirFieldsNames) {
    const std::vector<GridRow> kept{{"单别", "等于", "A01", "AND", "MB002"},
                                    {"备注", "包含", "", "OR", "MB019"},
                                    {"", "等于", " x ", "AND"}};
    // Only the second row, with neither field name nor value, is dropped; a row that has just one
    // of them stays.
    const QString text = GridScheme{"500", {kept[0], {"", "等于", "", "AND"}, kept[1], kept[2]}}.Text();
    EXPECT_EQ(text,
              "500\a单别\r\n等于\r\nA01\r\nAND\r\nMB002\b备注\r\n包含\r\n\r\nOR\r\nMB019\b\r\n等于\r\n x "
              "\r\nAND\r\n\b");

    const GridScheme read = GridScheme::FromText(text);
    EXPECT_EQ(read.RowLimit, "500");
    EXPECT_EQ(read.Rows, kept);
    // As stored before rows had the fifth line.
    EXPECT_EQ(GridScheme::FromText("1\a单别\r\n等于\r\nA01\r\nAND\b").Rows,
              (std::vector<GridRow>{{"单别", "等于", "A01", "AND"}}));
}

TEST(SchemeText, AFreeTextIsStoredWithItsSortOrder) {
    const std::pair<FreeScheme, QString> cases[] = {
        {{"0", "(a)\r\n  OR (b)\r\n"}, "0\a(a)\r\n  OR (b)\r\n\003\0030\003"},
        {{"", "", {{"单别  \tMB002", true}, {"Name\tA.MQ002"}}, true, "d"},
         "\a\003单别  \tMB002\b1\tName\tA.MQ002\b0\t\0031\003d"},
    };
    for (const auto& [scheme, text] : cases) {
        EXPECT_EQ(scheme.Text(), text);
        EXPECT_EQ(FreeScheme::FromText(text).Text(), text);
        EXPECT_EQ(FreeScheme::FromText(text).Sort, scheme.Sort);
    }
}

TEST(SchemeText, WhatADamagedTextLacksIsEmpty) {
    EXPECT_TRUE(GridScheme::FromText("").Rows.empty());
    EXPECT_TRUE(GridScheme::FromText("no end of the limit").Rows.empty());
    EXPECT_EQ(GridScheme::FromText("1\a单别\r\n等于").Rows, (std::vector<GridRow>{{"单别", "等于"}}));

    // A name may itself contain a tab, so the unfinished item "a\tb" stays whole as a name.
    const FreeScheme cut = FreeScheme::FromText("1\ax\003a\tb");
    EXPECT_EQ(cut.Condition, "x");
    EXPECT_EQ(cut.Sort, (std::vector<SortItem>{{"a\tb"}}));
    EXPECT_FALSE(cut.WithDetail);
}

}  // namespace
}  // namespace tessor
