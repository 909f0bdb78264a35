#pragma once
// The main menu of a form: items, submenus, access keys and Ctrl shortcuts.
#include <string>
#include <vector>

#include "ui/component.h"

namespace ui {

class MainMenu;

// One menu entry; an item with child items is a submenu. "&" in the caption marks the access key
// and is kept in the text.
class MenuItem : public Component {
public:
    // The name is the member's own, for messages, as with controls.
    explicit MenuItem(MainMenu& menu, std::string name = {});
    explicit MenuItem(MenuItem& parent, std::string name = {});
    ~MenuItem() override;

    MainMenu& menu() const { return *menu_; }
    MenuItem* parentItem() const { return parent_; }
    const std::vector<MenuItem*>& items() const { return items_; }

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string c);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool Visible() const { return visible_; }
    void setVisible(bool v);
    Shortcut ShortCut() const { return shortcut_; }
    void setShortCut(Shortcut s);

    // The item and every submenu above it are enabled and visible: only then can it be chosen,
    // by the menu or by its shortcut.
    bool reachable() const;

    NotifyEvent OnClick;
    // Runs OnClick (if bound) with this item as sender, like code calling the handler; no checks.
    void Click();

private:
    void changed(Property p);

    MainMenu* menu_;
    MenuItem* parent_ = nullptr;
    std::vector<MenuItem*> items_;
    std::string caption_;
    bool enabled_ = true;
    bool visible_ = true;
    Shortcut shortcut_;
};

// The menu bar of a form (at most one per form). Top-level items are created with the menu as
// parent, submenu items with their submenu:
//     ui::MainMenu MainMenu1{*this};
//     ui::MenuItem sa1{MainMenu1, "sa1"};
//     ui::MenuItem Crearnuevo1{sa1, "Crearnuevo1"};
class MainMenu : public Component {
public:
    explicit MainMenu(Form& form);
    ~MainMenu() override;

    Form& form() const { return *form_; }
    const std::vector<MenuItem*>& items() const { return items_; }
    // The first item, in menu order, with this shortcut that is reachable; nullptr if none.
    MenuItem* findShortcut(Shortcut s) const;

private:
    friend class MenuItem;
    Form* form_;
    std::vector<MenuItem*> items_;
};

} // namespace ui
