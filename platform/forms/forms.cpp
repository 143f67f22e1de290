#include "platform/forms/forms.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <algorithm>
#include <map>

namespace platform::forms {

namespace {

struct Entry {
  std::type_index type;
  std::unique_ptr<Form> form;
};

// Both tables outlive the program's static objects: a program that ends
// with exit() while forms are loaded must not destroy widgets after the
// tables their controls are registered in have gone.
std::vector<Entry>& registry() {
  static auto* entries = new std::vector<Entry>;
  return *entries;
}

std::vector<std::unique_ptr<Form>>& graveyard() {
  static auto* forms = new std::vector<std::unique_ptr<Form>>;
  return *forms;
}

Form* active = nullptr;

// Destroys the unloaded forms when the event loop that was running at the
// unload takes it back (QObject::deleteLater semantics).
class Reaper : public QObject {
public:
  ~Reaper() override { collectUnloaded(); }
};

}  // namespace

namespace detail {

void collectLater() {
  if (QCoreApplication::instance()) (new Reaper)->deleteLater();
}

Form* find(std::type_index type) {
  for (Entry& e : registry())
    if (e.type == type) return e.form.get();
  return nullptr;
}

Form& adopt(std::type_index type, std::unique_ptr<Form> form) {
  Form& ref = *form;
  registry().push_back({type, std::move(form)});
  ref.raiseLoad();
  return ref;
}

}  // namespace detail

bool Unload(Form& form, int unloadMode) {
  if (form.unloading()) return true;
  auto& entries = registry();
  auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.form.get() == &form; });
  if (it == entries.end()) return true;
  form.setUnloading(true);
  const auto release = [&form, &entries] {
    form.closeWindow();
    if (active == &form) active = nullptr;
    // The entry may have moved while the handlers ran.
    auto at = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.form.get() == &form; });
    if (at == entries.end()) return;
    graveyard().push_back(std::move(at->form));
    entries.erase(at);
    detail::collectLater();
  };
  int cancel = 0;
  try {
    form.Form_QueryUnload(cancel, unloadMode);
    if (cancel == 0) form.Form_Unload(cancel);
  } catch (...) {
    // An unload that ends the program (or fails) still unloads the form.
    release();
    throw;
  }
  if (cancel != 0) {
    form.setUnloading(false);
    return false;
  }
  release();
  return true;
}

Form* find(const QString& name) {
  for (Entry& e : registry())
    if (e.form->Name().compare(name, Qt::CaseInsensitive) == 0) return e.form.get();
  return nullptr;
}

bool Unload(const QString& name) {
  Form* form = find(name);
  return form ? Unload(*form) : true;
}

std::vector<Form*> all() {
  std::vector<Form*> out;
  for (Entry& e : registry()) out.push_back(e.form.get());
  return out;
}

Form* activeForm() { return active; }
void setActiveForm(Form* form) { active = form; }

void collectUnloaded() {
  std::vector<std::unique_ptr<Form>> dead;
  std::vector<std::unique_ptr<Form>> waiting;
  for (auto& form : graveyard()) {
    // A modal Show or a Form_Load still running for it goes on touching the
    // form; they ask again when they have returned.
    if (form->isModalRunning() || form->isLoadRunning()) waiting.push_back(std::move(form));
    else dead.push_back(std::move(form));
  }
  graveyard() = std::move(waiting);
  dead.clear();
}

void unloadAll() {
  for (Form* form : all()) {
    if (!Unload(*form)) {
      // Cancelled: close it anyway.
      form->setUnloading(true);
      form->closeWindow();
      auto& entries = registry();
      auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.form.get() == form; });
      if (it != entries.end()) {
        graveyard().push_back(std::move(it->form));
        entries.erase(it);
      }
    }
  }
  active = nullptr;
}

}  // namespace platform::forms

namespace platform {

int DoEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return static_cast<int>(forms::all().size());
}

}  // namespace platform
