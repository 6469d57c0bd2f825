// The table of views: the words and labels that name them, and the lookups
// that the command line, the settings and the view chooser go through.
#include "plot/view_table.h"

#include <gtest/gtest.h>

#include <set>

namespace vesk {
namespace {

TEST(ViewTable, EachViewHasOneRowWithItsOwnWordAndLabelAndOneOrTwoPanels) {
    std::set<std::string_view> words;
    std::set<std::string_view> labels;
    std::set<FrequencyView> views;
    for (const ViewRow& row : FrequencyViewRows()) {
        SCOPED_TRACE(row.word);
        EXPECT_TRUE(views.insert(row.view).second);
        EXPECT_TRUE(words.insert(row.word).second);
        EXPECT_TRUE(labels.insert(row.label).second);
        EXPECT_FALSE(row.label.empty());
        // The engineering frame lays out one or two panels.
        EXPECT_GE(row.panels.size(), 1u);
        EXPECT_LE(row.panels.size(), 2u);
        EXPECT_EQ(&ViewRowOf(row.view), &row);
        EXPECT_EQ(FrequencyViewNamed(row.word), row.view);
    }
    EXPECT_EQ(FrequencyViewRows().front().view, FrequencyView{}) << "the first row is the default view";
}

// --z0 and --terminations go with the views that show a quantity of the
// ports.
TEST(ViewTable, OnlyTheReturnLossViewShowsTheQuantitiesOfThePorts) {
    for (const ViewRow& row : FrequencyViewRows()) {
        EXPECT_EQ(ViewUsesPorts(row.view), row.view == FrequencyView::kReturnLoss) << row.word;
    }
}

TEST(ViewTable, UnknownWordsNameNoView) {
    for (const char* word : {"", "Level", "bode ", "nyquist", "group delay", "レベル"}) {
        EXPECT_FALSE(FrequencyViewNamed(word)) << '"' << word << '"';
    }
}

TEST(ViewTable, APanelTitleIsItsAxisNameAndTheUnitOfItsReading) {
    EXPECT_EQ(PanelTitle(ViewRowOf(FrequencyView::kDelay).panels[0]), "group delay [s]");
    EXPECT_EQ(PanelTitle(ViewRowOf(FrequencyView::kImpedance).panels[1]), "phase [\u00B0]") << "of an argument";
    EXPECT_EQ(PanelTitle(ViewRowOf(FrequencyView::kReturnLoss).panels[1]), "VSWR") << "no unit, no brackets";
}

}  // namespace
}  // namespace vesk
