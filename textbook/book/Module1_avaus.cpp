/*
 * Turns one stored section into the finished page of a text control. Avaa_pykälä hides the
 * control, loads the section's RTF, places the pictures named in the raw source, finishes and lays
 * out the text, and shows the result unless asked to keep it hidden. Many of the steps run through
 * Askel, so one failing service does not stop the opening. A tab's first opening, like the first
 * print opening of the run, calls itself, steered by Välilehti_avattu and Tuloste_avattu. Ordinary
 * openings write to the record of Nykyinen_välilehti, so that has to be set before the call.
 */
#include "textbook/book/Module1_avaus.h"

#include "platform/richtext/richtextcontrol.h"
#include "platform/richtext/rtfreader.h"
#include "platform/runtime/mousepointer.h"
#include "platform/text/vbnumbers.h"
#include "textbook/book/Kuva.h"
#include "textbook/book/Kuva_Tagit.h"
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/book/Module1_historia.h"
#include "textbook/book/Module1_sisällys.h"
#include "textbook/book/TX_IC.h"
#include "textbook/book/basTiedot_loppumerkki.h"
#include "textbook/book/basTiedot_tekstikenttä.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basRES.h"
#include "textbook/services/basTiedot_äänilinkit.h"

#include <exception>
#include <limits>

namespace Module1 {

namespace {

constexpr double Alin_alamarginaali = 567;  // 1 cm
constexpr double Marginaalin_askel = 56.7;  // 0.1 cm

// One step of an opening: a failure clears Pykälää_avataan and the next
// step follows.
template <class F>
void Askel(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
    Pykälää_avataan = false;
  }
}

void Ilmoita_kuvasta(const QString& kuva) {
  basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(502),
                             basRES::Hae_teksti(504) + QStringLiteral("\r\n\r\n") + basRES::Hae_teksti(505, kuva), 1,
                             4);
}

// A KUVAT picture; a failed try takes away what it left in the text.
void Sijoita_sivukuva(platform::RichDocument& teksti, int i) {
  const QString numero = Kuva_Tagit::Kuvanumerot.value(i);
  TX_IC::Kuvatila = 1;
  // Val reads the leading number, so "corel 1234" gives 0 and goes in by reference. The single
  // empty entry of a section without pictures also gives 0 and takes this way with an empty text.
  if (platform::vb::Val(numero) <= 0) {
    TX_IC::Lisää_viitekuva(teksti, static_cast<std::int16_t>(i), numero);
    return;
  }
  const auto n = platform::vb::CLng(platform::vb::Val(numero.trimmed()));
  for (int yritys = 1; yritys <= Kuvan_yrityksiä; ++yritys) {
    // Picture ids tell a leftover from an older picture: with 4 as the last id before the try, a
    // leftover 5 is deleted, while an unchanged 4 is kept. The nextPicture test keeps back() from
    // being called on an empty list.
    const int ennen = teksti.nextPicture(0) == 0 ? 0 : teksti.pictures().back().id;
    if (Kuva::Lisää_kuva(Kuva_Tagit::Kuvaformaatit.value(i), Kuva_Tagit::Kuvatyypit.value(i), n,
                         static_cast<std::int16_t>(i), teksti, QString()))
      return;
    const auto kuvat = teksti.pictures();
    if (!kuvat.empty() && kuvat.back().id > ennen) teksti.deletePicture(kuvat.back().id);
  }
  Ilmoita_kuvasta(numero);
}

void Sijoita_merkkikuva(platform::RichDocument& teksti, int i) {
  const QString numero = Kuva_Tagit::Merkkikuvanumerot.value(i);
  TX_IC::Kuvatila = 2;
  if (platform::vb::Val(numero) <= 0) {
    TX_IC::Lisää_viitekuva(teksti, static_cast<std::int16_t>(i), numero);
    return;
  }
  // The character tables hold no format or type letters, so W and P are passed for each picture.
  // There is a single try.
  if (!Kuva::Lisää_kuva(QStringLiteral("W"), QStringLiteral("P"), platform::vb::CLng(platform::vb::Val(numero.trimmed())),
                        static_cast<std::int16_t>(i), teksti, QString()))
    Ilmoita_kuvasta(numero);
}

void Sijoita_kuvat(platform::RichDocument& teksti, const QString& lähde) {
  // Lue_kuvat leaves the tables alone when the section has no KUVAT, so numbers left from before
  // would be placed again without this reset.
  Kuva_Tagit::Kuvanumerot = QStringList{QString()};
  Askel([&] {
    Kuva_Tagit::Poimi_tagi(Kuva_Tagit::TXTagi, lähde, QStringLiteral("KUVAT"));
    Kuva_Tagit::Lue_kuvat(Kuva_Tagit::TXTagi);
  });
  // A step of its own, so that a KUVAT element that throws does not keep the character pictures
  // from being read.
  Askel([&] {
    Kuva_Tagit::Poimi_tagi(Kuva_Tagit::TXTagi, lähde, QStringLiteral("CHAR_KUVAT"));
    Kuva_Tagit::Lue_merkkikuvat(Kuva_Tagit::TXTagi);
  });
  for (int i = 0; i < Kuva_Tagit::Kuvanumerot.size(); ++i) Askel([&] { Sijoita_sivukuva(teksti, i); });
  for (int i = 0; i < Kuva_Tagit::Merkkikuvanumerot.size(); ++i) Askel([&] { Sijoita_merkkikuva(teksti, i); });
  // The next section may lack either element, and the readers would then leave this section's
  // entries in the tables.
  Kuva_Tagit::Tyhjennä_taulut();
}

void Salli_kaikki(bool sallittu) {
  Lukijaikkuna::Palvelut.Salli_ikkunat(sallittu);
  Lukijaikkuna::Palvelut.Salli_välilehdet(sallittu);
}

}  // namespace

void Aseta_sivumitat(platform::RichDocument& teksti) {
  // Lengths count 567 to the centimetre: 20.9 x 567 = 11850.3 for the width and 2.5 x 567 = 1417.5
  // for the bottom margin.
  teksti.setPageLayout({.width = 11850.3, .height = 16839.9, .left = 1134, .top = 567, .right = 567, .bottom = 1417.5});
}

void Aseta_sivumitat() {
  for (int i = 0; i < 3; ++i)
    if (auto* tx = Lukijaikkuna::Palvelut.Teksti(i)) Aseta_sivumitat(tx->document());
}

void Sovita_sivunvaihdot(platform::RichDocument& teksti) {
  const QString sisältö = teksti.Text();
  int k = 0;
  for (qsizetype kohta = sisältö.indexOf(u'\f', 1); kohta >= 0; kohta = sisältö.indexOf(u'\f', kohta + 1)) {
    ++k;
    // Mark k belongs on page k, and only a mark found on page k + 1 is worked on. The layout
    // applies to the whole document, so a margin lowered for one mark is what the next mark starts
    // from.
    if (teksti.pageOf(static_cast<int>(kohta)) != k + 1) continue;
    platform::PageLayout sivu = teksti.pageLayout();
    const double muistettu = sivu.bottom;
    bool sovitettu = false;
    // From 1417.5 down to 567 takes 15 steps of 56.7. Rounding in the subtractions may leave a
    // value just above 567 and let one more step through.
    while (sivu.bottom > Alin_alamarginaali) {
      sivu.bottom -= Marginaalin_askel;
      teksti.setPageLayout(sivu);
      if (teksti.pageOf(static_cast<int>(kohta)) == k) {
        sovitettu = true;
        break;
      }
    }
    if (!sovitettu) {
      sivu.bottom = muistettu;
      teksti.setPageLayout(sivu);
    }
  }
}

void Avaa_pykälä(const QString& nimi, platform::RichTextControl& tx, bool ei_historiaa, bool tulostus,
                 bool pidä_piilossa, bool sisäkkäinen) {
  Lukijan_palvelut& L = Lukijaikkuna::Palvelut;
  platform::RichDocument& teksti = tx.document();
  const auto tiimalasi = [](bool päällä) { platform::setMousePointer(päällä ? 11 : 0); };

  // Start.
  Askel([&] {
    // Changed notes belong to the section still shown, so they are recorded before the text is
    // cleared and the tab gets its new key.
    if (!tulostus && L.Muistilappuja_muutettu()) L.Vaihda_sivu(false, false);
  });
  tiimalasi(true);
  Pykälää_avataan = true;
  Salli_kaikki(false);
  tx.setHold(true);
  tx.setVisible(false);
  Askel([&] { L.Näytä_odotus(true); });
  teksti.clear();
  Askel([&] { L.Salli_napit(); });
  if (auto* tuloste = L.Tulosteteksti(); tuloste && tuloste != &tx) tuloste->setVisible(false);

  if (!tulostus) {
    Askel([&] { Aseta_sivumitat(); });
    Askel([&] { L.Tallenna_vieritys(); });
    Askel([&] { L.Poista_muistilappukontrollit(); });
    // The user's record is saved with every opening once its folder passed
    // the write test.
    Askel([&] {
      if (TallennusSallittu) Module2::Tallenna_käyttäjätiedot();
    });
    VälilehtiTietue& välilehti = Välilehdet[static_cast<std::size_t>(Nykyinen_välilehti)];
    välilehti.Sisällys = 0;
    välilehti.Tyhjä = 0;
    välilehti.Avain = Anna_avain_tiedostonimestä(nimi);
    if (!ei_historiaa) Askel([&] { Lisää_sivuhistoriaan(nimi, QString()); });
    tx.setToolTipText(QString());
    basTiedot::Alusta_tekstikenttä(tx);
  }

  // Loading.
  tx.setEditMode(2);
  tx.setHold(true);
  const QString lähde = Lue_pykälän_teksti(nimi);
  // An empty text is refused before the loader sees it. In an ordinary opening the tab's key is
  // already written by now, so it names the section even when the loading fails.
  if (lähde.isEmpty() || !platform::loadRtf(teksti, lähde)) {
    basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(502), basRES::Hae_teksti(503), 1, 4);
    Askel([&] { L.Näytä_sisällysluettelo(static_cast<int>(Nykyinen_välilehti)); });
    L.Salli_ikkunat(true);
    Pykälää_avataan = false;
    tx.setHold(false);
    tiimalasi(false);
    return;
  }
  Sijoita_kuvat(teksti, lähde);

  // Finishing the text.
  tx.setHold(true);
  tx.setScrollPosition(0);
  teksti.setSelStart(0);
  Askel([&] { basTiedot::Poista_kentät(teksti); });
  Askel([&] { basTiedot::Lisää_loppumerkki(teksti); });
  Askel([&] { basTiedot::Lisää_otsikkokuva(teksti); });
  tx.setScrollPosition(std::numeric_limits<std::int32_t>::max());
  Askel([&] { basTiedot::Poista_loppumerkki(teksti, false); });

  if (!tulostus) {
    Askel([&] { basTiedot::Lue_äänilinkit(lähde); });
    std::int16_t& avattu = Välilehti_avattu[static_cast<std::size_t>(Nykyinen_välilehti)];
    if (avattu == 0) {
      // A tab's first section is laid out once more from the start.
      avattu = 1;
      Aseta_sivumitat();
      // avattu is already 1, so the nested pass runs on to its end without nesting again. It is
      // told to skip the history, which this pass has handled, and it leaves the windows disabled
      // for the next line to enable.
      Avaa_pykälä(nimi, tx, true, false, false, true);
      Salli_kaikki(true);
      tiimalasi(false);
      return;
    }
    Askel([&] {
      L.Aseta_palkin_ylä(0);
      L.Siirrä_TX(0.0);
    });
    // Fitting the margin can change how many pages the text takes, so it comes before the pane is
    // sized to its pages.
    Askel([&] { Sovita_sivunvaihdot(teksti); });
    Askel([&] { L.Sovita_tekstikentän_korkeus(static_cast<int>(Nykyinen_välilehti)); });
    Askel([&] { L.Väritä_teksti(!Lukijaikkuna::Navigointi.Muistilappupuu_näkyvissä()); });
  } else if (Tuloste_avattu) {
    Askel([&] { Sovita_sivunvaihdot(teksti); });
  } else {
    Avaa_pykälä(nimi, tx, true, false, false, true);
    Tuloste_avattu = true;
    Salli_kaikki(false);
    tiimalasi(false);
    return;
  }

  // Ending.
  Askel([&] { Lukijaikkuna::Navigointi.Avaa_navigointisivu(); });
  teksti.setSelLength(0);
  tx.setVisible(false);
  if (auto* tuloste = L.Tulosteteksti()) tuloste->setTag(QStringLiteral("<print>"));
  Askel([&] { L.Asettele_vierityspalkki(0); });
  if (!tulostus) Askel([&] { Valitse_sisällyksestä(Välilehdet[static_cast<std::size_t>(Nykyinen_välilehti)].Avain); });
  Askel([&] {
    L.Aseta_palkin_ylä(0);
    L.Siirrä_TX(0.0);
  });
  Askel([&] { L.Näytä_odotus(false); });
  if (!pidä_piilossa) {
    Askel([&] { L.Näytä_sivu(); });
    Askel([&] { L.Palauta_vieritys(); });
  }
  // Palauta_vieritys may just have put back the tab's stored scroll state; a newly opened section
  // starts with the thumb at the top.
  Askel([&] { L.Aseta_palkin_ylä(0); });
  tx.setScrollPosition(0);
  tx.ZOrder();
  teksti.setSelStart(0);
  teksti.setCurrentPicture(0);
  Pykälää_avataan = false;
  // Only the windows are enabled here; the tab labels wait for the timer started below. After a
  // nested pass the outer call decides about both.
  if (!sisäkkäinen && !tulostus) L.Salli_ikkunat(true);
  tx.setHold(false);
  if (!pidä_piilossa) tx.setVisible(true);
  if (!tulostus) Askel([&] { L.Sovita_tekstikentän_korkeus(static_cast<int>(Nykyinen_välilehti)); });
  tiimalasi(false);
  if (!sisäkkäinen && !tulostus) Askel([&] { L.Käynnistä_salliva_ajastin(); });
  Askel([&] { L.Näytä_paneelit(); });
}

void Avaa_välilehdellä(const QString& nimi, std::int16_t välilehti) {
  // välilehti picks only the pane, while the tab record goes by Nykyinen_välilehti, so the caller
  // has to make that tab current first. A tab without a pane is passed over silently.
  if (auto* tx = Lukijaikkuna::Palvelut.Teksti(static_cast<int>(välilehti)))
    Avaa_pykälä(nimi, *tx, false, false, false, false);
}

}  // namespace Module1
