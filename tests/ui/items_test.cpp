// Item lists, selections, sorting, groups and focus.
#include <gtest/gtest.h>

#include <algorithm>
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

// The collation order of sorted lists on a table of names, in the order they must come out:
// blanks and digits before letters, letters without regard to case, accented letters (capitals
// too) beside their base letter, a shorter text before a longer one it begins, and texts of the
// same letters in the order of their code-page bytes (capitals first, then accented ones).
const std::vector<std::string> nombres_en_orden = {
    "",
    "  Ágil",
    "10 rangos",
    "2 armas",
    // Zero bytes read like the end of a key only in its head: the longer key after.
    "A",
    "a",
    std::string("A\0", 2),
    std::string("a\0b", 3),
    "a\x01",
    // Keys alike over their first 24 bytes and further, around the end of what a slot holds.
    "abcdefghijklmnopqrstuvwa",
    "abcdefghijklmnopqrstuvwÁ",
    "abcdefghijklmnopqrstuvwx",
    std::string("abcdefghijklmnopqrstuvwx\0", 25),
    "abcdefghijklmnopqrstuvwxA",
    "abcdefghijklmnopqrstuvwxa",
    "abcdefghijklmnopqrstuvwxyz012345",
    "abcdefghijklmnopqrstuvwxyz0123456",
    "abcdefghijklmnopqrstuvwxyz012346",
    "abcdefghijklmnopqrstuvwª", // a character of two bytes across the end of the head
    "abcdefghijklmnopqrstuvwº",
    "Acrobacias",
    "Agil",
    "agil",
    "Ágil",
    "ágil",
    "Árbol",
    "Arco",
    "Çaba",
    "Cabalgar",
    "Con. círculos",
    "Con. comercio",
    "Conocimientos",
    // Keys alike over their first eight and sixteen bytes, one beginning the other.
    "Conocimientos de Hierbas",
    "conocimientos de hierbas",
    "Conocimientos de hierbas 10",
    "Conocimientos de hierbas 2",
    "Conocimientos del mar",
    "Habilidad con destino",
    "HD: Rayo de descarga",
    "Meditación curación",
    "Meditación Ki",
    "Nadar",
    "Nandu",
    "Ñandú",
    "ñandú",
    "Øre",
    "Orientación",
    "Saber",
    "Šable",
    "Úlcera",
    "Ùltimo",
    "Ýr",
    "Žen",
    "Zurdo",
    "zurdo",
    "ªrango",
    "• Línea",
};

TEST(Items, SortedListsKeepTheCollationOrderOfATableOfNames) {
    const std::vector<std::string>& orden = nombres_en_orden;
    const int n = static_cast<int>(orden.size());
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            SCOPED_TRACE(orden[static_cast<std::size_t>(i)] + " / " + orden[static_cast<std::size_t>(j)]);
            EXPECT_EQ(
                ui::alphabeticalLess(orden[static_cast<std::size_t>(i)], orden[static_cast<std::size_t>(j)]),
                i < j);
        }

    // Added in several orders, one by one or sorted afterwards: the same order, data following
    // (7 and the number of names have no common divisor).
    ASSERT_NE(n % 7, 0);
    std::vector<std::vector<int>> entradas = {{}, {}, {}};
    for (int i = 0; i < n; ++i) {
        entradas[0].push_back(n - 1 - i);
        entradas[1].push_back(i * 7 % n);
        entradas[2].push_back(i % 2 == 0 ? i / 2 : n - 1 - i / 2);
    }
    ui::Application app;
    ui::Form f(app);
    for (const std::vector<int>& entrada : entradas)
        for (bool despues : {false, true}) {
            SCOPED_TRACE(std::to_string(entrada[1]) + (despues ? " sorted afterwards" : " added sorted"));
            ui::ListBox l(f);
            l.setSorted(!despues);
            for (int k : entrada) l.Items().Add(orden[static_cast<std::size_t>(k)], k);
            if (despues) l.setSorted(true);
            ASSERT_EQ(l.Items().texts(), orden);
            for (int i = 0; i < n; ++i) EXPECT_EQ(l.Items().Data(i), i);
        }

    // Each name twice: equal texts stay in the order they came, a new one after its equals.
    ui::ListBox l(f);
    l.setSorted(true);
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (int k : entradas[1]) {
            const int en = l.Items().Add(orden[static_cast<std::size_t>(k)], 100 * vuelta + k);
            // The index given back is where the new item stands.
            EXPECT_EQ(l.Items().Data(en), 100 * vuelta + k);
        }
    for (int i = 0; i < 2 * n; ++i) {
        EXPECT_EQ(l.Items()[i], orden[static_cast<std::size_t>(i / 2)]);
        EXPECT_EQ(l.Items().Data(i), 100 * (i % 2) + i / 2);
    }
    // Deleted, replaced and added again: each new item finds its place among the rest.
    const auto en_orden = [&](const char* nombre) {
        return 2 * static_cast<int>(std::find(orden.begin(), orden.end(), nombre) - orden.begin());
    };
    l.Items().Delete(en_orden("Ñandú"));
    l.Items().Delete(0);
    EXPECT_EQ(l.Items().Add("Ñandú", -1), en_orden("Ñandú"));
    l.Items().setAt(0, "zz");
    EXPECT_EQ(l.Items()[0], "zz"); // replaced in place, not moved
    EXPECT_EQ(l.Items().Add("Cabalgar", -2), en_orden("Cabalgar") + 1);
    EXPECT_EQ(l.Items().Data(en_orden("Cabalgar") + 1), -2);
}

// An item of a list and its data, for the reference vectors that lists are checked against.
using Item = std::pair<std::string, int>;

bool menor(const Item& a, const Item& b) {
    return ui::alphabeticalLess(a.first, b.first);
}

// Puts a new item in a sorted reference where a sorted list puts it (after its equals) and returns
// that place.
int sitio_en(std::vector<Item>& ref, const Item& nuevo) {
    const auto at = std::upper_bound(ref.begin(), ref.end(), nuevo, menor);
    const int sitio = static_cast<int>(at - ref.begin());
    ref.insert(at, nuevo);
    return sitio;
}

// Lists of thousands of items, against a plain vector doing the same: adds (sorted or not),
// inserts, deletions and replacements in a fixed pseudo-random order; every index read back in
// order, backwards and out of order.
TEST(Items, LongListsKeepTheirOrderThroughEveryChange) {
    unsigned semilla = 12345;
    auto azar = [&semilla](unsigned n) {
        semilla = semilla * 1103515245u + 12345u;
        return (semilla >> 8) % n;
    };
    const std::vector<std::string> partes = {"Ágil",  "agil",  "Arco", "ñandú", "Nadar",
                                             "Zurdo", "zurdo", "Øre",  ""};
    auto nombre = [&] { return partes[azar(9)] + partes[azar(9)] + std::to_string(azar(50)); };
    auto compara = [](const ui::ListBox& l, const std::vector<Item>& ref) {
        ASSERT_EQ(l.Items().Count(), static_cast<int>(ref.size()));
        std::vector<std::string> textos;
        for (const Item& i : ref) textos.push_back(i.first);
        EXPECT_EQ(l.Items().texts(), textos);
        for (int i = 0; i < l.Items().Count(); ++i) {
            EXPECT_EQ(l.Items()[i], ref[static_cast<std::size_t>(i)].first) << i;
            EXPECT_EQ(l.Items().Data(i), ref[static_cast<std::size_t>(i)].second) << i;
        }
        for (int i = l.Items().Count() - 1; i >= 0; i -= 3)
            EXPECT_EQ(l.Items()[i], ref[static_cast<std::size_t>(i)].first);
        for (int k = 0; k < l.Items().Count(); ++k) {
            const int i = static_cast<int>((static_cast<long>(k) * 7919) % l.Items().Count());
            EXPECT_EQ(l.Items().Data(i), ref[static_cast<std::size_t>(i)].second);
        }
    };
    ui::Application app;
    ui::Form f(app);
    ui::ListBox ordenada(f);
    ordenada.setSorted(true);
    std::vector<Item> ref;
    for (int paso = 0; paso < 3000; ++paso) {
        if (!ref.empty() && azar(4) == 0) {
            const int i = static_cast<int>(azar(static_cast<unsigned>(ref.size())));
            ordenada.Items().Delete(i);
            ref.erase(ref.begin() + i);
        } else {
            Item nuevo{nombre(), paso};
            ASSERT_EQ(ordenada.Items().Add(nuevo.first, nuevo.second), sitio_en(ref, nuevo)) << paso;
        }
    }
    compara(ordenada, ref);
    EXPECT_EQ(ordenada.Items().IndexOf(ref[700].first),
              static_cast<int>(std::find_if(ref.begin(), ref.end(),
                                            [&](const Item& i) { return i.first == ref[700].first; }) -
                               ref.begin()));

    ui::ListBox libre(f);
    ref.clear();
    for (int paso = 0; paso < 3000; ++paso) {
        const unsigned que = azar(6);
        if (!ref.empty() && que == 0) {
            const int i = static_cast<int>(azar(static_cast<unsigned>(ref.size())));
            libre.Items().Delete(i);
            ref.erase(ref.begin() + i);
        } else if (!ref.empty() && que == 1) {
            const int i = static_cast<int>(azar(static_cast<unsigned>(ref.size())));
            ref[static_cast<std::size_t>(i)].first = nombre();
            libre.Items().setAt(i, ref[static_cast<std::size_t>(i)].first);
        } else if (que == 2) {
            const int i = static_cast<int>(azar(static_cast<unsigned>(ref.size() + 1)));
            ref.insert(ref.begin() + i, Item{nombre(), paso});
            libre.Items().Insert(i, ref[static_cast<std::size_t>(i)].first, paso);
        } else {
            ref.emplace_back(nombre(), paso);
            EXPECT_EQ(libre.Items().Add(ref.back().first, paso), static_cast<int>(ref.size()) - 1);
        }
    }
    compara(libre, ref);
    // Sorted afterwards: stably, and new items then find their places.
    libre.setSorted(true);
    std::stable_sort(ref.begin(), ref.end(), menor);
    compara(libre, ref);
    for (int paso = 0; paso < 500; ++paso) {
        Item nuevo{nombre(), -paso};
        ASSERT_EQ(libre.Items().Add(nuevo.first, nuevo.second), sitio_en(ref, nuevo));
    }
    compara(libre, ref);
    libre.Items().Clear();
    EXPECT_TRUE(libre.Items().empty());
    EXPECT_EQ(libre.Items().Add("x"), 0);

    // Filled and emptied again and again (the keys of deleted items make room for new ones), with
    // texts replaced in the sorted list now and then: still in order.
    ui::ListBox vuelve(f);
    vuelve.setSorted(true);
    ref.clear();
    for (int vuelta = 0; vuelta < 4; ++vuelta) {
        for (int k = 0; k < 1500; ++k) {
            Item nuevo{nombre() + nombre(), 10000 * vuelta + k};
            ASSERT_EQ(vuelve.Items().Add(nuevo.first, nuevo.second), sitio_en(ref, nuevo));
        }
        while (ref.size() > 20) {
            const int i = static_cast<int>(azar(static_cast<unsigned>(ref.size())));
            vuelve.Items().Delete(i);
            ref.erase(ref.begin() + i);
        }
        // A text replaced by itself keeps its place and its key.
        vuelve.Items().setAt(3, ref[3].first);
    }
    compara(vuelve, ref);

    // Sorting switched off, items added, sorting on again while the keys of the items gone fill
    // most of their store: the new keys are made as the list is sorted.
    for (int k = 0; k < 1500; ++k) {
        Item nuevo{nombre() + nombre() + nombre(), -k};
        sitio_en(ref, nuevo);
        vuelve.Items().Add(nuevo.first, nuevo.second);
    }
    while (ref.size() > 10) {
        vuelve.Items().Delete(0);
        ref.erase(ref.begin());
    }
    vuelve.setSorted(false);
    for (int k = 0; k < 300; ++k) {
        ref.emplace_back(nombre(), 50000 + k);
        vuelve.Items().Add(ref.back().first, ref.back().second);
    }
    vuelve.setSorted(true);
    std::stable_sort(ref.begin(), ref.end(), menor);
    compara(vuelve, ref);
}

// A sorted list of a few initials, several blocks of items each, where whole runs of one initial
// go, the last items of others get another initial in place and items of every initial come
// after: each new item still gets its place.
TEST(Items, SortedListsPlaceNewItemsAfterRunsOfOneInitialGoOrChange) {
    ui::Application app;
    ui::Form f(app);
    ui::ListBox l(f);
    l.setSorted(true);
    std::vector<Item> ref;
    const auto anade = [&](const std::string& texto, int dato) {
        ASSERT_EQ(l.Items().Add(texto, dato), sitio_en(ref, Item{texto, dato})) << texto;
    };
    const auto quita = [&](auto cual) {
        for (int i = static_cast<int>(ref.size()) - 1; i >= 0; --i)
            if (cual(ref[static_cast<std::size_t>(i)].first, i)) {
                l.Items().Delete(i);
                ref.erase(ref.begin() + i);
            }
    };
    const std::string iniciales = "abcdeÁ";
    const auto inicial = [&](int i) {
        return i % 6 == 5 ? std::string("Á") : std::string(1, iniciales[i % 6]);
    };
    for (int i = 0; i < 3000; ++i) anade(inicial(i) + std::to_string(i * 7919 % 3000), i);
    const auto nuevos = [&](const std::string& letras, int n, int desde) {
        for (int i = 0; i < n; ++i)
            anade(letras[static_cast<std::size_t>(i) % letras.size()] + std::to_string(i * 31 % n),
                  desde + i);
    };
    // Every b goes (whole blocks empty), and every second c (the last items of blocks change).
    quita([](const std::string& t, int) { return t[0] == 'b'; });
    quita([](const std::string& t, int i) { return t[0] == 'c' && i % 2 == 0; });
    nuevos("acdefz", 700, 10000);
    // The last a's become b's where they stand (still in order: there are no b's).
    auto c = std::find_if(ref.begin(), ref.end(), [](const Item& x) { return x.first[0] == 'c'; });
    for (int k = 0; k < 150; ++k) {
        --c;
        std::string& t = c->first;
        t = "b" + t.substr(t[0] == 'a' ? 1 : std::string("Á").size());
        l.Items().setAt(static_cast<int>(c - ref.begin()), t);
    }
    nuevos("abcdefz", 700, 20000);
    // Every a, and every item again.
    quita([](const std::string& t, int) { return t[0] == 'a'; });
    for (int i = 0; i < 300; ++i) anade(inicial(i) + std::to_string(i * 13 % 300), 30000 + i);
    ASSERT_EQ(l.Items().Count(), static_cast<int>(ref.size()));
    for (int i = 0; i < l.Items().Count(); ++i) {
        EXPECT_EQ(l.Items()[i], ref[static_cast<std::size_t>(i)].first) << i;
        EXPECT_EQ(l.Items().Data(i), ref[static_cast<std::size_t>(i)].second) << i;
    }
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
