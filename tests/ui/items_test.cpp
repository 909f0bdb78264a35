// Item lists, selections, sorting, groups and focus.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ui/testing/scripted_user.h"
#include "ui/ui.h"

namespace {

// The seven rows include an empty text, blanks, an ampersand, non-ASCII characters and the same
// word at rows 3 and 4. Each row carries 100 plus its index, so a row whose data strayed would
// show at once, even between the two equal texts.
TEST(Items, TextsAreKeptByteForByteWithTheirData) {
    ui::Application app;
    ui::Form f(app);
    ui::ListBox l(f);
    const std::vector<std::string> texts = {
        "", "SA: At-1        0", "  ", "Conocimientos", "Conocimientos", "&Nuevo ", "•ø ªº ¿"};
    for (std::size_t i = 0; i < texts.size(); ++i) l.Items().Add(texts[i], static_cast<int>(100 + i));
    ASSERT_EQ(l.Items().Count(), static_cast<int>(texts.size()));
    for (int i = 0; i < l.Items().Count(); ++i) {
        EXPECT_EQ(l.Items()[i], texts[static_cast<std::size_t>(i)]);
        EXPECT_EQ(l.Items().Data(i), 100 + i);
    }
    // Only the text of row 3 changes, by one trailing blank; its data must stay 103.
    l.Items().setAt(3, "Conocimientos ");
    EXPECT_EQ(l.Items()[3], "Conocimientos ");
    EXPECT_EQ(l.Items().Data(3), 103);
    // The search compares whole texts: row 3 now ends in a blank and no longer matches, so the
    // answer is 4 where it would have been 3 before.
    EXPECT_EQ(l.Items().IndexOf("Conocimientos"), 4);
    try {
        (void)l.Items()[7];
        // Reached only if the access returns. Seven texts have indices 0 to 6, so 7 is the first
        // one past the end, and the message must name it.
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (7)");
    }
}

TEST(Items, SelectionOutOfRangeClearedDeletedAndShifted) {
    ui::Application app;
    ui::Form f(app);
    ui::ListBox l(f);
    l.setItemIndex(0); // an empty list: no selection, no error
    EXPECT_EQ(l.ItemIndex(), -1);
    l.Items().setTexts({"a", "b", "c", "d"});
    // One past the last of four items. An index out of range clears the selection; it is not
    // clamped to the nearest row.
    l.setItemIndex(4);
    EXPECT_EQ(l.ItemIndex(), -1);
    l.setItemIndex(-5);
    EXPECT_EQ(l.ItemIndex(), -1);
    l.setItemIndex(2);
    // Selection follows the item, not the number: "c" moves from 2 to 1 here and back to 2 when
    // "z" goes in above it.
    l.Items().Delete(0); // the same item stays selected
    EXPECT_EQ(l.ItemIndex(), 1);
    l.Items().Insert(0, "z");
    EXPECT_EQ(l.ItemIndex(), 2);
    EXPECT_EQ(l.Items()[l.ItemIndex()], "c");
    l.Items().Delete(2); // the selected item goes: no selection
    EXPECT_EQ(l.ItemIndex(), -1);
    // The list is now "z", "b", "d". Selecting "b" gives Clear a selection to drop; without this
    // line the index would already be -1.
    l.setItemIndex(1);
    l.Items().Clear();
    EXPECT_EQ(l.ItemIndex(), -1);

    ui::ComboBox c(f);
    c.Items().setTexts({"x", "y"});
    c.setItemIndex(1);
    EXPECT_EQ(c.Text(), "y");
    // Deleting the selected item must also empty the shown text, or the combo box would go on
    // showing "y" with nothing selected.
    c.Items().Delete(1);
    EXPECT_EQ(c.ItemIndex(), -1);
    EXPECT_EQ(c.Text(), "");
}

// Sorted lists order case-insensitively with accented letters beside their base letter, which
// differs from byte order on the game's own names.
TEST(Items, SortedListsUseAlphabeticalOrder) {
    struct Pair {
        const char* first;
        const char* second;
    };
    const std::vector<Pair> pairs = {
        {"Meditación curación", "Meditación Ki"},
        {"Habilidad con destino", "HD: Rayo de descarga"},
        {"Con. círculos", "Con. comercio"},
        {"árbol", "Arco"},
        {"Zurdo", "zurdo"}, // same letters: a fixed order by the code-page bytes
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(std::string(p.first) + " < " + p.second);
        // Both directions are checked because a sort needs a strict order: if each of two texts
        // came before the other, their places would be undefined.
        EXPECT_TRUE(ui::alphabeticalLess(p.first, p.second));
        EXPECT_FALSE(ui::alphabeticalLess(p.second, p.first));
    }

    ui::Application app;
    ui::Form f(app);
    ui::ListBox l(f);
    l.setSorted(true);
    // Add returns the row where the item landed. "Con. comercio" pushes "Meditación Ki" down to 1,
    // then "Meditación curación" goes between them at 1.
    EXPECT_EQ(l.Items().Add("Meditación Ki", 1), 0);
    EXPECT_EQ(l.Items().Add("Con. comercio", 2), 0);
    EXPECT_EQ(l.Items().Add("Meditación curación", 3), 1);
    EXPECT_EQ(l.Items().Add("Con. círculos", 4), 0);
    EXPECT_EQ(l.Items().Add("Con. círculos", 5), 1); // after its equal
    EXPECT_EQ(l.Items().texts(), (std::vector<std::string>{"Con. círculos", "Con. círculos", "Con. comercio",
                                                           "Meditación curación", "Meditación Ki"}));
    // The data tells the two equal texts apart: 4 was added first and stays ahead of 5, and each
    // number moved along with its text.
    EXPECT_EQ(l.Items().Data(0), 4);
    EXPECT_EQ(l.Items().Data(1), 5);
    // A position chosen by the caller could break the order, so Insert is refused on a sorted list
    // even where the row might fit.
    EXPECT_THROW(l.Items().Insert(0, "x"), std::logic_error);

    // Switching sorting off keeps the order of adding; on again sorts, the selection following.
    ui::ListBox m(f);
    m.Items().setTexts({"b", "C", "a"});
    // Selects "C", which moves from row 1 to row 2 when the texts become "a", "b", "C".
    m.setItemIndex(1);
    m.setSorted(true);
    EXPECT_EQ(m.Items().texts(), (std::vector<std::string>{"a", "b", "C"}));
    EXPECT_EQ(m.ItemIndex(), 2);
    m.setSorted(false);
    // In order "0" would come before the letters; landing at row 3 shows that it was simply
    // appended.
    m.Items().Add("0");
    EXPECT_EQ(m.Items()[3], "0");
}

// Setting the index from code runs OnClick, but replacing the texts drops the selection without a
// click. Index 3 is chosen twice on purpose: first it is "Me", then "Em", and the second choice
// counts as a click because the index had gone back to -1.
TEST(Items, RadioItemsReplacedAtRunTimeClearTheSelectionQuietly) {
    ui::Application app;
    ui::Form f(app);
    ui::RadioGroup r(f);
    int clicks = 0;
    r.OnClick = [&](ui::Component*) { ++clicks; };
    r.Items().setTexts({"Co", "Ag", "Ad", "Me", "Rz"});
    r.setItemIndex(3);
    EXPECT_EQ(clicks, 1);
    r.Items().setTexts({"Fu", "Ra", "Pr", "Em", "In"});
    EXPECT_EQ(r.ItemIndex(), -1);
    EXPECT_EQ(clicks, 1);
    r.setItemIndex(3);
    EXPECT_EQ(r.Items()[r.ItemIndex()], "Em");
    EXPECT_EQ(clicks, 2);
}

// A group's flags reach its children without touching their own; a list in a disabled group shows
// its items but takes no selection from the user.
TEST(Groups, EnabledAndVisibleReachTheChildren) {
    ui::Application app;
    ui::testing::ScriptedUser user(app);
    ui::Form f(app);
    ui::GroupBox g(f);
    ui::GroupBox inner(g);
    ui::ListBox l(inner);
    ui::MaskEdit m(g);
    m.setEditMask("999;0;_");
    l.Items().setTexts({"uno", "dos"});
    f.Show();

    // The list sits two levels below this group, so the flag has to pass through the inner group.
    // Enabled reads the list's own flag, effectiveEnabled the whole chain of parents.
    g.setEnabled(false);
    EXPECT_TRUE(l.Enabled());
    EXPECT_FALSE(l.effectiveEnabled());
    EXPECT_TRUE(l.effectiveVisible());
    EXPECT_FALSE(app.userSelect(l, 1));
    EXPECT_EQ(l.ItemIndex(), -1);
    EXPECT_NE(app.refusal(l).find("inside a disabled group"), std::string::npos);
    m.setText("178"); // code still writes into a disabled group
    EXPECT_EQ(m.Text(), "178");

    g.setEnabled(true);
    // The list is switched off before its group goes off and on again. If the group wrote its flag
    // into its children, this round trip would wrongly switch the list back on.
    l.setEnabled(false);
    g.setEnabled(false);
    g.setEnabled(true);
    EXPECT_FALSE(l.effectiveEnabled()); // its own flag stayed off
    l.setEnabled(true);
    inner.setVisible(false);
    EXPECT_TRUE(l.Visible());
    EXPECT_FALSE(l.effectiveVisible());
    EXPECT_FALSE(app.userSelect(l, 0));
    inner.setVisible(true);
    EXPECT_TRUE(app.userSelect(l, 0));
    EXPECT_EQ(l.ItemIndex(), 0);
    // controls gives the whole tree, each group followed by what it holds, while children gives
    // only the direct ones; the list therefore appears in the first and not in the second.
    EXPECT_EQ(f.controls(), (std::vector<ui::Control*>{&g, &inner, &l, &m}));
    EXPECT_EQ(g.children(), (std::vector<ui::Control*>{&inner, &m}));
}

// A refused SetFocus raises nothing and leaves the focus where it was. The edit takes it first, so
// each refusal can be seen as the edit still being active.
TEST(Focus, SetFocusOnlyOnVisibleEnabledFocusableControls) {
    ui::Application app;
    ui::Form f(app);
    ui::Edit e(f);
    ui::GroupBox g(f);
    ui::MaskEdit m(g);
    ui::Label lab(f);
    e.SetFocus(); // the form need not be shown
    EXPECT_EQ(f.ActiveControl(), &e);
    // The mask edit's own flag stays on; its disabled parent alone is enough to refuse the focus.
    g.setEnabled(false);
    m.SetFocus();
    EXPECT_EQ(f.ActiveControl(), &e);
    g.setEnabled(true);
    m.setVisible(false);
    m.SetFocus();
    EXPECT_EQ(f.ActiveControl(), &e);
    // The label is visible and enabled, and is refused for its kind alone.
    lab.SetFocus();
    EXPECT_EQ(f.ActiveControl(), &e);
    m.setVisible(true);
    m.SetFocus();
    EXPECT_TRUE(m.Focused());
    EXPECT_FALSE(e.Focused());
}

} // namespace
