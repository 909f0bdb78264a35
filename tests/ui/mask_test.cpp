// Mask edits: what Text reads after typing or writing, and how many times OnChange ran.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ui/testing/scripted_user.h"
#include "ui/ui.h"

namespace {

enum class How { Pattern, Keys, Write };

struct MaskCase {
    const char* mask;
    const char* before; // written (silently) before the step; nullptr: nothing
    How how;
    const char* input;
    const char* text;
    int changes;
};

class MaskForm : public ui::Form {
public:
    explicit MaskForm(ui::Application& app) : ui::Form(app) {
        edit.OnChange = [this](ui::Component*) { ++changes; };
    }
    int changes = 0;
    ui::MaskEdit edit{*this};
};

TEST(MaskEdit, TextAndChangeCountByMaskAndInput) {
    const std::vector<MaskCase> cases = {
        // Save 0: the typed characters; an unfilled first position is a leading blank; unfilled
        // positions at the end are dropped.
        {"99;0;_", nullptr, How::Pattern, "", "", 0},
        {"99;0;_", nullptr, How::Pattern, "7_", "7", 1},
        {"99;0;_", nullptr, How::Pattern, "_7", " 7", 1},
        {"99;0;_", nullptr, How::Pattern, "07", "07", 2},
        {"99;0;_", nullptr, How::Keys, "a7", "7", 1},
        {"99;0;_", nullptr, How::Keys, "123", "12", 2},
        {"99;0;_", nullptr, How::Write, "", "", 0},
        {"99;0;_", nullptr, How::Write, "7", "7", 1},
        {"99;0;_", nullptr, How::Write, "00", "00", 1},
        {"99;0;_", nullptr, How::Write, "100", "10", 1},
        {"99;0;_", "07", How::Pattern, "_7", " 7", 2}, // clearing "07" is a change too
        {"99;0;_", "07", How::Write, "07", "07", 0},
        // Save 1: every unfilled position reads as a blank.
        {"99;1;_", nullptr, How::Pattern, "", "  ", 0},
        {"99;1;_", nullptr, How::Pattern, "7_", "7 ", 1},
        {"99;1;_", nullptr, How::Pattern, "_7", " 7", 1},
        {"99;1;_", nullptr, How::Pattern, "07", "07", 2},
        {"99;1;_", nullptr, How::Write, "", "  ", 0},
        {"99;1;_", "07", How::Write, "", "  ", 1},
        {"99;1;_", nullptr, How::Write, "00", "00", 1},
        {"999;1;_", nullptr, How::Pattern, "", "   ", 0},
        {"999;1;_", nullptr, How::Pattern, "7__", "7  ", 1},
        {"999;1;_", nullptr, How::Write, " 85", " 85", 1},
        {"999;1;_", nullptr, How::Write, "100", "100", 1},
        // '#' takes a sign; code may put a sign where only a digit could be typed.
        {"#99;1;_", nullptr, How::Keys, "-5", "-5 ", 2},
        {"#99;1;_", nullptr, How::Keys, "5-", "5  ", 1},
        {"#99;1;_", nullptr, How::Keys, "+", "+  ", 1},
        {"#99;1;_", nullptr, How::Write, " -5", " -5", 1},
        {"#99;1;_", nullptr, How::Write, "-20", "-20", 1},
        {"#99;1;_", nullptr, How::Write, "  5", "  5", 1},
        // Masks without a save field behave as save 0.
        {"99", nullptr, How::Pattern, "", "", 0},
        {"99", nullptr, How::Pattern, "7_", "7", 1},
        {"99", nullptr, How::Pattern, "_7", " 7", 1},
        {"99", nullptr, How::Keys, "07", "07", 2},
        {"c", nullptr, How::Keys, "*", "*", 1},
        {"c", nullptr, How::Keys, "ab", "a", 1},
        {"c", nullptr, How::Keys, " ", " ", 1}, // a typed blank fills the position
        {"c", "5", How::Keys, " ", " ", 1},
        {"c", nullptr, How::Write, "12", "1", 1}, // a cost of 12 cannot be shown whole
        {"#99", nullptr, How::Keys, "-", "-", 1},
        {"#99", nullptr, How::Keys, "-5", "-5", 2},
        {"#99", nullptr, How::Keys, "1x5", "15", 2},
        {"#999", nullptr, How::Keys, "-199", "-199", 4},
        {"#999", nullptr, How::Write, "-2000", "-200", 1},
        // Digit-only fields.
        {"999;0;_", nullptr, How::Keys, "178", "178", 3},
        {"999;0;_", nullptr, How::Keys, "5 7", "57", 2},
        {"99;0;_", nullptr, How::Write, "05", "05", 1},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " / " + (c.before ? c.before : "-") + " / " + c.input);
        ui::Application app;
        ui::testing::ScriptedUser user(app);
        MaskForm f(app);
        f.edit.setEditMask(c.mask);
        if (c.before) f.edit.setText(c.before);
        f.changes = 0;
        f.Show();
        switch (c.how) {
        case How::Pattern:
            ASSERT_TRUE(app.userTypePattern(f.edit, c.input));
            break;
        case How::Keys:
            ASSERT_TRUE(app.userType(f.edit, c.input));
            break;
        case How::Write:
            f.edit.setText(c.input);
            break;
        }
        EXPECT_EQ(f.edit.Text(), c.text);
        EXPECT_EQ(f.changes, c.changes);
    }
}

TEST(MaskEdit, ShowsBlankCharacterForUnfilledPositionsOnly) {
    ui::Application app;
    MaskForm f(app);
    f.edit.setEditMask("99;1;_");
    EXPECT_EQ(f.edit.EditText(), "__");
    EXPECT_EQ(f.edit.MaxLength(), 2);
    f.edit.setText("7");
    EXPECT_EQ(f.edit.EditText(), "7_");
    EXPECT_TRUE(f.edit.filled(0));
    EXPECT_FALSE(f.edit.filled(1));
    f.edit.setText(" 7"); // a written blank is a character, not an unfilled position
    EXPECT_EQ(f.edit.EditText(), " 7");
    f.edit.setEditMask("#99;0; ");
    EXPECT_EQ(f.edit.mask().blank, U' ');
    EXPECT_EQ(f.edit.Text(), "");
}

TEST(MaskEdit, MalformedMasksAreRefused) {
    ui::Application app;
    MaskForm f(app);
    f.edit.setEditMask("99;0;_");
    for (const char* bad : {"A9", "99;2;_", "99;0;__", "9-9"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(f.edit.setEditMask(bad), std::invalid_argument);
        EXPECT_EQ(f.edit.EditMask(), "99;0;_");
    }
}

// Typing reaches the edit one keystroke at a time: a handler sees every intermediate text, and
// an edit left without a mask behaves as a plain edit cut to MaxLength.
TEST(MaskEdit, EveryKeystrokeReachesOnChange) {
    ui::Application app;
    ui::testing::ScriptedUser user(app);
    MaskForm f(app);
    f.edit.setEditMask("#999");
    std::vector<std::string> seen;
    f.edit.OnChange = [&](ui::Component*) { seen.push_back(f.edit.Text()); };
    f.Show();
    app.userType(f.edit, "-15");
    EXPECT_EQ(seen, (std::vector<std::string>{"-", "-1", "-15"}));
    seen.clear();
    ASSERT_TRUE(app.userEditKey(f.edit, ui::EditKey::Backspace));
    EXPECT_EQ(seen, (std::vector<std::string>{"-1"}));

    ui::Edit plain(f);
    plain.setMaxLength(3);
    plain.setText("Desconocido");
    EXPECT_EQ(plain.Text(), "Des");
    ASSERT_TRUE(app.userType(plain, "Ñandú"));
    EXPECT_EQ(plain.Text(), "Ñan");
    ASSERT_TRUE(app.userType(plain, "a€Ω")); // the euro sign has a code-page byte, omega not
    EXPECT_EQ(plain.Text(), "a€");
}

} // namespace
