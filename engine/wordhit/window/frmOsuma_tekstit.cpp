// The word-hit window's text labels (press, drag, double click, popup)
// and the listening mode's headphone button and speaking pause.
#include "engine/wordhit/window/frmOsuma.h"

#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/compare/matching/window/Ikkunan_äänet.h"
#include "engine/menu/mOsuma_apu.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mSendMessage.h"
#include "engine/shell/mYleinen.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "engine/wordhit/mOsuma.h"
#include "platform/text/random.h"

#include <cmath>

namespace palvelut = Harjoitusikkunan_palvelut;

// A press makes the label the current text and prepares what the dictionary, meter and popup need.
// It is ignored while P2_Click is handling an answer, since that code relies on Nykyinen staying
// put.
void frmOsuma::L1_MouseDown(int Index, int Button, int, float X, float Y) {
  if (Peli.Käsittelyssä) return;
  Painallus_X = static_cast<std::int32_t>(std::nearbyint(X));
  Painallus_Y = static_cast<std::int32_t>(std::nearbyint(Y));
  // The old label loses its colour before Valitse, while Nykyinen still points to it.
  L1(Peli.Nykyinen).setForeColor(Osumapeli::Muiden_väri);
  Peli.Valitse(Index);
  L1(Index).setForeColor(Osumapeli::Nykyisen_väri);
  const int s = Peli.Tekstit[std::size_t(Index)].Kohde;
  // Cleared first, so a label without a target does not pass the previous label's translation on
  // to ppSanakirja.
  Sanakirja_suomennos.clear();
  Sanakirja_lisäteksti.clear();
  if (s >= 0) {
    Sanakirja_suomennos = mOsuma::Osumakohteet[std::size_t(s)].Suomennos;
    Sanakirja_lisäteksti = mOsuma::Osumakohteet[std::size_t(s)].Lisäteksti;
  }
  Päivitä_pistemittari(s);
  // The right button opens the popup and starts no drag; other buttons begin one that can end on a
  // picture.
  if (Button == 2) {
    Näytä_lausevalikko(Index);
    return;
  }
  L1(Index).Drag(1);
}

// Ends the drag begun in L1_MouseDown with a drop, which P2_DragDrop receives if a picture is
// under the pointer.
void frmOsuma::L1_MouseUp(int Index, int, int, float, float) { L1(Index).Drag(2); }

void frmOsuma::L1_DblClick(int Index) {
  if (Testitila()) return;
  Soita_paikka(Peli.Tekstit[std::size_t(Index)].Kohde);
}

// Refills the popup for the pressed label each time, so captions, ticks and handlers match its
// current text.
void frmOsuma::Näytä_lausevalikko(int teksti) {
  platform::Label& l = L1(teksti);
  const int s = Peli.Tekstit[std::size_t(teksti)].Kohde;
  const QString sana = palvelut::Hae_sana_sanakirjasta(Painallus_X, Painallus_Y, l);
  Kielioppiaihevalikko::Tyhjennä(mnuPOPUP_Lause_Sanakirja);
  const QString teksti_ = l.Caption();
  const QStringList sanat = teksti_.split(u' ');
  const bool yksi_sana = sanat.size() <= 1;
  const bool sanakirjasana = mYleinen::Etsi_sanakirjasana(teksti_, static_cast<std::int16_t>(teksti_.size())) == teksti_;
  // A single word, or outside sentence mode a caption that Etsi_sanakirjasana does not return
  // unchanged, gets the plain dictionary command. Otherwise each word has its own entry, so \"the
  // red car\" gives three.
  if ((!mOsuma::Lausetila && !sanakirjasana) || yksi_sana) {
    mnuPOPUP_Lause_Sanakirja.setVisible(false);
    mnuPOPUP_Lause_SK.setVisible(true);
  } else {
    mnuPOPUP_Lause_SK.setVisible(false);
    mnuPOPUP_Lause_Sanakirja.setVisible(true);
    int j = 0;
    for (int i = 0; i < sanat.size(); ++i) {
      QString w = sanat[i];
      // One closing mark is cut, so \"car.\" becomes \"car\"; a lone mark leaves nothing and is
      // skipped. The separate counter j keeps the menu entries consecutive despite such gaps.
      if (!w.isEmpty() && QStringLiteral(".,!?").contains(w.back())) w.chop(1);
      if (w.isEmpty()) continue;
      platform::Menu& kohta = j == 0 ? mnuPOPUP_Lause_Sanakirja.item(0) : mnuPOPUP_Lause_Sanakirja.Load(j);
      kohta.setCaption(w);
      kohta.setVisible(true);
      // Both word and position must match, so a word that occurs twice is not ticked in both
      // places.
      kohta.setChecked(w == sana && i == mOsuma::Valittu_sananumero);
      // The word is captured by value, because the handler runs long after this loop has ended.
      kohta.Click = [this, w] { ppSanakirja(w); };
      ++j;
    }
  }
  // The empty string leaves the choice of word to ppSanakirja.
  mnuPOPUP_Lause_SK.Click = [this] { ppSanakirja(QString()); };
  Kielioppiaihevalikko::Tyhjennä(mnuPOPUP_Lause_Koppiaiheet);
  if (s >= 0) {
    const std::int16_t k = mOsuma::Osumakohteet[std::size_t(s)].Kohta;
    if (k >= 1 && std::size_t(k) < mOsuma::Osumaharjoitus.Kohdat.size()) {
      Tietuetaulukko<TekstipariTietue> aiheet;
      aiheet.Alkiot = mOsuma::Osumaharjoitus.Kohdat[std::size_t(k)].Aiheet;
      Kielioppiaihevalikko::Täytä(mnuPOPUP_Lause_Koppiaiheet, aiheet, static_cast<std::int16_t>(s));
    }
  }
  for (const auto& kohta : mnuPOPUP_Lause_Koppiaiheet.items()) {
    platform::Menu* m = kohta.get();
    m->Click = [m] { mSendMessage::Lähetä_komento(6, QStringLiteral("frmOsuma"), m->Tag); };
  }
  mnuPOPUP_Lause_Kuuntele.Click = [this] {
    if (Testitila()) return;
    Soita_paikka(Peli.Tekstit[std::size_t(Peli.Nykyinen)].Kohde);
  };
  mnuPOPUP_Lause_Apunäyttö.Click = [this] { ppApunäyttö(); };
  using palvelut::Painike_käytössä;
  namespace p = palvelut::Painike;
  mnuPOPUP_Lause_Kuuntele.setVisible(Painike_käytössä(p::Kuuntelu));
  mnuPOPUP_Lause_Koppiaiheet.setVisible(Painike_käytössä(p::Tarmelo));
  // This comes after the choice between the two dictionary entries, as it must override whichever
  // was made visible.
  if (!Painike_käytössä(p::Sanakirja)) {
    mnuPOPUP_Lause_Sanakirja.setVisible(false);
    mnuPOPUP_Lause_SK.setVisible(false);
  }
  mnuPOPUP_Lause_Apunäyttö.setVisible(Painike_käytössä(p::Apunäyttö));
  platform::PopupMenu(mnuPOPUP_Lause);
}

// Only the left button changes the face. State 0 draws the pressed face; any other state is a
// release, which draws the raised face if the pointer is still over the button.
void frmOsuma::Aseta_kuulokekuva(int Button, float X, float Y, int nappitila) {
  if (Button != 1) return;
  platform::PictureBox& nappi = Lausu_ääniosuma;
  const auto kasvo = [&nappi](const QString& nimi) {
    nappi.setPicture(QImage());
    mKuvaPaketti::Lataa_kuva_paketista(nappi, mMain::Paketit.Sovellus, 0, nimi, mKuvaPaketti::tila::Jpeg);
    nappi.setPicture(nappi.Image());
  };
  if (nappitila == 0) {
    kasvo(QStringLiteral("KUULOKKEET2.JPG"));
    nappi.setTag(QStringLiteral("Alhaalla"));
    return;
  }
  if (X >= 0 && X <= nappi.Width() && Y >= 0 && Y <= nappi.Height()) kasvo(QStringLiteral("KUULOKKEET1.JPG"));
  nappi.setTag(QStringLiteral("Ylhäällä"));
}

void frmOsuma::Lausu_ääniosuma_MouseDown(int Button, int, float X, float Y) {
  Ikkunan_äänet::Lopeta();
  Aseta_kuulokekuva(Button, X, Y, 0);
}

void frmOsuma::Lausu_ääniosuma_MouseUp(int Button, int, float X, float Y) { Aseta_kuulokekuva(Button, X, Y, 2); }

// Setting the waiting flag first makes ppKuuntelu start a new round with a newly picked word
// instead of repeating the current one.
void frmOsuma::Lausu_ääniosuma_Click() {
  Peli.Kuuntelu_odottaa = true;
  ppKuuntelu();
}

// One tick speaks one word. The first tick of a round picks the text and sets the interval to
// 3000; the next two start from the current text.
void frmOsuma::Lausunta_tauko_Timer() {
  int q = Peli.Nykyinen;
  if (Lausuttu == 0) {
    // A draw of 0.6 gives text 2. If that text has no target, the search walks on and wraps from 3
    // to 0, trying the four texts at most.
    q = static_cast<int>(platform::vb::Rnd() * 4.0f) % 4;
    for (int kerta = 0; kerta < 4 && Peli.Tekstit[std::size_t(q)].Kohde < 0; ++kerta) q = (q + 1) % 4;
    Lausunta_tauko.setInterval(3000);
  }
  const int lausuttava = Peli.Lausuttava(q);
  // Nothing to say: the pause ends instead of trying for ever.
  if (lausuttava < 0) {
    Lausunta_tauko.setEnabled(false);
    return;
  }
  Peli.Nykyinen = lausuttava;
  const int s = Peli.Tekstit[std::size_t(lausuttava)].Kohde;
  Soita_paikka(s);
  Viimeisin_kohta = static_cast<std::int16_t>(s);
  ++Lausuttu;
  Päivitä_pistemittari(s);
  // A round stops after three speakings; a repeat that ppKuuntelu starts from 2 stops after one.
  if (Lausuttu >= 3) Lausunta_tauko.setEnabled(false);
}
