/*
 * Builds help pages from deciphered rich-text templates by replacing their tags with solutions,
 * translations, hints and alternatives, and by removing lines that have nothing to show.
 * Näytä_apusivu and Näytä_aukon_apusivu each hand Avaa_sivu a function that loads and fills one
 * page. Avaa_sivu clears the text control, runs that function, fits the scroll bar and shows the
 * window modally, while Apuikkuna_auki keeps a second page from opening. Ordinary pages read
 * Apusivun_tiedot, which must be filled beforehand; the gap page reads the loaded gap-fill record
 * instead. Tags are used up as they are replaced, so the order of the calls matters.
 */
#include "lindro/course/mApu.h"

#include "engine/dictionary/mYleisetTolp_poikkeuslista.h"
#include "engine/gapfill/run/basAukko_tunnukset.h"
#include "engine/help/windows/frmApu.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/scoring/windows/mYleisetTolp_ikkunat.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mYleinen.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "platform/cipher/textcipher.h"
#include "platform/forms/forms.h"
#include "platform/forms/picturebox.h"
#include "platform/richtext/richtextcontrol.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <cmath>

namespace Lindro::mApu {

namespace {

using Ohjain = platform::RichTextControl;

// Passes no sound token, so the tag becomes plain text; an empty korvaava just takes the tag out
// and leaves the rest of its line.
void Teksti(Ohjain& o, const QString& tagi, const QString& korvaava, std::int32_t väri = 0) {
  mYleisetTolp::Korvaa_tagi(o, tagi, korvaava, 0, 0, 0, väri, 0, QString(), 0, 0);
}
// Differs from Teksti with an empty text by the -1 near the end, which asks for the line to go and
// not only the tag.
void Poista_rivi(Ohjain& o, const QString& tagi) {
  mYleisetTolp::Korvaa_tagi(o, tagi, QString(), 0, 0, 0, 0, 0, QString(), -1, 0);
}
void Äänikenttä(Ohjain& o, const QString& tagi, const QString& ratkaisu, std::int16_t ääni) {
  mYleisetTolp::Korvaa_tagi(o, tagi, ratkaisu, -1, 0, -1, 0, 0, QString::number(ääni), 0, 0);
}

const QString Oikea = QStringLiteral("<OIKEA RATKAISU>");

// One form with visible characters is enough to count as inflected: "  " and "" give true, "" and
// "gone" give false.
bool Ei_taivutusta(const ApusivuTietue& t) {
  return t.Taivutusmuoto1.trimmed().isEmpty() && t.Taivutusmuoto2.trimmed().isEmpty();
}

// With yhdistetty set, the tag searched for may include its line break, so that an empty
// inflection leaves no gap under the solution. Callers pass false where the break has to stay.
void Oikea_ratkaisu(Ohjain& o, const ApusivuTietue& t, bool yhdistetty) {
  // Without inflected forms the line break after the solution goes too.
  const QString tagi = yhdistetty && Ei_taivutusta(t) ? Oikea + u'\n' : Oikea;
  Äänikenttä(o, tagi, t.Oikea_ratkaisu, t.Äänen_numero);
}

void Suomennos(Ohjain& o, const ApusivuTietue& t) { Teksti(o, QStringLiteral("<SUOMENNOS>"), t.Suomennos); }

// With forms, the solution is written in front of them: "go", "went" and "gone" give "go went -
// gone". Without them the tag goes together with the break after it, and the heading with the
// break before it, so no blank lines remain.
void Taivutus(Ohjain& o, const ApusivuTietue& t) {
  if (Ei_taivutusta(t)) {
    Teksti(o, QStringLiteral("<SANAN TAIVUTUS>\n"), QString());
    Teksti(o, QStringLiteral("\nSanan taivutus"), QString());
  } else {
    Teksti(o, QStringLiteral("<SANAN TAIVUTUS>"),
           t.Oikea_ratkaisu + u' ' + t.Taivutusmuoto1 + QStringLiteral(" - ") + t.Taivutusmuoto2);
  }
}

}  // namespace

// An empty result tells Näytä_apusivu to load and fill nothing. Type 12, for example, gives
// "TXpohjaKUVASANA.TX". The words are decoded as UTF-8 because YMMÄRTÄMINEN has letters outside
// ASCII.
QString Ohjepohjan_nimi(std::int16_t tyyppi) {
  const char* sana = nullptr;
  switch (tyyppi) {
    case 5: sana = "YHDISTELY"; break;
    case 12: sana = "KUVASANA"; break;
    case 13: sana = "PIILOSANA"; break;
    case 16: sana = "ISOKUVA"; break;
    case 17: sana = "DIALOGI"; break;
    case 18: sana = "YMMÄRTÄMINEN"; break;
    case 14: sana = "KUMMANKUULET"; break;
    case 2: sana = "RISTIKKO"; break;
    case 3: sana = "SANELU"; break;
    default: return {};
  }
  return QStringLiteral("TXpohja") + QString::fromUtf8(sana) + QStringLiteral(".TX");
}

// The hint named by valinta is only a preference: with valinta 2, an empty Lisävihje2 and a filled
// Lisävihje1, the first hint is shown. The heading and the tag's line are removed only when both
// are empty.
void Täytä_lisävihje(Ohjain& o, const ApusivuTietue& t, std::int16_t valinta) {
  if (valinta == 1 && t.Lisävihje1.isEmpty() && !t.Lisävihje2.isEmpty()) valinta = 2;
  else if (valinta == 2 && t.Lisävihje2.isEmpty() && !t.Lisävihje1.isEmpty()) valinta = 1;
  const QString& vihje = valinta == 1 ? t.Lisävihje1 : t.Lisävihje2;
  if (!vihje.isEmpty()) {
    Teksti(o, QStringLiteral("<LISÄVIHJE>"), vihje);
  } else if (valinta == 1) {
    Poista_rivi(o, QStringLiteral("<LISÄVIHJE>"));
    Poista_rivi(o, QStringLiteral("Lisävihje"));
  } else {
    Poista_rivi(o, QStringLiteral("Lisävihje"));
    Poista_rivi(o, QStringLiteral("<LISÄVIHJE>"));
  }
}

void Täytä_vaihtoehtoiset_ratkaisut(Ohjain& o, const ApusivuTietue& t) {
  const QString tagi = QStringLiteral("<VAIHTOEHTOISET RATKAISUT>");
  // Entry 0 is not shown, so three entries give n = 2. An empty list gives -1 and a single entry
  // 0; both take the branch that removes the heading.
  const int n = static_cast<int>(t.Vaihtoehtoiset_ratkaisut.size()) - 1;
  if (n > 0) {
    // The tag's line is repeated before the loop, since each replacement uses up one tag. The
    // count is capped before the cast because 32768 would not fit in 16 bits.
    mYleisetTolp::Monista_tagirivi(o, tagi, static_cast<std::int16_t>(std::min(n, 32767)));
    for (int i = 1; i <= n; ++i) {
      const QString& vaihtoehto = t.Vaihtoehtoiset_ratkaisut[i];
      if (!vaihtoehto.isEmpty()) {
        Teksti(o, tagi, vaihtoehto, 0x008000);
      } else {
        Poista_rivi(o, tagi);
        Poista_rivi(o, tagi);
      }
    }
  } else {
    Poista_rivi(o, QStringLiteral("Vaihtoehtoiset ratkaisut"));
    Poista_rivi(o, tagi);
    Poista_rivi(o, tagi);
  }
}

// Expects the template of the same type to be loaded already; a type outside the switch leaves the
// control as it is. The cases differ in the hint they prefer, in whether the solution takes its
// line break along, and in which sections they fill.
void Täytä_apusivu(Ohjain& o, std::int16_t tyyppi, const ApusivuTietue& t) {
  switch (tyyppi) {
    case 5: {
      Täytä_lisävihje(o, t, 2);
      Oikea_ratkaisu(o, t, false);
      const int n = static_cast<int>(t.Oikeat_ratkaisut.size());
      // Comes after Oikea_ratkaisu has used the first solution tag, so that the line repeated here
      // is the one for the list of solutions.
      mYleisetTolp::Monista_tagirivi(o, Oikea, static_cast<std::int16_t>(std::min(n, 32767)));
      // The sound list may be shorter than the solutions: with three solutions and two sounds, the
      // third solution gets sound number 0.
      for (int i = 0; i < n; ++i)
        Äänikenttä(o, Oikea, t.Oikeat_ratkaisut[i],
                   static_cast<std::size_t>(i) < t.Ratkaisujen_äänet.size() ? t.Ratkaisujen_äänet[static_cast<std::size_t>(i)] : 0);
      Suomennos(o, t);
      Taivutus(o, t);
      break;
    }
    case 12:
      Täytä_lisävihje(o, t, 1);
      Oikea_ratkaisu(o, t, true);
      Oikea_ratkaisu(o, t, false);
      Suomennos(o, t);
      Taivutus(o, t);
      Täytä_vaihtoehtoiset_ratkaisut(o, t);
      break;
    case 13:
      Täytä_lisävihje(o, t, 1);
      Oikea_ratkaisu(o, t, true);
      Suomennos(o, t);
      Taivutus(o, t);
      break;
    case 16:
    case 2:
      Täytä_lisävihje(o, t, 1);
      Oikea_ratkaisu(o, t, true);
      Suomennos(o, t);
      Taivutus(o, t);
      Täytä_vaihtoehtoiset_ratkaisut(o, t);
      break;
    case 3:
      Täytä_lisävihje(o, t, 2);
      Oikea_ratkaisu(o, t, true);
      Suomennos(o, t);
      Taivutus(o, t);
      Täytä_vaihtoehtoiset_ratkaisut(o, t);
      break;
    case 17:
      Täytä_lisävihje(o, t, 1);
      Oikea_ratkaisu(o, t, false);
      Suomennos(o, t);
      Teksti(o, QStringLiteral("<VIHJE>"), t.Vihje);
      if (t.Vihje.trimmed().isEmpty()) Teksti(o, QStringLiteral("\nSuomennos\n"), QString());
      break;
    case 18:
      Täytä_lisävihje(o, t, 1);
      // Type 18 has no field of its own for the question; the caller must have put it in Vihje.
      Teksti(o, QStringLiteral("<KYSYMYS>"), t.Vihje);
      Oikea_ratkaisu(o, t, false);
      break;
    case 14:
      Täytä_lisävihje(o, t, 1);
      Oikea_ratkaisu(o, t, false);
      Suomennos(o, t);
      Täytä_vaihtoehtoiset_ratkaisut(o, t);
      break;
    default: break;
  }
}

// An empty read returns before the control is touched, so earlier content would stay; Avaa_sivu
// clears it first for this reason. The text is turned back into cp1252 bytes because the
// deciphering works on those, and only its result is rich text.
void Lataa_ohjepohja(Ohjain& o, const QString& nimi) {
  const QString tallennettu = mYleisetTolp::Lue_tekstitiedosto(mAsetukset::Kansiot.Data + nimi);
  if (tallennettu.isEmpty()) return;
  o.document().load(platform::decipherText(platform::toCp1252(tallennettu)), platform::TextFormat::Rich);
}

namespace {

// The scroll bar fitted to the built page, the background picture (when
// the install has its package) and the frame. A gap-fill page that fits hides its bar; the other pages always
// show it. The range is the text's height less what the control shows;
// a range the bar cannot hold leaves its steps as they were.
void Aseta_sivun_ikkuna(frmApu& ikkuna, bool aukkosivu) {
  Ohjain& o = ikkuna.TXapunäyttö;
  platform::VScrollBar& palkki = ikkuna.VScroll1;
  const double korkeus = mYleisetTolp::Tekstin_korkeus(o);
  const double näkyvä = o.Height() - o.Top();
  // The lower bound of 1 keeps the division below from dividing by zero.
  const double zoomi = std::max(1, o.Zoom()) / 100.0;
  // Zooming in shows less of the text, so the visible part is scaled down first: with height 9000,
  // visible 6000 and zoom 150, 9000 - 4000 leaves a range of 5000.
  const long suurin = std::lround(korkeus - näkyvä / zoomi);
  // True when the range fits the scroll bar's limits, not when the text fits the window.
  const bool mahtuu = suurin >= 1 && suurin <= 32767;
  if (aukkosivu && näkyvä >= korkeus) {
    palkki.setVisible(false);
  } else {
    if (mahtuu) {
      palkki.setMax(static_cast<int>(suurin));
      palkki.setLargeChange(static_cast<int>(aukkosivu ? std::lround(suurin / 5.0) : suurin));
      palkki.setSmallChange(static_cast<int>(std::lround(suurin / 2.0)));
    }
    palkki.setVisible(true);
  }
  QString tausta = mMain::Paketit.PalPin;
  if (!tausta.isEmpty() && mYleinen::Onko_olemassa(tausta, 1))
    mKuvaPaketti::Lataa_kuva_paketista(ikkuna.IM_TAUSTA, tausta, 2, QString(), 1);
  ikkuna.Piirrä_kehys(0);
}

// Opens a page in the help window: nothing while another auxiliary window
// is open; whatever the page does, the flag, the toolbar and the exercise
// window come back.
void Avaa_sivu(const std::function<void(frmApu&)>& rakenna, bool tyhjennä_tiedot) {
  // Tested before anything is changed, so a refused call leaves the pointer, the toolbar and
  // Apusivun_tiedot untouched.
  if (mYleisetTolp::Apuikkuna_auki) return;
  mYleinen::Aseta_osoitin(11);
  PalkkiTila().Tyhjä();
  if (Palkki_ikkuna* ikkuna = mVxPalkkiKutsut::Aktiivinen_harjoitusformi()) PalkkiTila().Redraw(ikkuna);
  mYleisetTolp::Apuikkuna_auki = true;
  // Its destructor puts the state back on each way out, whether the window was closed or the
  // building of the page threw. As Show(1) is modal, on the normal path this happens only after
  // the user closes the page.
  struct Palautus {
    bool tyhjennä;
    bool lukittu = false;
    ~Palautus() {
      // Released only if the lock below was reached; a failure while building must not undo a lock
      // that was not taken.
      if (lukittu) mYleisetTolp::Vapauta_harjoitusformi(5);
      PalkkiTila().Harjoitus();
      if (Palkki_ikkuna* ikkuna = mVxPalkkiKutsut::Aktiivinen_harjoitusformi()) PalkkiTila().Redraw(ikkuna);
      if (tyhjennä) Apusivun_tiedot = {};
      mYleisetTolp::Apuikkuna_auki = false;
      mYleinen::Aseta_osoitin(0);
    }
  } palautus{tyhjennä_tiedot};
  frmApu& ikkuna = platform::forms::Load<frmApu>();
  Ohjain& o = ikkuna.TXapunäyttö;
  o.document().clear();
  // The picture square shows only with an item's picture in it, not as an
  // empty grey frame.
  ikkuna.PicKuva.setVisible(false);
  rakenna(ikkuna);
  // Puts the selection at the start with no length, so the page does not open with a filled field
  // selected.
  o.document().setSelStart(0);
  o.document().setSelLength(0);
  // The gap-fill page is the one that keeps the help record.
  Aseta_sivun_ikkuna(ikkuna, !tyhjennä_tiedot);
  mYleisetTolp::Lukitse_harjoitusformi();
  palautus.lukittu = true;
  mYleinen::Aseta_osoitin(0);
  ikkuna.Show(1);
}

}  // namespace

// Fills the gap page from the loaded record's gap. An unknown gap number returns at once, with the
// template's tags still in place. The texts ennen and jälkeen are not written to the page; only
// whether either has content matters, for the choice of sounds.
void Täytä_aukon_apusivu(Ohjain& o, std::int16_t aukko, const QString& ennen, const QString& jälkeen) {
  const auto& kohdat = mHarjoitukset::Aukkotehtävä.Kohdat;
  if (!kohdat.Onko(aukko)) return;
  const AukkokohtaTietue& kohta = kohdat[aukko];
  const auto& vastaukset = kohta.Vastaukset;
  // Counts from the array's own lower bound, so 0 is the first answer, taken as the right one; an
  // index outside the array gives an empty text.
  auto vaihtoehto = [&vastaukset](int i) {
    return vastaukset.Onko(vastaukset.Alaraja + i) ? vastaukset[vastaukset.Alaraja + i].Teksti : QString();
  };
  const QString oikea = vaihtoehto(0);
  // Number of lines needed for alternatives: the answers "on", "oli" and "ollut" give 2, since the
  // right one and empty texts are left out.
  std::int16_t määrä = 0;
  for (const VaihtoehtoTietue& v : vastaukset.Alkiot)
    if (!v.Teksti.isEmpty() && v.Teksti != oikea) ++määrä;
  const QString rivi = QStringLiteral("<BGALKU><VRATKAISU><BGLOPPU>");
  if (määrä <= 0) {
    Poista_rivi(o, QStringLiteral("Vaihtoehtoiset ratkaisut"));
    Poista_rivi(o, QStringLiteral("<VAIHTOEHTOISET RATKAISUT>"));
  } else {
    mYleisetTolp::Monista_tagirivi(o, rivi, määrä);
  }
  const QString suomennos = kohta.Suomennokset.Alkiot.empty() ? QString() : kohta.Suomennokset.Alkiot.front();
  Teksti(o, QStringLiteral("<SUOMENNOS>"), suomennos);
  if (suomennos.isEmpty()) Teksti(o, QStringLiteral("\nSuomennos\n"), QString());
  QString vihje;
  // Only type 6 and subtypes 1 to 3 of type 7 have a hint. The subtype's range is tested before it
  // is used as an index.
  if (mHarjoitukset::Nykyinen_tyyppi == 6) vihje = kohta.Vihje;
  else if (mHarjoitukset::Nykyinen_tyyppi == 7 && mHarjoitukset::Nykyinen_alityyppi >= 1 && mHarjoitukset::Nykyinen_alityyppi <= 3)
    vihje = kohta.Cloze_vihjeet[static_cast<std::size_t>(mHarjoitukset::Nykyinen_alityyppi)];
  if (!vihje.isEmpty()) {
    Teksti(o, QStringLiteral("<VIHJE>"), vihje);
  } else {
    Poista_rivi(o, QStringLiteral("Vihje"));
    Poista_rivi(o, QStringLiteral("<VIHJE>"));
  }
  if (!kohta.Aukon_infoteksti.isEmpty()) {
    Teksti(o, QStringLiteral("<LISÄVIHJE>"), kohta.Aukon_infoteksti);
  } else {
    Poista_rivi(o, QStringLiteral("<LISÄVIHJE>"));
    Poista_rivi(o, QStringLiteral("Lisävihje"));
  }
  const bool yhteys = !ennen.isEmpty() || !jälkeen.isEmpty();
  using namespace Äänitunnus;
  QString leike = basAukko::Muodosta_äänitunnus(aukko, Vastaus, 1);
  const auto kenttä = [&o](const QString& tagi, const QString& teksti, const QString& tunnus, std::int16_t kaikki) {
    mYleisetTolp::Korvaa_tagi(o, tagi, teksti, -1, kaikki, -1, 0, 0, tunnus, 0, 0);
  };
  // With surrounding text, one solution tag gets the sound of the answer alone, and the remaining
  // ones get the context sound with "BG" added. Without it, the answer's sound serves them all.
  if (yhteys) {
    kenttä(Oikea, oikea, leike, 0);
    leike = basAukko::Muodosta_äänitunnus(aukko, Konteksti, 1) + QStringLiteral("BG");
  }
  kenttä(Oikea, oikea, leike, -1);
  for (int i = 0; i <= määrä; ++i) {
    const QString teksti = vaihtoehto(i);
    if (teksti == oikea) continue;
    // Sound numbers start at 1 while i starts at 0, so the second answer asks for number 2.
    const auto numero = static_cast<std::int16_t>(i + 1);
    const QString tunnus = yhteys ? basAukko::Muodosta_äänitunnus(aukko, Konteksti, numero) + QStringLiteral("BG")
                                  : basAukko::Muodosta_äänitunnus(aukko, Vastaus, numero);
    kenttä(QStringLiteral("<VRATKAISU>"), teksti, tunnus, 0);
  }
  // Must follow the loop, which still looks for <VRATKAISU>. The -1 clears each remaining
  // occurrence, so no helper tag is left on the page.
  for (const char* tagi : {"<BGALKU>", "<BGLOPPU>", "<VRATKAISU>"})
    mYleisetTolp::Korvaa_tagi(o, QString::fromLatin1(tagi), QString(), 0, -1, 0, 0, 0, QString(), 0, 0);
}

// The false keeps Apusivun_tiedot and also selects the gap page's scroll bar rules. Capturing by
// reference is fine because Avaa_sivu runs the function before it returns.
void Näytä_aukon_apusivu(std::int16_t aukko, const QString& ennen, const QString& jälkeen) {
  Avaa_sivu(
      [&](frmApu& ikkuna) {
        Ohjain& o = ikkuna.TXapunäyttö;
        Lataa_ohjepohja(o, QStringLiteral("TXpohjaAUKKO.TX"));
        Täytä_aukon_apusivu(o, aukko, ennen, jälkeen);
      },
      false);
}

// The record is emptied when the page closes, but not when Avaa_sivu refuses because another
// auxiliary window is open.
void Näytä_apusivu() {
  Avaa_sivu(
      [](frmApu& ikkuna) {
        Ohjain& o = ikkuna.TXapunäyttö;
        const std::int16_t tyyppi = mHarjoitukset::Nykyinen_tyyppi;
        const QString pohja = Ohjepohjan_nimi(tyyppi);
        if (!pohja.isEmpty()) {
          Lataa_ohjepohja(o, pohja);
          Täytä_apusivu(o, tyyppi, Apusivun_tiedot);
        }
        // Independent of the template: a type without one can still show its picture. Number 0
        // means no picture, and the square then stays hidden.
        if (Apusivun_tiedot.Kuvanumero != 0) {
          ikkuna.PicKuva.setAutoRedraw(true);
          mKuvaPaketti::Lataa_kuva_paketista(ikkuna.PicKuva, mMain::Paketit.PW, Apusivun_tiedot.Kuvanumero, QString(), 2);
          ikkuna.PicKuva.setVisible(true);
        }
      },
      true);
}

}  // namespace Lindro::mApu
