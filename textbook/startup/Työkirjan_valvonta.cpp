/*
 * Polls whether another process still holds a named claim and runs a callback once the claim is
 * found free. At most one watch exists, in Nykyinen's static pointer: Aloita replaces it, Tarkista
 * reads it on each timer tick or direct call, and Lopeta empties it.
 */
#include "textbook/startup/Työkirjan_valvonta.h"

#include "platform/ipc/instancechannel.h"

#include <QCoreApplication>
#include <QTimer>

#include <memory>

namespace Työkirjan_valvonta {

namespace {

struct Valvonta {
  QString työkirja;
  std::function<void()> loppu;
  std::unique_ptr<QTimer> kello;
};

std::unique_ptr<Valvonta>& Nykyinen() {
  static std::unique_ptr<Valvonta> v;
  return v;
}

}  // namespace

bool Aloita(const QString& työkirja, std::function<void()> loppu, int väli_ms) {
  Lopeta();
  if (!platform::instanceHeldElsewhere(työkirja)) return false;
  auto v = std::make_unique<Valvonta>();
  v->työkirja = työkirja;
  v->loppu = std::move(loppu);
  // Without an application object no timer is made, and checks then come only from direct calls to
  // Tarkista.
  if (QCoreApplication::instance()) {
    v->kello = std::make_unique<QTimer>();
    v->kello->setInterval(väli_ms);
    QObject::connect(v->kello.get(), &QTimer::timeout, [] { Tarkista(); });
    v->kello->start();
  }
  Nykyinen() = std::move(v);
  return true;
}

void Tarkista() {
  std::unique_ptr<Valvonta>& v = Nykyinen();
  if (!v || platform::instanceHeldElsewhere(v->työkirja)) return;
  // Once: the end may return in tests.
  const std::function<void()> loppu = std::move(v->loppu);
  // The watch is gone before the callback runs, so a check made from inside the callback finds
  // nothing and cannot run it twice.
  v.reset();
  if (loppu) loppu();
}

void Lopeta() { Nykyinen().reset(); }

}  // namespace Työkirjan_valvonta
