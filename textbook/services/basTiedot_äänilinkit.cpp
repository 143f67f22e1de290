/*
 * Reads the sound links out of a section text, looks up the number of a clicked link and plays a
 * numbered clip. Reading, lookup and emptying share the array Äänilinkit, where the first two work
 * on the entry of the current tab, so Module1::Nykyinen_välilehti must be set before either is
 * called. Playing uses only the number text it is given.
 */
#include "textbook/services/basTiedot_äänilinkit.h"

#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"
#include "textbook/services/Leikepöytä.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Module1_tarkistus.h"
#include "textbook/services/Module2_paketit.h"
#include "textbook/services/Module2_äänet.h"
#include "textbook/services/Tagit.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/services/basYleiset.h"

namespace basTiedot {

namespace {

namespace vb = platform::vb;

// A sound number as the text gives it: a decimal number within 16 bits.
std::int16_t Ääninumero(const QString& teksti) {
  const QString t = vb::Trim(teksti);
  bool luku = !t.isEmpty();
  // Checked by hand because Val would quietly read "x" as 0 and "12a" as 12; a minus sign may
  // stand only in front.
  for (qsizetype i = 0; i < t.size() && luku; ++i) luku = t.at(i).isDigit() || (i == 0 && t.at(i) == u'-');
  if (!luku) throw platform::RuntimeError(platform::TypeMismatch, teksti);
  // The digits can still be too many for 16 bits: 40000 makes CInt throw, which the caller catches
  // like a malformed number.
  return vb::CInt(vb::Val(t));
}

ÄänilinkkiTietue& Nykyiset() {
  const std::int16_t t = Module1::Nykyinen_välilehti;
  return Äänilinkit.at(t >= 0 && t <= 2 ? static_cast<std::size_t>(t) : 0);
}

}  // namespace

bool Lue_äänilinkit(const QString& teksti) {
  ÄänilinkkiTietue& linkit = Nykyiset();
  QStringList tekstit, numerot;
  try {
    tekstit = Tagit::Anna_äänilinkit(false, teksti);
    numerot = Tagit::Anna_äänilinkit(true, teksti);
  } catch (const platform::RuntimeError&) {
    linkit = ÄänilinkkiTietue{};
    return false;
  }
  // Both lists get their full length before the loop, so a link keeps its index even when links
  // before it are empty and skipped.
  linkit.Tekstit = QStringList(tekstit.size(), QString());
  linkit.Numerot.assign(static_cast<std::size_t>(tekstit.size()), 0);
  QString lista;
  const QString nimi = Module1::Anna_pykälän_tiedostonimi(
      Module1::Välilehdet.at(static_cast<std::size_t>(Module1::Nykyinen_välilehti)).Avain, false);
  try {
    for (qsizetype i = 0; i < tekstit.size(); ++i) {
      if (tekstit.at(i).isEmpty()) continue;
      QString linkki = tekstit.at(i);
      linkki.remove(u'\t');
      // The text is stored before its number is checked, so the link that fails stays in the list
      // with number 0.
      linkit.Tekstit[i] = linkki;
      if (i >= numerot.size()) throw platform::RuntimeError(platform::SubscriptOutOfRange);
      const std::int16_t numero = Ääninumero(numerot.at(i));
      linkit.Numerot[static_cast<std::size_t>(i)] = numero;
      if (numero == 0) lista += QStringLiteral("\r\n") + linkki + u'|' + nimi;
    }
  } catch (const platform::RuntimeError&) {
    return false;
  }
  // Reached only when every number was good; with no link of number 0 the user's clipboard is left
  // alone.
  if (!lista.isEmpty()) {
    Module2::Tyhjennä_leikepöytä();
    Module2::Aseta_leikepöydälle(lista);
  }
  return true;
}

void Tyhjennä_äänilinkit(std::int16_t välilehti) {
  if (välilehti >= 0 && välilehti <= 2) {
    Äänilinkit[static_cast<std::size_t>(välilehti)] = ÄänilinkkiTietue{};
    return;
  }
  Äänilinkit.fill(ÄänilinkkiTietue{});
}

std::optional<std::int16_t> Äänilinkin_numero(const QString& teksti) {
  const ÄänilinkkiTietue& linkit = Nykyiset();
  const QString haettu = vb::LCase(teksti);
  // Empty links are passed over, otherwise an empty text would match the placeholder of an emptied
  // tab. Of two equal texts the first one wins.
  for (qsizetype i = 0; i < linkit.Tekstit.size(); ++i)
    if (!linkit.Tekstit.at(i).isEmpty() && vb::LCase(linkit.Tekstit.at(i)) == haettu)
      return linkit.Numerot.at(static_cast<std::size_t>(i));
  return std::nullopt;
}

}  // namespace basTiedot

namespace basÄänet {

void Soita_äänilinkki(const QString& numero) {
  std::int16_t n = 0;
  try {
    n = platform::vb::CInt(platform::vb::Val(platform::vb::Right(numero, 5)));
  } catch (const platform::RuntimeError&) {
    return;
  }
  Module2::Aseta_kielikoodi();
  const KieliTiedostotTietue* t = Module1::Nykyiset_tiedostot();
  if (!t) return;
  // Not const, since Onko_olemassa takes the path by reference and may trim it.
  QString paketti = Module2::Äänipolku + t->Äänipakettinimi;
  if (!Module1::Tarkista_tiedosto(paketti) || !basYleiset::Onko_olemassa(paketti, 1)) return;
  Module2::Soita_paketista(paketti, n);
}

}  // namespace basÄänet
