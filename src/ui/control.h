#pragma once
// Controls and the containers that hold them (forms, group boxes, scroll boxes).
#include <string>
#include <vector>

#include "ui/component.h"
#include "ui/design.h"

namespace ui {

class Control;

enum class ControlKind {
    Label,
    Button,
    BitBtn,
    Edit,
    MaskEdit,
    ListBox,
    ComboBox,
    CheckBox,
    RadioGroup,
    GroupBox,
    ScrollBox,
};

// Something controls are placed in: a form, a group box or a scroll box. Children are kept in
// creation order, which is also the order in which Enter looks for a default button.
class Container {
public:
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    const std::vector<Control*>& children() const { return children_; }
    // The form this container belongs to (the form itself for a form).
    virtual Form& ownerForm() = 0;
    const Form& ownerForm() const { return const_cast<Container*>(this)->ownerForm(); }
    // The container as a control (a group box or scroll box), or nullptr for a form.
    virtual Control* asControl() = 0;
    const Control* asControl() const { return const_cast<Container*>(this)->asControl(); }

protected:
    Container() = default;
    ~Container();

private:
    friend class Control;
    std::vector<Control*> children_;
};

// Base of every control. A control is created with its parent and its name, usually as a member
// of its form:
//     ui::GroupBox GroupBox1{*this, "GroupBox1"};
//     ui::CheckBox CheckBox1{GroupBox1, "CheckBox1"};
// and it belongs to that parent's form for its whole life. Every property can be read and written
// at any time, on a form that was never shown too. Writing a property never checks visibility or
// enabled state; only user actions (Application::user...) do.
class Control : public Component {
public:
    ~Control() override;

    virtual ControlKind kind() const = 0;
    Container& parent() const { return *parent_; }
    Form& form() const { return *form_; }
    Application& app() const;

    // Own flags, as written. A hidden or disabled group hides or disables its children without
    // touching their own flags.
    bool Visible() const { return visible_; }
    void setVisible(bool v);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool e);
    // Own flag AND the flag of every group/scroll box above (not the form's visibility).
    bool effectiveVisible() const;
    bool effectiveEnabled() const;

    // Sets the design values of d (see design.h) that this kind of control has.
    virtual void design(const Design& d);

    // Grid placement inside the parent.
    void place(int row, int column, int rowSpan = 1, int columnSpan = 1);
    const GridCell& cell() const { return cell_; }

    // Appearance. Bold and colour are independent (a name can be bold and red).
    const FontSpec& Font() const { return font_; }
    void setFont(const FontSpec& f);
    bool Bold() const { return font_.bold; }
    void setBold(bool b);
    Color FontColor() const { return font_.color; }
    void setFontColor(Color c);
    int FontSize() const { return font_.sizePx; }
    void setFontSize(int px);
    bool FixedPitch() const { return font_.fixedPitch; }
    void setFixedPitch(bool f);
    Align Alignment() const { return alignment_; }
    void setAlignment(Align a);

    // Size hints for the front end, lower bounds: a control is never smaller than its text needs
    // in the font it is shown in; 0 lets the layout decide. WidthChars asks for room for that many
    // characters of the control's font (an edit is as wide as that, or as its mask's positions).
    int WidthChars() const { return widthChars_; }
    void setWidthChars(int n);
    int Width() const { return width_; }
    void setWidth(int px);
    int Height() const { return height_; }
    void setHeight(int px);

    // Focus. SetFocus on a control that cannot take the focus (a label), or that is not effectively
    // visible and enabled, does nothing. The form need not be shown.
    void SetFocus();
    bool Focused() const;
    virtual bool canFocus() const { return true; }

protected:
    // The name is the member's own, for messages: `ui::Label Label1{*this, "Label1"};`.
    Control(Container& parent, std::string name);
    // Tells the front end (if any) that a property changed.
    void changed(Property p);

private:
    Container* parent_;
    Form* form_;
    bool visible_ = true;
    bool enabled_ = true;
    GridCell cell_;
    FontSpec font_;
    Align alignment_ = Align::Left;
    int widthChars_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace ui
