#pragma once
// Forms: the main window and the dialogs.
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class MainMenu;

// Base of every form. A form lives for the whole run: ShowModal never resets or recreates it, so
// its controls keep their state from one showing to the next. Its constructor sets the design
// values; they are in force from then on, whether the form is ever shown or not.
//
// Modal machinery:
//   ShowModal()  shows the form, runs OnActivate once, then runs a nested loop that dispatches
//                user input until the form is closed; then the form is hidden and ShowModal
//                returns, and the caller's code continues normally. Throws std::logic_error when
//                the form is already visible or modal. Close() inside OnActivate makes ShowModal
//                return right after the activation handler.
//   Hide()       hides the form; a modal form's loop goes on (the wizard steps hide themselves
//                and open the next step from inside their own loop).
//   Show()       shows it again; no OnActivate. On a form that is not modal it shows it modeless.
//   Close()      on a modal form marks it: its loop ends once control returns to that loop (every
//                loop above it ends first; loops unwind innermost first). On a visible modeless
//                form it runs OnClose and hides it; on the main window it also ends the
//                application. On a form neither visible nor modal it does nothing.
// Closing a dialog never shows or activates its opener again; the opener decides.
class Form : public Component, public Container {
public:
    explicit Form(Application& app);
    ~Form() override;

    Application& app() const { return *app_; }
    Form& ownerForm() override { return *this; }
    Control* asControl() override { return nullptr; }

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string c);

    void ShowModal();
    void Show();
    void Hide();
    void Close();

    // Observable state.
    bool Visible() const { return visible_; }
    // Inside its ShowModal (from the start of the activation until ShowModal returns).
    bool Modal() const { return modal_; }
    // Close() has marked the modal form; its loop has not ended yet.
    bool closePending() const { return closePending_; }
    // How many times the library has activated the form (OnActivate ran, when bound).
    int activations() const { return activations_; }
    // The form given to Application::Run.
    bool isMainWindow() const;

    // Runs at the start of each ShowModal (the main window: once, at start-up). Never run by Show,
    // by a dialog closing, or by anything else.
    NotifyEvent OnActivate;
    // Runs when the form closes: the main window through its exit command or the window manager;
    // a modal form when its loop ends.
    NotifyEvent OnClose;
    // Runs when the user resizes the form (Application::userResize), after the client size changed.
    NotifyEvent OnResize;

    // Client area in pixels: a design value (0 = the layout decides) or the size the user gave it.
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    void setClientSize(int width, int height);
    // Layout hints.
    bool Centered() const { return centered_; }
    void setCentered(bool c);
    Color BackgroundColor() const { return background_; }
    void setBackgroundColor(Color c);
    // Default font of the form's controls (a control's own font fields override it).
    const FontSpec& Font() const { return font_; }
    void setFont(const FontSpec& f);

    // The focused control, or nullptr. Changed by Control::SetFocus and by user actions. A form
    // that is shown (ShowModal after its activation, Show, Application::Run) with no focused
    // control, or with one that can no longer take the focus, focuses firstInTabOrder().
    Control* ActiveControl() const { return active_; }
    // The first control in tab order that can take the focus now (visible and enabled, not a
    // label or a group), or nullptr. Tab order is creation order, a group's controls in their
    // group's place.
    Control* firstInTabOrder() const;
    MainMenu* Menu() const { return menu_; }
    // Every control of the form (groups' children included), in creation order.
    const std::vector<Control*>& controls() const { return controls_; }

private:
    friend class Application;
    friend class Control;
    friend class MainMenu;
    void setVisibleFlag(bool v);
    void changed(Property p);
    void focusFirstIfNone();

    Application* app_;
    std::string caption_;
    bool visible_ = false;
    bool modal_ = false;
    bool closePending_ = false;
    bool loopRunning_ = false;
    int activations_ = 0;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    bool centered_ = false;
    Color background_ = Color::Default;
    FontSpec font_;
    Control* active_ = nullptr;
    MainMenu* menu_ = nullptr;
    std::vector<Control*> controls_;
};

} // namespace ui
