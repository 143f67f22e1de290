// Topic popups, status line, hover hints, instruction tooltips and the
// balloon-tooltip set-up of the exercise windows.
#include "engine/menu/mYhdistely_vihjeet.h"

#include "engine/menu/Harjoitusikkunoiden_tiedot.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/Työkaluvihje.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/text/vbstrings.h"

#include <optional>

namespace mYhdistely {

namespace {

namespace vb = platform::vb;
using namespace mVxPalkkiKoodi;

QString Koodi(char16_t kirjain, std::int32_t tyyli) { return mYleinen::Muotoilukoodi(kirjain, tyyli); }

// Exercise types 1 to 5 have a lookup function in the table. For other types the result is
// nullptr, which both callers turn into an empty text.
const TekstipariTietue* Viite(std::int16_t kohta, std::int16_t j) {
  const std::int16_t tyyppi = mHarjoitukset::Nykyinen_tyyppi;
  if (tyyppi < 1 || tyyppi > 5) return nullptr;
  return Harjoitusikkunoiden_tiedot::Aiheviitteet_tyypeittäin[static_cast<std::size_t>(tyyppi)](kohta, j);
}

std::int16_t Pelitila() { return Harjoitusikkunoiden_tiedot::Osuman_pelitila(); }

std::int16_t Sanelulaji() { return Harjoitusikkunoiden_tiedot::Sanelulaji(); }

// The message numbers of the item hint and the tooltip for the current
// type and state; nullopt where the type has none.
struct Viestinumerot {
  // A missing item hint is shown as an empty pair of marks, a missing tooltip as no text at all.
  std::optional<std::int32_t> Kohtavihje, Ohjeteksti;
};

// The meaning of a, b and c depends on the type. In an unsolved type 4, b decides first: with b at
// 0 the hint is 143 and c picks the tooltip, otherwise a picks the hint and the tooltip is 146.
Viestinumerot Pelvion_viestit(std::int16_t tyyppi, bool ratkaistu, std::int16_t a, std::int16_t b, std::int16_t c) {
  switch (tyyppi) {
    case 1: return ratkaistu ? Viestinumerot{107, 106} : Viestinumerot{103, Pelitila() == 3 ? 104 : 106};
    case 2: return ratkaistu ? Viestinumerot{127, 126} : Viestinumerot{123, 122};
    case 3:
      if (ratkaistu) return {139, 138};
      return Sanelulaji() == 1 ? Viestinumerot{135, 134} : Viestinumerot{137, 136};
    case 4:
      if (ratkaistu) return {149, 150};
      return {b == 0 ? 143 : (a == -1 ? 147 : 145), b != 0 ? 146 : (c == -1 ? 144 : 142)};
    case 5:
      if (ratkaistu) return {117, a != 0 ? 118 : 116};
      return {115, a == -1 ? 112 : 114};
    default: return {};
  }
}

Viestinumerot Lindron_viestit(std::int16_t tyyppi, bool ratkaistu, std::int16_t a) {
  const std::int16_t ali = mHarjoitukset::Nykyinen_alityyppi;
  // Takes the unsolved number first and the solved one second. Subtypes not listed below get
  // neither message.
  const auto pari = [ratkaistu](std::int32_t ei, std::int32_t on) -> std::optional<std::int32_t> {
    return ratkaistu ? on : ei;
  };
  switch (tyyppi) {
    case 2: return {pari(123, 127), pari(122, 126)};
    case 3:
      if (ali == 1) return {pari(138, 140), pari(137, 139)};
      if (ali == 2) return {pari(244, 246), pari(243, 245)};
      if (ali == 4) return {pari(403, 409), pari(402, 408)};
      return {};
    // The tooltip looks at a in both states: solved gives 118 or 116 for a non-zero or zero,
    // unsolved gives 112 for -1 and 114 otherwise.
    case 5: return {pari(115, 117), ratkaistu ? (a != 0 ? 118 : 116) : (a == -1 ? 112 : 114)};
    case 12:
      if (ali == 1) return {pari(262, 266), pari(261, 265)};
      if (ali == 3) return {pari(425, 423), pari(424, 422)};
      return {};
    case 13: return {pari(281, 283), 282};
    case 14: return {pari(302, 303), 301};
    case 15: return {321, std::nullopt};
    case 16: return {pari(332, 334), pari(331, 333)};
    case 17: return {pari(352, 354), pari(351, 353)};
    case 18:
      if (ali == 1) return {pari(361, 363), 362};
      if (ali == 2) return {pari(371, 373), pari(374, 376)};
      return {};
    default: return {};
  }
}

// Solved is exactly -1. The callers test for 0 before using an item's own hint, so another value
// gets neither that hint nor the solved messages.
Viestinumerot Viestit(std::int16_t ratkaistu, std::int16_t a, std::int16_t b, std::int16_t c) {
  const std::int16_t tyyppi = mHarjoitukset::Nykyinen_tyyppi;
  if (mTuote::On_lindro()) return Lindron_viestit(tyyppi, ratkaistu == -1, a);
  return Pelvion_viestit(tyyppi, ratkaistu == -1, a, b, c);
}

// Shows a hover text unless the same text of the same kind is shown.
void Näytä_vaihtuessa(Palkki_ikkuna& ikkuna, const QString& teksti, QString& viimeisin, bool& näkyy) {
  // The flag is tested along with the text because another kind of text may have replaced this one
  // since; the same words must then be shown again.
  if (teksti != viimeisin || !näkyy) {
    Näytä_infoteksti(teksti, ikkuna);
    viimeisin = teksti;
  }
  // The reference is one of these three flags, so it has to be set after they are cleared, or the
  // text just shown would count as hidden.
  Tilarivi_näkyy = Kohtavihje_näkyy = Sanavihje_näkyy = false;
  näkyy = true;
}

}  // namespace

QString Muodosta_aihevalikko(std::int16_t kohta, std::int16_t j) {
  if (mTuote::On_lindro()) return {};
  const TekstipariTietue* viite = Viite(kohta, j);
  if (!viite) return {};
  // The spaces are part of the returned menu text, which is why the emptiness test trims it.
  const QString t = u' ' + mYleinen::Hae_kielioppiaihe(viite->Teksti1, 0).toString() + u' ';
  if (vb::Trim(t).isEmpty()) return {};
  // A topic titled "Verbit" with number 12 and second text "#a" becomes " Verbit §12 --> a".
  return t + u'§' + QString::number(mYleinen::Kielioppiaiheen_numero(viite->Teksti1)) +
         QString(viite->Teksti2).replace(u'#', QStringLiteral(" --> "));
}

// Returns the reference in its stored form, with the # marks kept, unlike the readable text of the
// popup.
QString Hae_valittu_aihe(std::int16_t kohta, std::int16_t j) {
  if (mTuote::On_lindro()) return {};
  const TekstipariTietue* viite = Viite(kohta, j);
  if (!viite) return {};
  return vb::Trim(viite->Teksti1) + viite->Teksti2;
}

void Muodosta_tilarivi(Palkki_ikkuna& ikkuna, const QString& tulos, const QString& paras, const QString& laskuri1,
                       const QString& laskuri2, const QString& aihe) {
  const QString teksti = Koodi(u'n', 0) + QStringLiteral("Tulos: ") + Koodi(u'v', 4) + tulos + Koodi(u'n', 0) +
                         QStringLiteral("   Paras tulos: ") + Koodi(u'V', 4) + paras + Koodi(u'n', 0) +
                         QStringLiteral("   Yritykset: ") + Koodi(u'v', 4) + laskuri1 + QStringLiteral("   ") +
                         Koodi(u'P', 4) + laskuri2 + Koodi(u'n', 0) + QStringLiteral("   ¤Aihe: ") + Koodi(u'K', 4) +
                         aihe + u'¤';
  // The hover texts clear this flag, so the status line is put back after one of them even if the
  // results have not changed.
  if (teksti != Viimeisin_tilarivi || !Tilarivi_näkyy) {
    Aseta_pysyvä_infoteksti(teksti, ikkuna);
    Viimeisin_tilarivi = teksti;
  }
  Kohtavihje_näkyy = Sanavihje_näkyy = false;
  Tilarivi_näkyy = true;
}

// The three strings are rewritten in place with labels and format codes, so a caller must pass
// fresh texts each time; a second call with the same variables would label them twice.
void Näytä_sanavihje(Palkki_ikkuna& ikkuna, QString& sana, QString& perusmuoto, QString& vihje,
                     std::int16_t sijoitettu) {
  const std::int16_t tyyppi = mHarjoitukset::Nykyinen_tyyppi;
  QString teksti;
  // Without a hint, or once the word is placed, only type 5 has a message. For the other types the
  // text stays empty and is still sent on, which replaces the hint shown before.
  if (vihje.isEmpty() || sijoitettu != 0) {
    if (tyyppi == 5) teksti = mViestit::Hae_viesti(sijoitettu != 0 ? 119 : 113);
  } else if (mTuote::On_lindro()) {
    // The base form is neither shown nor changed in this branch.
    sana = Koodi(u'n', 0) + QStringLiteral("Sana: ") + Koodi(u'o', 4) + sana;
    vihje = Koodi(u'n', 0) + (tyyppi == 5 ? QStringLiteral("  Sanan taivutus: ") : QStringLiteral("  Vihje: ")) +
            Koodi(u'v', 4) + vihje;
    teksti = Koodi(u'@', 0) + sana + vihje;
  } else {
    sana = Koodi(u'n', 0) + QStringLiteral("Sana: ") + Koodi(u'o', 4) + sana;
    perusmuoto = Koodi(u'n', 0) + QStringLiteral("  Perusmuoto: ") + Koodi(u'O', 4) + perusmuoto;
    vihje = Koodi(u'n', 0) + QStringLiteral("  Vihje: ") + Koodi(u'v', 4) + vihje;
    teksti = Koodi(u'@', 0) + sana + perusmuoto + vihje;
  }
  Näytä_vaihtuessa(ikkuna, teksti, Viimeisin_sanavihje, Sanavihje_näkyy);
}

QString Kohtavihjeen_teksti(const QString& vihje, std::int16_t ratkaistu, std::int16_t a, std::int16_t b) {
  // The item's own hint goes first, but only while the item is unsolved; after that the numbered
  // messages take over.
  if (!vihje.isEmpty() && ratkaistu == 0)
    return Koodi(u'@', 0) + Koodi(u'n', 0) + QStringLiteral("¤Vihje: ") + Koodi(u's', 4) + vihje + u'¤';
  // The last argument affects only a tooltip number, never the hint number, so 0 is enough here.
  const Viestinumerot numerot = Viestit(ratkaistu, a, b, 0);
  if (!numerot.Kohtavihje) return QStringLiteral("¤¤");
  return u'¤' + Koodi(u'c', 0) + mViestit::Hae_viesti(*numerot.Kohtavihje) + u'¤';
}

void Näytä_kohtavihje(Palkki_ikkuna& ikkuna, const QString& vihje, std::int16_t ratkaistu, std::int16_t a,
                      std::int16_t b) {
  Näytä_vaihtuessa(ikkuna, Kohtavihjeen_teksti(vihje, ratkaistu, a, b), Viimeisin_kohtavihje, Kohtavihje_näkyy);
}

QString Ohjetekstin_teksti(const QString& vihje, std::int16_t ratkaistu, std::int16_t a, std::int16_t b,
                           std::int16_t c) {
  // The same precedence as in Kohtavihjeen_teksti, but as plain text without format codes.
  if (!vihje.isEmpty() && ratkaistu == 0) {
    const bool taivutus = mTuote::On_lindro() && mHarjoitukset::Nykyinen_tyyppi == 5;
    return (taivutus ? QStringLiteral("Taivutus: ") : QStringLiteral("Vihje: ")) + vihje;
  }
  const Viestinumerot numerot = Viestit(ratkaistu, a, b, c);
  return numerot.Ohjeteksti ? mViestit::Hae_viesti(*numerot.Ohjeteksti) : QString();
}

void Näytä_ohjeteksti(platform::Visual& ohjain, const QString& vihje, std::int16_t ratkaistu, std::int16_t a,
                      std::int16_t b, std::int16_t c) {
  // With the setting off the tip is cleared rather than left alone, so a text set earlier does not
  // linger on the control.
  if (mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Painikevihjeet != 1) {
    ohjain.setToolTipText(QString());
    return;
  }
  const QString teksti = Ohjetekstin_teksti(vihje, ratkaistu, a, b, c);
  // Long texts are compared by their start: setting a tip restarts it.
  if (vb::Left(ohjain.ToolTipText(), 50) != vb::Left(teksti, 50)) ohjain.setToolTipText(teksti);
}

void Luo_työkaluvihjeet(platform::Form& ikkuna) {
  cTooltip& vihjeet = Työkaluvihje();
  // The tooltip is created for the window before its width, delay and tools are set on it.
  vihjeet.Create(ikkuna);
  vihjeet.setMaxTipWidth(300);
  vihjeet.setDelayTime(cTooltip::Näyttöaika, 5000);
  // Every control of the window is registered with an empty text, so controls added to the window
  // later are not covered by this loop.
  for (platform::Control* ohjain : ikkuna.Controls()) vihjeet.AddTool(*ohjain, QString());
}

}  // namespace mYhdistely
