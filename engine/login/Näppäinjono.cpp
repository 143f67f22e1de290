#include "engine/login/Näppäinjono.h"


#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <memory>
#include <set>

namespace mKirjautuminen {

namespace {

// One queue for every watched box: the keys of one keyboard.
struct Jono {
  std::deque<std::unique_ptr<QEvent>> odottavat;
  std::deque<std::unique_ptr<QEvent>> enterin_takana;  // typed while Return is down
  std::set<int> pidetyt;          // keys whose press waits behind Return
  int käsittelyssä = 0;           // key events being handled, nested
  int kesken = 0;                 // repaints in the middle of a handler
  bool enter_alhaalla = false;    // Return down in a box, not up yet
  const QEvent* vapautettu = nullptr;  // a waiting key now on its way
  bool ajastettu = false;
};

Jono& jono() {
  static Jono j;
  return j;
}

bool On_näppäin(const QEvent& e) {
  return e.type() == QEvent::KeyPress || e.type() == QEvent::KeyRelease || e.type() == QEvent::InputMethod;
}
bool On_enter(const QEvent& e) {
  if (e.type() != QEvent::KeyPress && e.type() != QEvent::KeyRelease) return false;
  const auto& k = static_cast<const QKeyEvent&>(e);
  return k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter;
}

void Päästä();

void Päästä_myöhemmin() {
  Jono& j = jono();
  if (j.ajastettu) return;
  j.ajastettu = true;
  QTimer::singleShot(0, qApp, [] {
    jono().ajastettu = false;
    Päästä();
  });
}

// The waiting keys in their order, while nothing holds them.
void Päästä() {
  Jono& j = jono();
  while (!j.odottavat.empty() && j.käsittelyssä == 0 && j.kesken == 0) {
    std::unique_ptr<QEvent> e = std::move(j.odottavat.front());
    j.odottavat.pop_front();
    if (QWidget* kohde = QApplication::focusWidget()) {
      const QEvent* ennen = j.vapautettu;
      j.vapautettu = e.get();
      QCoreApplication::sendEvent(kohde, e.get());
      j.vapautettu = ennen;
    }
  }
}

// Return came up (or will not come here): what was typed behind it is next.
void Enter_ylhäällä() {
  Jono& j = jono();
  j.enter_alhaalla = false;
  j.pidetyt.clear();
  while (!j.enterin_takana.empty()) {
    j.odottavat.push_front(std::move(j.enterin_takana.back()));
    j.enterin_takana.pop_back();
  }
}

}  // namespace

Näppäinjono::Näppäinjono(QWidget* kenttä) : QObject(kenttä) { kenttä->installEventFilter(this); }

void Näppäinjono::Vartioi(QWidget* kenttä) {
  if (kenttä) new Näppäinjono(kenttä);
}

bool Näppäinjono::eventFilter(QObject* kohde, QEvent* tapahtuma) {
  Jono& j = jono();
  if (tapahtuma->type() == QEvent::FocusOut) {
    // Return's release will not come here now: nothing waits for it.
    if (j.enter_alhaalla && j.käsittelyssä == 0) {
      Enter_ylhäällä();
      Päästä_myöhemmin();
    }
    return false;
  }
  if (!On_näppäin(*tapahtuma)) return false;
  const bool vapautettu = tapahtuma == j.vapautettu;
  // The box's own passing on of the key it is handling.
  if (!vapautettu && j.käsittelyssä > 0 && j.kesken == 0) return false;
  const bool enter = On_enter(*tapahtuma);
  const bool toisto = tapahtuma->type() != QEvent::InputMethod && static_cast<QKeyEvent*>(tapahtuma)->isAutoRepeat();
  const bool enterin_nousu = enter && tapahtuma->type() == QEvent::KeyRelease && j.enter_alhaalla && !toisto;
  if (j.kesken > 0 || (!vapautettu && !enterin_nousu && !j.odottavat.empty())) {
    j.odottavat.emplace_back(tapahtuma->clone());
    if (j.käsittelyssä == 0 && j.kesken == 0) Päästä_myöhemmin();
    return true;
  }
  if (j.enter_alhaalla && !enter) {
    // Behind a Return that is down: a new key waits, and so does the
    // release of a key that waits.
    bool taakse = true;
    if (tapahtuma->type() == QEvent::KeyRelease)
      taakse = j.pidetyt.count(static_cast<QKeyEvent*>(tapahtuma)->key()) > 0;
    else if (tapahtuma->type() == QEvent::KeyPress)
      j.pidetyt.insert(static_cast<QKeyEvent*>(tapahtuma)->key());
    if (taakse) {
      j.enterin_takana.emplace_back(tapahtuma->clone());
      return true;
    }
  }
  if (enter && tapahtuma->type() == QEvent::KeyPress && !toisto) j.enter_alhaalla = true;
  // The key itself, through the box and its handlers; then what waited.
  ++j.käsittelyssä;
  const QEvent* ennen = j.vapautettu;
  j.vapautettu = nullptr;
  QCoreApplication::sendEvent(kohde, tapahtuma);
  j.vapautettu = ennen;
  --j.käsittelyssä;
  if (enterin_nousu) Enter_ylhäällä();
  if (j.käsittelyssä == 0) Päästä();
  return true;
}

void Piirrä_kesken() {
  Jono& j = jono();
  ++j.kesken;
  QCoreApplication::processEvents(QEventLoop::AllEvents);  // as the runtime's DoEvents
  --j.kesken;
  if (j.käsittelyssä == 0 && j.kesken == 0) Päästä_myöhemmin();
}

}  // namespace mKirjautuminen
