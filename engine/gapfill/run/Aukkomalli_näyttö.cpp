// The mode's set-up at load, the choice groups of Valinta1, the mode
// instructions and the start of the shown exercise.
#include "engine/gapfill/run/Aukkomalli.h"

#include "engine/gapfill/run/basAukko_tunnukset.h"
#include "engine/shell/mViestit.h"
#include "platform/richtext/richdocument.h"
#include "platform/richtext/storedtext.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

namespace vb = platform::vb;

// Runs the set-up that the current mode needs before the exercise is shown; Aloita_näyttö then
// places hints or options and picks the first gap. A mode without a case here gets its numbering
// and nothing else.
void Aukkomalli::Valmistele_tila() {
  switch (Tila) {
    case Aukkotila::Aukko2: Luo_vihjesanat_tilaan(); break;
    case Aukkotila::Cloze2:
      Luo_sanapankki_tilaan();
      ikkuna_.Aseta_muokkaustila(2);
      break;
    case Aukkotila::Valinta1:
      Luo_valintaryhmät();
      ikkuna_.Aseta_muokkaustila(2);
      break;
    case Aukkotila::Valinta2:
      Luo_vaihtoehdot_tilaan();
      ikkuna_.Aseta_muokkaustila(2);
      break;
    default: break;
  }
  // Valinta1 is left out because Luo_valintaryhmät writes its own labels, counting the groups it
  // really builds.
  if (Tila != Aukkotila::Valinta1) Numeroi_pistekohdat();
}

// Turns each eligible gap into a bracketed group such as "( cat / dog / cow )". The gap field
// stays where it is, and its other options are inserted at random on either side as fields of
// their own. Ryhmä_ennen and Ryhmä_jälkeen keep count of how far the group reaches from the gap,
// so every insertion has to be added to one of them.
void Aukkomalli::Luo_valintaryhmät() {
  platform::RichDocument& doc = Doc();
  Piilota_kansikuva();
  const bool numeroidaan = basAukko::Numeroidaanko_aukot(Tila, Numerointi_Oletus);
  int ryhmä = 0;
  Koodimuutos_käynnissä = true;
  const auto lisää = [&](std::int32_t kohta, const QString& teksti) {
    doc.setSelStart(kohta);
    // The flag must be up during the insertion. The sums below count on text inserted at Alku
    // pushing the field to the right instead of becoming part of it.
    Lisäys_ennen_aukkoa = true;
    doc.setSelText(teksti);
    Lisäys_ennen_aukkoa = false;
  };
  // The walk uses a copy, so its places hold even if the insertions change the member. Place 0 is
  // unused.
  const std::vector<std::int16_t> järjestys = Järjestys;
  for (std::size_t p = 1; p < järjestys.size(); ++p) {
    const std::int16_t b = järjestys[p];
    if (!Tehtävä.Kohdat.Onko(b) || std::size_t(b) >= Kentät.size()) continue;
    const AukkokohtaTietue& kohta = Tehtävä.Kohdat[b];
    if ((kohta.Pois_1 == 1 && !Pois_1_mukaan) || (kohta.Pois_2 == 1 && !Pois_2_mukaan)) continue;
    if (Kentät[std::size_t(b)].Ei_aukko == -1 || !kohta.Vaihtoehdot.Onko(1) || kohta.Tilat[5] != 1) continue;
    // Counted after the skips above, so gaps left out make no hole in the numbering.
    ++ryhmä;
    if (numeroidaan) {
      // For group 3 this is " (3)" and two one-character fillers, six characters in all, which
      // gives an offset of -6 and a length of 6. Tarkista_vastaus finds the label again by these
      // two values.
      const QString nimi = QStringLiteral(" (") + QString::number(ryhmä) + QStringLiteral(")") + Täyte + Täyte;
      Kentät[std::size_t(b)].Numeroitu = -1;
      lisää(Kentät[std::size_t(b)].Alku, nimi);
      // The label ends right in front of the group, as in the other modes.
      Kentät[std::size_t(b)].Numeron_siirtymä = -static_cast<std::int32_t>(nimi.size());
      Kentät[std::size_t(b)].Numeron_pituus = static_cast<std::int32_t>(nimi.size());
    } else {
      Kentät[std::size_t(b)].Numeroitu = 0;
    }
    // The starting 2 stands for two characters ahead of the bracket, which are the label's fillers
    // when groups are numbered. That is why the sums below add 2 back.
    Kentät[std::size_t(b)].Ryhmä_ennen = 2;
    Kentät[std::size_t(b)].Ryhmä_jälkeen = 0;
    Kentät[std::size_t(b)].Koodi = QStringLiteral("O#") + QString::number(b);
    for (int i = 1; i <= kohta.Vaihtoehdot.Yläraja(); ++i) {
      const QString w = kohta.Vaihtoehdot[i].Teksti.trimmed();
      if (w.isEmpty()) continue;
      // Rnd stays below 1, so this gives 1 (before the gap) or 2 (after it).
      const int puoli = 1 + int(2 * vb::Rnd());
      std::int32_t kohta_tekstissä = 0;
      if (puoli == 1) {
        kohta_tekstissä = Kentät[std::size_t(b)].Alku;
        // The extra 3 is the " / " that is inserted further down.
        Kentät[std::size_t(b)].Ryhmä_ennen += static_cast<std::int32_t>(w.size()) + 3;
      } else {
        kohta_tekstissä = Kentät[std::size_t(b)].Loppu;
        Kentät[std::size_t(b)].Ryhmä_jälkeen += static_cast<std::int32_t>(w.size()) + 3;
      }
      lisää(kohta_tekstissä, w);
      // The insertion leaves the caret behind the word, so the word's start is the caret less its
      // length. Adding a field can move the contents of Kentät, hence the fresh indexing instead
      // of a kept reference.
      const std::int16_t u =
          basAukkoField::Lisää_aukkokenttä(Kentät, w, doc.selStart() - static_cast<std::int32_t>(w.size()));
      Kentät[std::size_t(u)].Koodi = QStringLiteral("V#") + QString::number(b) + u'#' + QString::number(i);
      // The separator goes between the option and the gap: at the gap's end for an option after
      // it, at the option's own end for one before it.
      lisää(puoli == 2 ? Kentät[std::size_t(b)].Loppu : Kentät[std::size_t(u)].Loppu, QStringLiteral(" / "));
    }
    AukkokenttäTietue& k = Kentät[std::size_t(b)];
    // With "cat" in front, Ryhmä_ennen is 2 + 3 + 3 = 8 and the bracket goes to Alku - 6, right
    // before "cat".
    lisää(k.Alku - k.Ryhmä_ennen + 2, QStringLiteral("(") + Täyte);
    Kentät[std::size_t(b)].Ryhmä_ennen += 2;
    lisää(Kentät[std::size_t(b)].Loppu + Kentät[std::size_t(b)].Ryhmä_jälkeen, Täyte + QStringLiteral(") "));
    // Three characters were inserted but 2 are counted, so the closing blank stays outside the
    // coloured group.
    Kentät[std::size_t(b)].Ryhmä_jälkeen += 2;
    const AukkokenttäTietue& r = Kentät[std::size_t(b)];
    platform::CharFormat valkoinen;
    valkoinen.color = 0xFFFFFF;
    valkoinen.backColor = Värit.Valintaryhmä;
    const std::int32_t alku = r.Alku - r.Ryhmä_ennen + 2;
    doc.formatText(alku, r.Loppu + r.Ryhmä_jälkeen - alku, valkoinen);
    Valinnan_alku = r.Alku;
  }
  doc.setSelLength(0);
  Koodimuutos_käynnissä = false;
}

// Expects Valmistele_tila to have run, since it places the hints, words or options made there. It
// ends with the caret at the text's start, the scroll range fitted to the final text height and a
// refresh under way.
void Aukkomalli::Aloita_näyttö() {
  platform::RichDocument& doc = Doc();
  if (Tila != Aukkotila::Ei_aukkoja && Järjestys.size() > 1) Vaihda_aktiivinen_aukkokohta(Järjestys[1]);
  Koodimuutos_käynnissä = true;
  doc.setSelStart(0);
  Koodimuutos_käynnissä = false;
  switch (Tila) {
    case Aukkotila::Aukko1:
    case Aukkotila::Cloze1:
    case Aukkotila::Cloze3: Asettele_vihjeet(false); break;
    case Aukkotila::Cloze2:
      Asettele_vihjeet(false);
      // Cleared first so that label 1 counts as a change; Sana_raahattu_ylle does nothing to a
      // label that is already chosen.
      Valittu_kohta = 0;
      Sana_raahattu_ylle(1, 1);
      break;
    case Aukkotila::Aukko2: Sijoita_vihjesanat(); break;
    case Aukkotila::Valinta2:
      Piilota_kansikuva();
      Asettele_vaihtoehdot();
      Vaihtoehto_napsautettu(0);
      break;
    case Aukkotila::Valinta1: {
      Valittu_kohta = 0;
      Aktiivinen_aukko = 0;
      std::int16_t paras = 0;
      // Finds the gap that stands first in the text, which need not be the first in Järjestys. If
      // none is found, paras stays 0.
      std::int32_t raja = doc.length();
      for (std::size_t g = 1; g < Kentät.size(); ++g) {
        if (!basAukko::Onko_aukkokenttä(Kentät, int(g))) continue;
        if (Kentät[g].Alku < raja) {
          raja = Kentät[g].Alku;
          paras = static_cast<std::int16_t>(g);
        }
      }
      Valittu_kohta = paras;
      Vaihda_aktiivinen_aukkokohta(paras);
      break;
    }
    default: break;
  }
  Koodimuutos_käynnissä = true;
  doc.setSelStart(0);
  Koodimuutos_käynnissä = false;
  Aseta_vierityspalkin_alue(doc.textHeight());
  ikkuna_.Käynnistä_päivitys(0);
}

// ---- mode instructions

namespace {

// An empty tag together with message 0 means that the mode has no instruction.
struct Tilaohje {
  QString Tunniste;
  int Viesti = 0;
};

Tilaohje Ohje_tilalle(std::int16_t tila) {
  switch (tila) {
    case Aukkotila::Aukko1:
    case Aukkotila::Aukko2: return {QStringLiteral("aukko"), 208};
    case Aukkotila::Cloze1: return {QStringLiteral("cloze1"), 209};
    case Aukkotila::Cloze2: return {QStringLiteral("cloze2"), 210};
    case Aukkotila::Cloze3: return {QStringLiteral("cloze3"), 211};
    case Aukkotila::Valinta1: return {QStringLiteral("monivalinta1"), 213};
    case Aukkotila::Valinta2: return {QStringLiteral("monivalinta2"), 214};
    case Aukkotila::Muunnos: return {QStringLiteral("muunnos"), 215};
    default: return {};
  }
}

// A section begins with a paragraph that holds only its tag; it ends where
// the next such paragraph begins.
bool On_tunnisterivi(const QString& rivi) {
  // Has to hold every tag that Ohje_tilalle can return, in lower case. A tag missing here would
  // not end the section before it.
  static const QStringList tunnisteet = {QStringLiteral("aukko"),        QStringLiteral("cloze1"),
                                         QStringLiteral("cloze2"),       QStringLiteral("cloze3"),
                                         QStringLiteral("monivalinta1"), QStringLiteral("monivalinta2"),
                                         QStringLiteral("muunnos")};
  return tunnisteet.contains(rivi.trimmed().toLower());
}

}  // namespace

// Returns the mode's instruction as rich text: its own section of the exercise's instruction text,
// or else a stock message. The window's work text serves as scratch space and loses its former
// content.
QString Aukkomalli::Hae_tilaohje() {
  platform::RichDocument& työ = ikkuna_.Työteksti();
  const Tilaohje ohje = Ohje_tilalle(Tila);
  // The old value is restored at the end, so a caller that has already set the flag keeps it set.
  const bool oli = Koodimuutos_käynnissä;
  Koodimuutos_käynnissä = true;
  työ.clear();
  const QString lähde = Tehtävä.Tiedot.Ohjeteksti.trimmed();
  QString tulos;
  if (!lähde.isEmpty() && !ohje.Tunniste.isEmpty()) {
    if (platform::storedtext::isStoredText(lähde)) työ.load(lähde, platform::TextFormat::Rich);
    else työ.setText(lähde);
    const QString teksti = työ.Text();
    const QStringList rivit = teksti.split(QChar(10));
    int kohta = 0, alku = -1, loppu = static_cast<int>(teksti.size());
    for (const QString& rivi : rivit) {
      // The added 1 is the line break. In "cloze1", "Fill", "cloze2" the section starts at 7 and
      // the next tag at 12, so loppu becomes 11 and "Fill" is selected.
      const int seuraava = kohta + static_cast<int>(rivi.size()) + 1;
      if (alku < 0 && rivi.trimmed().toLower() == ohje.Tunniste) {
        alku = seuraava;
      } else if (alku >= 0 && On_tunnisterivi(rivi)) {
        loppu = kohta - 1;
        break;
      }
      kohta = seuraava;
    }
    // A tag with nothing under it fails this test and the stock message is used.
    if (alku >= 0 && alku < loppu) {
      // The sound links get their codes before the selection is read, so that the returned rich
      // text carries them.
      for (const platform::FieldInfo& f : työ.fields()) {
        if (!f.data.toLower().contains(QStringLiteral("ääninumero"))) continue;
        työ.setFieldData(f.id, QStringLiteral("Ääninumero:") +
                                   basAukko::Muodosta_äänitunnus(static_cast<std::int16_t>(f.id), Äänitunnus::Ohjelinkki));
      }
      työ.select(alku, loppu - alku);
      tulos = työ.selRichText();
    }
  }
  if (tulos.isEmpty() && ohje.Viesti != 0) {
    työ.clear();
    työ.setText(mViestit::Hae_viesti(ohje.Viesti));
    platform::CharFormat muoto;
    muoto.fontName = QStringLiteral("Times New Roman");
    muoto.fontSize = 14;
    työ.formatText(0, työ.length(), muoto);
    työ.select(0, työ.length());
    tulos = työ.selRichText();
  }
  Koodimuutos_käynnissä = oli;
  return tulos;
}
