#pragma once
// The program's forms: one instance of each form class, loaded on first use
// and unloaded by name. Unloading destroys the instance only once control is
// back in the event loop (a form may unload itself from its own handler or
// timer); the next use loads a fresh one, so a reference kept across an
// Unload must not be used after it.
#include "platform/forms/form.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace platform::forms {

namespace detail {
Form* find(std::type_index type);
Form& adopt(std::type_index type, std::unique_ptr<Form> form);
// Asks for the unloaded forms to be destroyed when the event loop has them.
void collectLater();
}  // namespace detail

// The loaded instance, loading it (constructor, then Form_Load) when none is.
template <class F>
F& Load() {
  if (Form* existing = detail::find(typeid(F))) return static_cast<F&>(*existing);
  return static_cast<F&>(detail::adopt(typeid(F), std::make_unique<F>()));
}

// The loaded instance or nullptr, without loading.
template <class F>
F* Loaded() {
  return static_cast<F*>(detail::find(typeid(F)));
}

// Unload: QueryUnload and Unload run (each may cancel, then false is
// returned), the window closes and the instance is released later.
// unloadMode as QueryUnload gets it: 1 by code, 0 by the window's close button.
bool Unload(Form& form, int unloadMode = 1);
template <class F>
bool Unload() {
  F* form = Loaded<F>();
  return form ? Unload(*form) : true;
}
// By the form's name ("frmKirjautuminen"); true when none was loaded.
bool Unload(const QString& name);
Form* find(const QString& name);

// All loaded forms, in loading order (the Forms collection).
std::vector<Form*> all();
// The form that was activated last and is still loaded.
Form* activeForm();
void setActiveForm(Form* form);

// Destroys the unloaded instances now, except one whose modal Show is still
// on the stack; only where no handler of theirs can be running (tests
// between steps, the end of the program).
void collectUnloaded();
// Unloads every form regardless of Cancel (program end, tests).
void unloadAll();

}  // namespace platform::forms

namespace platform {

// Lets pending events through, as the runtime's DoEvents; returns the number
// of loaded forms.
int DoEvents();

}  // namespace platform
