#pragma once
// The form-and-control library: a headless model of forms and controls with the behaviour the
// game's forms rely on. No toolkit here; a front end (src/qt, or the scripted user of
// src/ui/testing) shows the model and feeds the user's input back into it.
//
// Names. Properties and methods the forms use keep the old library's names, as accessor pairs:
// Caption()/setCaption(), Text()/setText(), Visible()/setVisible(), Enabled()/setEnabled(),
// Checked(), ItemIndex(), Items().Add(...), Sorted(), Default(), Cancel(), MaxLength(),
// EditMask(), ShowModal(), Show(), Hide(), Close(), SetFocus(). Helpers of the library itself are
// lowerCamel (effectiveEnabled(), place(), children(), userClick()...). Texts are UTF-8 and are
// kept byte for byte: no trimming, no "&" stripping.
//
// Writing a form.
//     class TSelec_mano : public ui::Form {
//     public:
//         explicit TSelec_mano(ui::Application& app) : ui::Form(app) {
//             setCaption("SELECCIONA");                      // design values, in the constructor
//             RadioGroup1.Items().setTexts({"Diestro", "Zurdo"});
//             RadioGroup1.setItemIndex(0);
//             RadioGroup1.place(0, 0);                       // grid cell: row, column, spans
//             BitBtn1.setCaption("&Aceptar");
//             BitBtn1.setDefault(true);
//             BitBtn1.place(1, 0);
//             OnActivate = ui::handler(this, &TSelec_mano::FormActivate);   // handler binding
//             BitBtn1.OnClick = ui::handler(this, &TSelec_mano::BitBtn1Click);
//         }
//         void FormActivate(ui::Component* Sender);   // ordinary methods: code may call them too
//         void BitBtn1Click(ui::Component* Sender) { Close(); }
//
//         ui::RadioGroup RadioGroup1{*this};             // controls are members, created with
//         ui::BitBtn BitBtn1{*this};                     // their parent (the form or a group)
//     };
// Controls inside a group box are created with the group as parent (declared after it) and placed
// in the group's own grid. Every property can be read and written whether the form was shown or
// not; design values are in force from construction. Handlers are plain methods: calling one
// directly does nothing but run it. Writing a property runs the handlers the old library ran
// (controls.h lists the rules); user actions run what a person's action would (application.h).
//
// Modal machinery (form.h): ShowModal shows, activates once and runs a nested loop until Close;
// Hide keeps the loop; Show after Hide does not activate; Close on forms lower in the stack only
// marks them and the loops unwind innermost first. An exception escaping a handler is caught by
// the loop that dispatched it and shown in the error box (caption "Talix"); the program goes on.
// Boxes: Application::ShowMessage, Confirm, InputQuery, ExecuteFileDialog, ExecutePrintDialog, and
// the components OpenDialog/SaveDialog/PrintDialog; the printer is Application::printer().
//
// Front ends (backend.h). A front end implements ui::Backend: it is told when forms are shown,
// hidden or closed and when properties change, it runs the nested loop of a modal form until the
// model says the form is closed (a QEventLoop, or the scripted user pulling the next action), and
// it shows the standard boxes and drives the printer. What a person does reaches the model through
// Application's user... methods (userClick, userSelect, userType, userDrag, userKey, userMenu,
// userShortcut, userCloseRequest...), which apply modality, the enabled/visible rules and the
// error box. Both front ends use the same methods.
//
// Testing (ui/testing/scripted_user.h). A test builds an Application, a ScriptedUser on it and the
// forms; queues actions and box answers; runs the scenario with user.run([&]{ form.ShowModal(); });
// and then reads properties, Form::activations(), Visible(), Modal(), and the user's records of
// boxes and printed pages. A script that runs dry while a loop waits fails with the open forms.
#include "ui/application.h"
#include "ui/backend.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/controls.h"
#include "ui/design.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/items.h"
#include "ui/mask.h"
#include "ui/menu.h"
