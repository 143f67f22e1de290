/*
 * Routes clipboard text to an installed service or, without one, to the system clipboard, and
 * holds one decoded picture in a variable of its own. The text calls leave that picture alone, and
 * fetching it does not clear it.
 */
#include "textbook/services/Leikepöytä.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Module2 {

namespace {

Leikepöytäpalvelu* palvelu_ = nullptr;
platform::Bitmap luettu_kuva_;

QClipboard* Järjestelmän_leikepöytä() {
  // Without a QGuiApplication instance the cast gives null: clearing and setting then do nothing,
  // and reading gives an empty string.
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

}  // namespace

void Aseta_leikepöytäpalvelu(Leikepöytäpalvelu* palvelu) { palvelu_ = palvelu; }

void Tyhjennä_leikepöytä() {
  if (palvelu_) return palvelu_->Tyhjennä();
  if (QClipboard* leikepöytä = Järjestelmän_leikepöytä()) leikepöytä->clear();
}

void Aseta_leikepöydälle(const QString& teksti) {
  if (palvelu_) return palvelu_->Aseta_teksti(teksti);
  if (QClipboard* leikepöytä = Järjestelmän_leikepöytä()) leikepöytä->setText(teksti);
}

QString Hae_teksti_leikepöydältä() {
  if (palvelu_) return palvelu_->Teksti();
  QClipboard* leikepöytä = Järjestelmän_leikepöytä();
  return leikepöytä ? leikepöytä->text() : QString();
}

platform::Bitmap Hae_kuva_leikepöydältä() { return luettu_kuva_; }
void Anna_luettu_kuva(const platform::Bitmap& kuva) { luettu_kuva_ = kuva; }
void Tyhjennä_luettu_kuva() { luettu_kuva_ = platform::Bitmap(); }

}  // namespace Module2
