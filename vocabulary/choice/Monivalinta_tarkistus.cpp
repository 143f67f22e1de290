// The answer check of the choice window: Enter judges the built word (mode
// 1) or the selected option; a right answer scores the item's points and
// moves on, a wrong one costs the penalty and leaves the question open.
#include "vocabulary/choice/Monivalinta.h"

#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"
#include "vocabulary/startup/Vastineet.h"

#include "platform/forms/forms.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <algorithm>

namespace vb = platform::vb;

namespace {

// Form_KeyPress lets an Enter through when no check is running and the question is still open,
// tidies a typed word, and calls Tarkista_vastaus. That method judges by mode, records points
// through Kirjaa_vastaus and returns early on a wrong answer, so the code after the branches
// handles right answers alone: it counts them, then ends the task or shows another question.
// Tarkistus_käynnissä spans the whole check because events are let through inside it, and a second
// Enter would otherwise start a nested one.
std::int16_t Oikean_pisteet() { return vb::CInt(GLOBAL::Harjoitustila.Tehtäväpisteet); }
// The product is rounded after the sign is set: 10 points with a deduction of 0.5 give -5.
std::int16_t Virheen_pisteet() {
  return vb::CInt(-(GLOBAL::Harjoitustila.Tehtäväpisteet * GLOBAL::Perusasetukset.Virhevähennys));
}

}  // namespace

void Monivalinta::Form_KeyPress(int& KeyAscii) {
  if (Tarkistus_käynnissä != 0 || KeyAscii != 13 || !Kysymykset_valmiina) return;
  // In mode 4 questions close one by one, so the current one's colour decides; elsewhere the whole
  // task must be unfinished.
  if (Tila == 4 ? Kysymysvärit.at(std::size_t(Nykyinen_kysymys)) == Oikein_väri : Tehtävä_valmis != 0) return;
  Tarkistus_käynnissä = -1;
  KeyAscii = 0;
  QString teksti = OSana.Caption();
  if (Tila == 1 && !teksti.isEmpty()) {
    if (std::all_of(teksti.begin(), teksti.end(), [](QChar c) { return c == u'_'; })) {
      // A word of nothing but blanks to fill is no answer: the guard is released and no penalty is
      // recorded.
      Tarkistus_käynnissä = 0;
      return;
    }
    bool lukittuja = false;
    for (int k = 0; k < std::min<int>(teksti.size(), 25); ++k)
      lukittuja = lukittuja || OKi(k).ForeColor() == Oikean_kirjaimen_väri;
    // Leading underscores go only while no letter is locked as right, since removing them would
    // shift locked letters from their places. "__talo" then becomes "talo".
    if (!lukittuja) {
      while (teksti.startsWith(u'_')) teksti.remove(0, 1);
      OSana.setCaption(teksti);
    }
    for (int k = 0; k < 25; ++k) {
      if (k < teksti.size()) {
        OKi(k).setCaption(teksti.mid(k, 1));
      } else {
        // Visible letter labels are contiguous from the first, so the first hidden one ends the
        // cleanup.
        if (!OKi(k).Visible()) break;
        OKi(k).setVisible(false);
      }
    }
    // The shortened word may have left the letter cursor beyond its end.
    if (teksti.size() < Kirjainpaikka) Kirjainpaikka = static_cast<int>(teksti.size());
  }
  Tarkista_vastaus();
  OSanan_Tausta.Cls();
  Tarkistus_käynnissä = 0;
}

// The colour is changed in Sanavärit first, so the mark keeps it when scrolling fills a label with
// it later. A label is repainted at once only if the word is on the current page.
void Monivalinta::Merkitse_kysymysmerkki() {
  const QString merkki = u'(' + QString::number(Nykyinen_kysymys + 1) + u')';
  int löytyi = -1;
  for (int i = 0; i < Tekstisanat.size(); ++i)
    if (Sanavärit[std::size_t(i)] == Avoimen_merkin_väri && Tekstisanat[i] == merkki) {
      Sanavärit[std::size_t(i)] = Valmiin_väri;
      löytyi = i;
      break;
    }
  if (löytyi < 0) return;
  for (int k = Ensimmäinen_näkyvä;; k = (k + 1) % 100) {
    if (Näytetyt_sanat[std::size_t(k)] == löytyi) Sana2(k).setForeColor(Valmiin_väri);
    if (k == Viimeinen_näkyvä) break;
  }
}

void Monivalinta::Tarkista_vastaus() {
  KysymysTietue& q = Monivalintatehtävä::Kysymykset[std::size_t(Nykyinen_kysymys)];
  const std::size_t n = std::size_t(Nykyinen_kysymys);
  if (Tila == 3) {
    const bool oikein = Sana(Valittu).Caption() == q.Tekstit[0];
    IMAGES::Aloita_palauteanimaatio(*this, oikein ? 1 : 0);
    MODULE1::Kirjaa_vastaus(q.Sanat[0], oikein ? Oikean_pisteet() : Virheen_pisteet(), oikein ? -1 : 0);
    // A wrong choice leaves before the counter and the move to the next question, so it can be
    // tried again.
    if (!oikein) return;
  } else {
    QString vastaus;
    if (Tila == 1) {
      vastaus = OSana.Caption();
      if (vastaus.isEmpty()) return;
      Palauta_sana = -1;
    } else {
      vastaus = Sana(Valittu).Caption();
    }
    // Modes 2 and 4 judge the selected option.
    QString malli = q.Tekstit[1];
    // The call gets copies, so vastaus and the stored model text keep their values for the letter
    // comparison.
    QString v = vastaus;
    const bool oikein = vastaus == q.Tekstit[1] || DISKFILE::Tarkista_vastinesanat(v, malli, 1) != 0;
    if (!oikein) {
      if (Tila == 1) {
        // The word's state is recorded once per question: after a first wrong try, a later right
        // answer finds the flag set and does not overwrite it.
        if (Tila_kirjattu[n] != -1) {
          MODULE1::Päivitä_sanan_tila(q.Sanat[1], 0);
          Tila_kirjattu[n] = -1;
        }
        bool lukittuja = false;
        for (int k = 0; k < 25 && OKi(k).Visible(); ++k) lukittuja = lukittuja || OKi(k).ForeColor() == Oikean_kirjaimen_väri;
        GENERAL::Vertaa_kirjaimittain(q.Tekstit[1], vastaus, lukittuja ? 1 : 3);
        for (int k = 1; k <= std::min<int>(vastaus.size(), 25); ++k) {
          platform::Label& l = OKi(k - 1);
          l.setCaption(vastaus.mid(k - 1, 1));
          if (k == 1) {
            l.setLeft(OSana.Left());
          } else {
            const platform::Label& ed = OKi(k - 2);
            // Letters are chained to the right edge of the one before, with 50 more after an
            // underscore: a label at 1000 and 120 wide puts the next at 1120, or at 1170 if it
            // shows "_".
            l.setLeft(ed.Left() + ed.Width() + (ed.Caption() == u"_" ? 50 : 0));
          }
          l.setVisible(true);
          const auto& merkit = GENERAL::Kirjainmerkit;
          l.setForeColor(std::size_t(k - 1) < merkit.size() ? merkit[std::size_t(k - 1)] : 0xC0);
        }
        Siirrä_kirjainkursori();
        Odotuslaskuri = 0;
        OSana_kello.setEnabled(true);
      }
      IMAGES::Aloita_palauteanimaatio(*this, 0);
      MODULE1::Kirjaa_vastaus(q.Sanat[1], Virheen_pisteet(), 0);
      return;
    }
    if (Tila == 2) {
      q.Tekstit[0] = MODULE1::Käsittele_tähtimerkit(MODULE1::Sanasto[std::size_t(q.Sanat[1])].Vieraslause, 0);
      Kysymys.setCaption(vb::Trim(q.Tekstit[0]));
      // Pending events are handled first so the completed sentence can be drawn before its sound
      // starts.
      platform::DoEvents();
      SOUNDS::Soita_ääni(false, q.Lauseäänet[0], 0);
    }
    if (Tila == 1) {
      if (Tila_kirjattu[n] != -1) {
        MODULE1::Päivitä_sanan_tila(q.Sanat[1], -1);
        Tila_kirjattu[n] = -1;
      }
      SOUNDS::Soita_ääni(false, q.Lauseäänet[0], 0);
    }
    // Closing the question here also makes the search for the next open one pass over it.
    if (Tila == 4) Kysymysvärit[n] = Oikein_väri;
    IMAGES::Aloita_palauteanimaatio(*this, 1);
    if (Tila == 1) {
      // The right word shrinks away.
      OSana.setForeColor(Valmiin_väri);
      Vihjekuva(0).setVisible(true);
      for (int k = 0; k < 25 && OKi(k).Visible(); ++k) OKi(k).setVisible(false);
      GENERAL::Merkitty_vastaus.clear();
      Sanan_fonttikoko = std::max(8, static_cast<int>(vb::CInt(Apu.Font().Size)));
      OSana.setVisible(true);
      // The wait below ends when the timer is disabled, so the timer's handler must switch itself
      // off.
      Fonttikello.setEnabled(true);
      // The check waits for the timer, letting events through meanwhile.
      while (Fonttikello.Enabled()) platform::DoEvents();
      OSana.setCaption(QString());
    }
    if (Tila == 4) Merkitse_kysymysmerkki();
    MODULE1::Kirjaa_vastaus(q.Sanat[1], Oikean_pisteet(), -1);
  }
  ++Oikein_vastattuja;
  // With 10 questions the task is done at the tenth right answer, 10 > 9.
  if (Oikein_vastattuja > static_cast<int>(Monivalintatehtävä::Kysymykset.size()) - 1) Tehtävä_valmis = -1;
  if (Tehtävä_valmis != 0) {
    MODULE1::Kohdevihjeet = 0;
    if (Tila == 1) {
      Kello.setEnabled(false);
      VKursori.setVisible(false);
      OSanan_Tausta.setVisible(false);
      for (std::size_t d = 0; d < Vaihtoehtojärjestys.size(); ++d)
        if (Sana(int(d)).Caption() == q.Tekstit[1]) {
          Sana(int(d)).setForeColor(Valmiin_väri);
          break;
        }
    }
    if (Tila == 4) {
      Lbl_Tehty.setCaption(QString::number(Oikein_vastattuja));
    } else {
      Edellinen.setVisible(true);
      Edellinen.SetFocus();
      Seuraava.setEnabled(false);
      Seuraava.setVisible(true);
    }
    Aloita_lopetus();
    return;
  }
  if (Tila == 4) {
    // On to the next open question, else back to the nearest open one.
    const int viimeinen = static_cast<int>(Monivalintatehtävä::Kysymykset.size()) - 1;
    // With questions 2 and 7 open and 5 just answered, this loop finds 7; if 2 alone is open, the
    // backward loop finds it.
    for (int i = Nykyinen_kysymys; i <= viimeinen; ++i)
      if (Kysymysvärit[std::size_t(i)] == Virheväri) {
        Näytä_kysymys(i);
        return;
      }
    for (int i = Nykyinen_kysymys; i >= 0; --i)
      if (Kysymysvärit[std::size_t(i)] == Virheväri) {
        Näytä_kysymys(i);
        return;
      }
    return;
  }
  if (Tila == 3) SOUNDS::Soita_ääni(false, q.Äänet[0], 0);
  Näytä_kysymys(Nykyinen_kysymys + 1);
  platform::DoEvents();
  // Nykyinen() must be read after Näytä_kysymys, so that the sound belongs to the new question.
  if (Tila == 3) SOUNDS::Soita_ääni(false, Nykyinen().Äänet[0], 1);
}
