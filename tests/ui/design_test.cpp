// Design records: one call sets a control's design values; what is left out keeps a new control's.
#include <gtest/gtest.h>

#include "ui/ui.h"

namespace {

// Members are built in declaration order, so GroupBox1 must come before Label1, which takes it as
// parent. Edit1 is given no name and its Name() stays empty.
class Diseno : public ui::Form {
public:
    explicit Diseno(ui::Application& app) : ui::Form(app) {}
    ui::GroupBox GroupBox1{*this, "GroupBox1"};
    ui::Label Label1{GroupBox1, "Label1"};
    ui::BitBtn BitBtn1{*this, "BitBtn1"};
    ui::MaskEdit MaskEdit1{*this, "MaskEdit1"};
    ui::MaskEdit MaskEdit2{*this, "MaskEdit2"};
    ui::ListBox ListBox1{*this, "ListBox1"};
    ui::ListBox ListBox2{*this, "ListBox2"};
    ui::RadioGroup RadioGroup1{*this, "RadioGroup1"};
    ui::CheckBox CheckBox1{*this, "CheckBox1"};
    ui::Edit Edit1{*this};
};

TEST(Design, SetsWhatItNamesAndLeavesTheRest) {
    ui::Application app;
    Diseno f(app);
    int clicks = 0;
    // Set before the design calls, so that the click caused by RadioGroup1's itemIndex is counted.
    f.RadioGroup1.OnClick = [&](ui::Component*) { ++clicks; };

    f.GroupBox1.design({.caption = "Raza: ", .at = {1, 7, 3, 1}});
    f.Label1.design({.caption = "0 por nivel",
                     .dragSource = true,
                     .over = &f.ListBox1,
                     .overColumn = 7,
                     .bold = true,
                     .align = ui::Align::Center});
    f.BitBtn1.design({.caption = "&Siguiente", .at = {13, 5, 1, 3}, .glyph = "next", .isDefault = true});
    // Without widthChars the width follows the mask: three positions give 3. MaskEdit2 names 5,
    // which wins over its two positions while MaxLength stays 2.
    f.MaskEdit1.design({.mask = "999;0;_"});
    f.MaskEdit2.design({.mask = "99;1;_", .widthChars = 5});
    // The items arrive out of order and must end as A, á, b, with accents and case put aside and
    // nothing selected.
    f.ListBox1.design({.items = {"b", "A", "á"}, .sorted = true, .fixedPitch = true, .visible = false});
    // The font's own last field says false, yet the separate fixedPitch must win, so the font read
    // back has it true.
    f.ListBox2.design(
        {.itemHeight = 14, .font = {"Courier New", 11, false, ui::Color::Black, false}, .fixedPitch = true});
    // The index only makes sense once the items are in, since an index outside the items leaves a
    // radio group at -1; here 1 picks Mujer.
    f.RadioGroup1.design({.caption = "Sexo", .items = {"Hombre", "Mujer"}, .itemIndex = 1, .columns = 2});
    f.CheckBox1.design({.caption = "Sí", .checked = true, .enabled = false});

    EXPECT_EQ(f.GroupBox1.Name(), "GroupBox1");
    EXPECT_EQ(f.Edit1.Name(), "");
    EXPECT_EQ(f.GroupBox1.Caption(), "Raza: ");
    EXPECT_EQ(f.GroupBox1.cell(), (ui::GridCell{1, 7, 3, 1}));
    // Label1's design names no cell, so this is a new control's default.
    EXPECT_EQ(f.Label1.cell(), (ui::GridCell{0, 0, 1, 1}));
    EXPECT_TRUE(f.Label1.Bold());
    EXPECT_TRUE(f.Label1.DragSource());
    EXPECT_FALSE(f.Label1.WordWrap());
    EXPECT_EQ(f.Label1.over(), &f.ListBox1);
    EXPECT_EQ(f.Label1.overColumn(), 7);
    EXPECT_EQ(f.Label1.Alignment(), ui::Align::Center);
    EXPECT_EQ(f.Label1.FontColor(), ui::Color::Default);
    EXPECT_EQ(f.BitBtn1.Glyph(), "next");
    EXPECT_TRUE(f.BitBtn1.Default());
    EXPECT_FALSE(f.BitBtn1.Cancel());
    EXPECT_FALSE(f.BitBtn1.Bold());
    EXPECT_EQ(f.MaskEdit1.MaxLength(), 3);
    EXPECT_EQ(f.MaskEdit1.WidthChars(), 3);
    EXPECT_EQ(f.MaskEdit2.MaxLength(), 2);
    EXPECT_EQ(f.MaskEdit2.WidthChars(), 5);
    EXPECT_TRUE(f.ListBox1.Sorted());
    EXPECT_EQ(f.ListBox1.Items().texts(), (std::vector<std::string>{"A", "á", "b"}));
    EXPECT_EQ(f.ListBox1.ItemIndex(), -1);
    EXPECT_TRUE(f.ListBox1.FixedPitch());
    EXPECT_EQ(f.Label1.Font().name, "");
    EXPECT_FALSE(f.ListBox1.Visible());
    EXPECT_EQ(f.ListBox1.ItemHeight(), 0);
    // fixedPitch alone gives the list no font name; naming a font is up to .font, as in ListBox2.
    EXPECT_EQ(f.ListBox1.Font().name, "");
    EXPECT_EQ(f.ListBox2.Font(), (ui::FontSpec{"Courier New", 11, false, ui::Color::Black, true}));
    EXPECT_EQ(f.ListBox2.ItemHeight(), 14);
    EXPECT_TRUE(f.ListBox2.Visible());
    EXPECT_EQ(f.RadioGroup1.ItemIndex(), 1);
    EXPECT_EQ(f.RadioGroup1.Columns(), 2);
    EXPECT_EQ(clicks, 1); // a radio index written by the design runs OnClick as any write does
    EXPECT_TRUE(f.CheckBox1.Checked());
    EXPECT_FALSE(f.CheckBox1.Enabled());
    EXPECT_TRUE(f.CheckBox1.Visible());
}

} // namespace
