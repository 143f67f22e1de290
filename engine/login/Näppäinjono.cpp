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
  std::deque<std::unique_ptr<QEvent>> takana;  // typed while `alhaalla` is down
  std::set<int> pidetyt;          // keys whose press waits behind it
  int käsittelyssä = 0;           // key events being handled, nested
  int kesken = 0;                 // repaints in the middle of a handler
  int alhaalla = 0;               // the key down that acts when it comes up, 0 none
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
// The key of an event of a key that acts when it comes up: Return, and on a
// button Space too; otherwise 0.
int Nostettaessa_toimiva(const QEvent& e, bool nappi) {
  if (e.type() != QEvent::KeyPress && e.type() != QEvent::KeyRelease) return 0;
  const int k = static_cast<const QKeyEvent&>(e).key();
  if (k == Qt::Key_Return || k == Qt::Key_Enter) return Qt::Key_Return;  // one key, either of them
  return nappi && k == Qt::Key_Space ? k : 0;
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

// The acting key came up (or will not come here): what was typed behind it
// is next.
void Ylhäällä() {
  Jono& j = jono();
  j.alhaalla = 0;
  j.pidetyt.clear();
  while (!j.takana.empty()) {
    j.odottavat.push_front(std::move(j.takana.back()));
    j.takana.pop_back();
  }
}

}  // namespace

Näppäinjono::Näppäinjono(QWidget* kenttä, bool nappi) : QObject(kenttä), nappi_(nappi) {
  kenttä->installEventFilter(this);
}

void Näppäinjono::Vartioi(QWidget* kenttä) {
  if (kenttä) new Näppäinjono(kenttä, false);
}

void Näppäinjono::Vartioi_nappi(QWidget* nappi) {
  if (nappi) new Näppäinjono(nappi, true);
}

bool Näppäinjono::eventFilter(QObject* kohde, QEvent* tapahtuma) {
  Jono& j = jono();
  if (tapahtuma->type() == QEvent::FocusOut) {
    // The release will not come here now: nothing waits for it.
    if (j.alhaalla && j.käsittelyssä == 0) {
      Ylhäällä();
      Päästä_myöhemmin();
    }
    return false;
  }
  if (!On_näppäin(*tapahtuma)) return false;
  const bool vapautettu = tapahtuma == j.vapautettu;
  // The box's own passing on of the key it is handling.
  if (!vapautettu && j.käsittelyssä > 0 && j.kesken == 0) return false;
  const int toimiva = Nostettaessa_toimiva(*tapahtuma, nappi_);
  // An acting key is not held behind itself, nor while no other is down.
  const bool oma = toimiva != 0 && (j.alhaalla == 0 || toimiva == j.alhaalla);
  const bool toisto = tapahtuma->type() != QEvent::InputMethod && static_cast<QKeyEvent*>(tapahtuma)->isAutoRepeat();
  const bool nousu = oma && tapahtuma->type() == QEvent::KeyRelease && j.alhaalla && !toisto;
  if (j.kesken > 0 || (!vapautettu && !nousu && !j.odottavat.empty())) {
    j.odottavat.emplace_back(tapahtuma->clone());
    if (j.käsittelyssä == 0 && j.kesken == 0) Päästä_myöhemmin();
    return true;
  }
  if (j.alhaalla && !oma) {
    // Behind a Return (or a button's Space) that is down: a new key waits,
    // and so does the release of a key that waits.
    bool taakse = true;
    if (tapahtuma->type() == QEvent::KeyRelease)
      taakse = j.pidetyt.count(static_cast<QKeyEvent*>(tapahtuma)->key()) > 0;
    else if (tapahtuma->type() == QEvent::KeyPress)
      j.pidetyt.insert(static_cast<QKeyEvent*>(tapahtuma)->key());
    if (taakse) {
      j.takana.emplace_back(tapahtuma->clone());
      return true;
    }
  }
  if (oma && tapahtuma->type() == QEvent::KeyPress && !toisto) j.alhaalla = toimiva;
  // The key itself, through the box and its handlers; then what waited.
  ++j.käsittelyssä;
  const QEvent* ennen = j.vapautettu;
  j.vapautettu = nullptr;
  QCoreApplication::sendEvent(kohde, tapahtuma);
  j.vapautettu = ennen;
  --j.käsittelyssä;
  if (nousu) Ylhäällä();
  if (j.käsittelyssä == 0) Päästä();
  return true;
}

bool Nimi_vielä_tulossa(const QString& nimi) {
  const Jono& j = jono();
  return nimi.isEmpty() && (!j.odottavat.empty() || !j.takana.empty());
}

void Piirrä_kesken() {
  Jono& j = jono();
  ++j.kesken;
  QCoreApplication::processEvents(QEventLoop::AllEvents);  // as the runtime's DoEvents
  --j.kesken;
  if (j.käsittelyssä == 0 && j.kesken == 0) Päästä_myöhemmin();
}

}  // namespace mKirjautuminen
