#include "platform/forms/forms.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QThread>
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

// Unloaded forms are destroyed when no handler of a form can be running.
// With no event loop running (tests, the start before the main loop) that is
// when the code of the unload has returned (QObject::deleteLater semantics).
// Once an event loop runs, it is when the outermost loop is idle, about to
// wait for events: a deferred delete also runs inside a handler that lets
// events through (DoEvents while a page is built) and inside the modal loops
// a handler opens, and would destroy a window whose handler, or Qt's delivery
// of the event to its widgets, has not returned yet.
class Reaper : public QObject {
public:
  ~Reaper() override {
    if (QThread::currentThread()->loopLevel() == 0) collectUnloaded();
  }
};

bool collectingWhenIdle = false;

void collectWhenIdle() {
  static QPointer<QAbstractEventDispatcher> hooked;
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  if (!dispatcher || hooked == dispatcher) return;
  hooked = dispatcher;
  QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] {
    if (QThread::currentThread()->loopLevel() != 1 || graveyard().empty()) return;
    collectingWhenIdle = true;
    collectUnloaded();
    collectingWhenIdle = false;
  });
}

}  // namespace

namespace detail {

void collectLater() {
  if (!QCoreApplication::instance()) return;
  collectWhenIdle();
  (new Reaper)->deleteLater();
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
  // Called while an event loop runs, from a handler: that handler's own
  // window may be among the unloaded ones. The loop's idle moment collects.
  if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0 && !collectingWhenIdle) {
    collectWhenIdle();
    return;
  }
  std::vector<std::unique_ptr<Form>> dead;
  std::vector<std::unique_ptr<Form>> waiting;
  for (auto& form : graveyard()) {
    // A modal Show or a Form_Load still running for it goes on touching the
    // form; they ask again when they have returned.
    // A start window handing over stays until the next window has the
    // keyboard, and then asks again.
    if (form->isModalRunning() || form->isLoadRunning() || form->isHandingOver()) waiting.push_back(std::move(form));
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
