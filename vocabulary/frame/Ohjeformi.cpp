// The speech bubble's layout, praise, texts, header, sounds and buttons.
#include "vocabulary/frame/Ohjeformi.h"

#include "vocabulary/frame/Apuformi.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/startup/Aloitustaulut.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/SOUNDS.h"
#include "vocabulary/startup/Sanatekstit.h"
#include "vocabulary/startup/VIESTIT.h"

#include "platform/forms/forms.h"
#include "platform/text/random.h"

#include <cmath>

namespace {

// A number outside the message table gives an empty text instead of an invalid access.
QString Viestin_teksti(std::int16_t n) {
  const auto& v = VIESTIT::Viestit;
  return n >= 0 && n < static_cast<int>(v.size()) ? v[n].Teksti : QString();
}

// Entry 0 stands for "no phrase": it and numbers past the table give one shared empty record, so
// callers read Teksti, Teksti2 and Ääni without a check.
const PalautelauseTietue& Lause(std::int16_t n) {
  static const PalautelauseTietue tyhjä;
  const auto& l = GLOBAL::Palautelauseet;
  return n > 0 && n < static_cast<int>(l.size()) ? l[n] : tyhjä;
}

// The two counters that Soita_viesti takes are fresh locals here, so no state carries over from
// one call to the next.
void Soita_viesti_kerran(std::int16_t ääni, std::int16_t soitto) {
  std::int16_t pyydetty = -1, kerran = 0;
  VIESTIT::Soita_viesti(pyydetty, ääni, kerran, soitto);
}

}  // namespace

// The visible parts sit in Kupla_Panel and move with it. Apu belongs to the form itself and stays
// hidden, as it only measures text.
Ohjeformi::Ohjeformi()
    : Form(QStringLiteral("Ohjeformi")),
      Kupla_Panel(*this),
      Tausta(platform::asContainer(Kupla_Panel)),
      Kupla_Tausta(platform::asContainer(Kupla_Panel)),
      Kupla_Kuva(platform::asContainer(Kupla_Panel)),
      Kupla_Poistu(platform::asContainer(Kupla_Panel)),
      Kupla_teksti(platform::asContainer(Kupla_Panel)),
      Kupla_Palaa(platform::asContainer(Kupla_Panel)),
      Kupla_Puhu(platform::asContainer(Kupla_Panel)),
      Heppu(platform::asContainer(Kupla_Panel)),
      Kupla_Teksti2(platform::asContainer(Kupla_Panel)),
      Apu(*this) {
  setCaption(QStringLiteral("Ohje"));
  setTag(QStringLiteral("Ohje"));
  setBorderStyle(platform::border::None);
  setControlBox(false);
  setKeyPreview(true);
  Kupla_Panel.setBackColor(0xC0C0C0);
  Tausta.setBackColor(0xFFFFC0);
  for (platform::Image* k : {&Kupla_Tausta, &Kupla_Kuva, &Kupla_Poistu, &Kupla_Palaa, &Kupla_Puhu}) k->setStretch(true);
  Kupla_Tausta.setBorderStyle(1);
  Kupla_Puhu.Move(720, 120, 555, 555);
  for (platform::Label* l : {&Kupla_teksti, &Kupla_Teksti2}) {
    l->setBackStyle(0);
    l->setWordWrap(true);
    l->setFontName(QStringLiteral("Arial"));
    l->setFontSize(13.5);
    l->setFontBold(true);
  }
  Kupla_teksti.setForeColor(0xFF0000);
  Kupla_Teksti2.setForeColor(0x8000);
  Kupla_Teksti2.setVisible(false);
  Heppu.setBackStyle(0);
  Heppu.setAutoSize(true);
  Heppu.setFontName(QStringLiteral("Arial"));
  Heppu.setFontBold(true);
  // Apu needs the same face and weight as the two bubble texts, since their font sizes are
  // measured with it.
  Apu.setAutoSize(true);
  Apu.setFontName(QStringLiteral("Arial"));
  Apu.setFontBold(true);
  Apu.setVisible(false);
  // Topmost first: the second text, the header, the hot spot, return.
  for (platform::Control* c : {static_cast<platform::Control*>(&Kupla_Poistu), static_cast<platform::Control*>(&Kupla_teksti),
                               static_cast<platform::Control*>(&Kupla_Palaa), static_cast<platform::Control*>(&Kupla_Puhu),
                               static_cast<platform::Control*>(&Heppu), static_cast<platform::Control*>(&Kupla_Teksti2)})
    c->ZOrder(0);

  Kupla_Palaa.Click = [this] { Kupla_Palaa_Click(); };
  Kupla_Poistu.Click = [this] { Kupla_Poistu_Click(); };
  Kupla_Palaa.MouseMove = [this](int, int, float X, float Y) { VELMARO::Aseta_vihjeteksti(Kupla_Palaa, X, Y, 242, -1); };
  Kupla_Poistu.MouseMove = [this](int, int, float X, float Y) {
    VELMARO::Aseta_vihjeteksti(Kupla_Poistu, X, Y, 241, -1);
  };
  Kupla_Puhu.Click = [this] { Puhu(); };
  Kupla_Tausta.Click = [this] { Puhu(); };
  Kupla_Kuva.Click = [this] {
    if (MODULE1::Ohjeviesti == Kehuviesti) Puhu();
  };
  // Only praise has a second language to switch to; for other messages a click on the text does
  // nothing.
  Kupla_teksti.Click = [this] {
    if (MODULE1::Ohjeviesti == Kehuviesti) Vaihda_kieli(true);
  };
  Kupla_Teksti2.Click = [this] { Vaihda_kieli(false); };
}

// A full score is 10000, and a negative one counts as 0. The limits must rise from r[0] to r[2],
// as they are tried from the highest down. With limits 70, 80 and 90, a score of 8500 is 85 %,
// above 80 but not 90, which gives tier 2.
int Ohjeformi::Kehutaso(float pisteet) {
  const float prosentti = std::max(pisteet, 0.0f) / 10000.0f * 100.0f;
  const auto& r = GLOBAL::Perusasetukset.Palauterajat;
  if (prosentti > r[2]) return 1;
  if (prosentti > r[1]) return 2;
  if (prosentti > r[0]) return 3;
  return 4;
}

// Both ends of the group can be drawn: for phrases 1 to 3, r = 0 gives 1 and r = 0.999 gives
// floor(3 * 0.999 + 1) = 3. An r of 1 would give 4, outside the group, so it must stay below 1.
std::int16_t Ohjeformi::Valitse_osa(int ryhmä, double r) {
  if (ryhmä < 1 || ryhmä >= static_cast<int>(GLOBAL::Palauteryhmät.size())) return 0;
  const auto& g = GLOBAL::Palauteryhmät[ryhmä];
  if (g.Viimeinen - g.Ensimmäinen <= 0) return 0;
  return static_cast<std::int16_t>(std::floor((g.Viimeinen - g.Ensimmäinen + 1) * r + g.Ensimmäinen));
}

// The name must match exactly, in lower case. Another language gives an empty word, and the header
// is then the name alone. The trailing space separates the word from the name.
QString Ohjeformi::Vieras_kehusana(const QString& kieli) {
  if (kieli == u"englanti") return QStringLiteral("Great ");
  if (kieli == u"ruotsi") return QStringLiteral("Fint ");
  if (kieli == u"saksa") return QStringLiteral("Klasse ");
  if (kieli == u"ranska") return QStringLiteral("Génial ");
  return {};
}

// The praise words must be set before Asettele_kupla, which builds and measures both headers from
// them. The block flag set here holds until Form_Unload clears it.
void Ohjeformi::Form_Load() {
  MODULE1::Toimintaesto[MODULE1::Puhekupla_auki] = -1;
  Kotikehu = QStringLiteral("Hyvä ");
  Vieraskehu = Vieras_kehusana(GLOBAL::Kielen_nimi);
  Kehusana = Vieraskehu;
  Asettele_kupla();
  setCaption(MODULE1::Nykyinen_oppilas.Nimi);
}

// Praise speaks by itself on activation unless the entry Puhuttu_viesti is marked as played; a
// table too short to hold that entry counts as not played. Other messages wait for a click.
void Ohjeformi::Form_Activate() {
  Refresh();
  const auto& v = VIESTIT::Viestit;
  const bool soitettu = v.size() > std::size_t(VIESTIT::Puhuttu_viesti) && v[VIESTIT::Puhuttu_viesti].Soitettu != 0;
  if (MODULE1::Ohjeviesti == Kehuviesti && !soitettu) Puhu();
}

void Ohjeformi::Form_Unload(int&) { MODULE1::Toimintaesto[MODULE1::Puhekupla_auki] = 0; }

void Ohjeformi::Form_KeyDown(int& KeyCode, int) {
  if (KeyCode != 27) return;
  // The exit button goes first, so Esc in a bubble that shows it leaves Ohjevastaus as Näytä set
  // it. Otherwise Esc answers 2 through the return button.
  if (Kupla_Poistu.Visible())
    Kupla_Poistu_Click();
  else if (Kupla_Palaa.Visible())
    Kupla_Palaa_Click();
}

void Ohjeformi::Kupla_Palaa_Click() {
  SOUNDS::Pysäytä_mp3();
  MODULE1::Ohjevastaus = 2;
  platform::forms::Unload(*this);
}

void Ohjeformi::Kupla_Poistu_Click() {
  SOUNDS::Pysäytä_mp3();
  platform::forms::Unload(*this);
}

void Ohjeformi::Puhu() {
  if (MODULE1::Ohjeviesti == Kehuviesti) {
    Soita_viesti_kerran(Lause(Osat[0]).Ääni, 0);
    Soita_viesti_kerran(Lause(Osat[1]).Ääni, 1);
  } else {
    Soita_viesti_kerran(MODULE1::Ohjeviesti, 1);
  }
}

// Lays out the whole bubble once, on load: window, pictures, phrases, buttons, then texts. The
// window takes half the screen each way and is centred, so on a screen 19200 twips wide it is 9600
// wide with its left edge at 4800.
void Ohjeformi::Asettele_kupla() {
  const float pisteet = std::max(GLOBAL::Harjoitustila.Pisteet, 0.0f);
  const auto& n = GLOBAL::Näyttötiedot;
  const double leveys = n.Leveys_twip * 0.5, korkeus = n.Korkeus_twip * 0.5;
  Move(static_cast<std::int32_t>(std::nearbyint(n.Leveys_twip - leveys)) / 2,
       static_cast<std::int32_t>(std::nearbyint(n.Korkeus_twip - korkeus)) / 2, leveys, korkeus);
  Kupla_Panel.Move(0, 0, leveys * 0.998, korkeus * 0.998);
  auto& apu = Apuformi::Apu();
  Kupla_Poistu.setPicture(apu.Poistu.Picture());
  Kupla_Palaa.setPicture(apu.Palaa.Picture());
  Kupla_Tausta.Move(75, 75, Kupla_Panel.Width() - 200, Kupla_Panel.Height() - 200);
  Tausta.Move(75, 75, Kupla_Tausta.Width(), Kupla_Tausta.Height());
  const bool kehu = MODULE1::Ohjeviesti == Kehuviesti;
  IMAGES::Kuvakontrolli tausta(Kupla_Tausta);
  std::int16_t numero = kehu ? -22 : -20;
  if (kehu) {
    IMAGES::Lataa_kuva(Kupla_Kuva, QStringLiteral("W"), QStringLiteral("S"), 623);
    IMAGES::Lataa_taustakuva(tausta, numero);
    const int taso = Kehutaso(pisteet);
    // Each tier owns three consecutive groups, one for each part of the sentence: tier 1 uses
    // groups 1 to 3, tier 4 groups 10 to 12. A part left at 0 becomes an empty phrase.
    for (int p = 0; p < 3; ++p) Osat[p] = Valitse_osa(3 * (taso - 1) + p + 1, platform::vb::Rnd());
  } else {
    IMAGES::Lataa_taustakuva(tausta, numero);
  }
  Kupla_Kuva.Move(175, 175, Kupla_Panel.Width() - 355, Kupla_Panel.Height() - 355);
  const double PW = Kupla_Kuva.Width(), PH = Kupla_Kuva.Height();
  Kupla_Poistu.Move(PW * 0.05 + 175, PH * 0.85 + 175, PW * 0.1 + 175, PH * 0.1 + 175);
  Kupla_Palaa.Move(PW * 0.85 + 175, PH * 0.85 + 175, PW * 0.1 + 175, PH * 0.1 + 175);
  // Ohjevastaus still holds the mode given to Näytä here; only mode 1 offers the exit button.
  if (MODULE1::Ohjevastaus != 1) Kupla_Poistu.setVisible(false);
  for (platform::Label* l : {&Kupla_teksti, &Kupla_Teksti2}) l->Move(PW * 0.18, PH * 0.42, PW * 0.7, PH * 0.35);
  if (kehu) {
    // An empty part still gets its joining space, so one phrase followed by two empty ones ends in
    // two spaces.
    const auto yhdistä = [this](bool suomi) {
      QStringList osat;
      for (auto o : Osat) osat << (suomi ? Lause(o).Teksti2 : Lause(o).Teksti);
      return osat.join(u' ');
    };
    Kupla_teksti.setCaption(yhdistä(false));
    Kupla_Teksti2.setCaption(yhdistä(true));
  } else {
    Kupla_teksti.setCaption(Viestin_teksti(MODULE1::Ohjeviesti));
  }
  const QString nimi = MODULE1::Nykyinen_oppilas.Nimi.trimmed() + QStringLiteral("!");
  const QString ensimmäinen = (kehu ? Kehusana : QStringLiteral("Tsemppiä ")) + nimi;
  // Heppu sizes itself to its text, so the header has to be fitted before its left edge can be
  // worked out from its width.
  Sovita_otsikko(ensimmäinen);
  Heppu.setTop(korkeus * 0.04);
  Heppu.setLeft(leveys - Heppu.Width() - n.Leveys_pikseli * 0.2);
  Vieras_vasen = static_cast<std::int16_t>(std::lround(Heppu.Left()));
  Vieras_koko = static_cast<std::int16_t>(std::lround(Heppu.Font().Size));
  // The home-language header is measured in the same label, and position and size are kept for
  // both, so Vaihda_kieli can switch without measuring again.
  Sovita_otsikko(Kotikehu + nimi);
  Koti_vasen = static_cast<std::int16_t>(std::lround(leveys - Heppu.Width() - n.Leveys_pikseli * 0.2));
  Koti_koko = static_cast<std::int16_t>(std::lround(Heppu.Font().Size));
  // The second measurement left the home-language text and size in the label, so the first ones
  // are put back. Left was not touched by it.
  Heppu.setCaption(ensimmäinen);
  Heppu.setFontSize(Vieras_koko);
  Heppu.setVisible(true);
  Sovita_kuplatekstit();
}

// Steps down from 32 points one at a time until the header fits half the window's width and a
// fifth of its height. At 8 points it stops, whether the text fits or not.
void Ohjeformi::Sovita_otsikko(const QString& teksti) {
  const double leveys = std::round(Width() * 0.5), korkeus = std::round(Height() * 0.2);
  int koko = 32;
  Heppu.setCaption(teksti);
  Heppu.setFontSize(koko);
  while ((Heppu.Width() > leveys || Heppu.Height() > korkeus) && koko > 8) Heppu.setFontSize(--koko);
}

void Ohjeformi::Sovita_kuplatekstit() {
  Kupla_Teksti2.setFontSize(
      Puhekupla::Sovita_rivitys(Kupla_Teksti2.Caption(), Kupla_Teksti2.Width(), Kupla_Teksti2.Height(), Apu));
  Kupla_teksti.setVisible(false);
  Kupla_teksti.setFontSize(
      Puhekupla::Sovita_rivitys(Kupla_teksti.Caption(), Kupla_teksti.Width(), Kupla_teksti.Height(), Apu));
  Kupla_teksti.setVisible(true);
}

// Changes text, header, position and size together. The values come from Asettele_kupla, so it
// must have run first.
void Ohjeformi::Vaihda_kieli(bool suomeksi) {
  Kupla_teksti.setVisible(!suomeksi);
  Kupla_Teksti2.setVisible(suomeksi);
  Kehusana = suomeksi ? Kotikehu : Vieraskehu;
  Heppu.setCaption(Kehusana + MODULE1::Nykyinen_oppilas.Nimi.trimmed() + QStringLiteral("!"));
  Heppu.setLeft(suomeksi ? Koti_vasen : Vieras_vasen);
  Heppu.setFontSize(suomeksi ? Koti_koko : Vieras_koko);
}

namespace Puhekupla {

// Each round tries one font size by laying the words out line by line in the measuring label,
// whose caption is the line being built. The label must size itself to its text, as its width and
// height are the measurements.
std::int16_t Sovita_rivitys(const QString& teksti, double leveys, double korkeus, platform::Label& mittari) {
  std::int16_t koko = 48;
  for (;;) {
    mittari.setFontSize(koko);
    mittari.setCaption(QString());
    int rivejä = 1;
    qsizetype alku = 0;
    bool sopii = true;
    for (;;) {
      if (mittari.Height() > korkeus) {
        sopii = false;
        break;
      }
      const qsizetype väli = teksti.indexOf(u' ', alku);
      // A word keeps its trailing space, which therefore counts towards the line width.
      const QString pala = väli >= 0 ? teksti.mid(alku, väli - alku + 1) : teksti.mid(alku);
      mittari.setCaption(mittari.Caption() + pala);
      if (mittari.Width() > leveys) {
        // A fifth line would be needed, so this size fails.
        if (rivejä == 4) {
          sopii = false;
          break;
        }
        ++rivejä;
        const int raja = static_cast<int>(std::lround(korkeus)) / rivejä;
        if (mittari.Height() > raja) {
          sopii = false;
          break;
        }
        // The word that overflowed starts the new line.
        mittari.setCaption(pala);
      }
      if (väli < 0) break;
      alku = väli + 1;
    }
    if (sopii || koko <= 4) return koko;
    // The loop ends only because each step returns a smaller size, until one fits or 4 is reached.
    koko = YLEISET::Pienennä_fonttikokoa(koko);
  }
}

void Näytä(std::int16_t viesti, std::int16_t vastaus) {
  // Both globals must be set before the load, because Form_Load lays the bubble out from them.
  // Show(1) is modal, so the answer is ready when the call returns.
  MODULE1::Ohjeviesti = viesti;
  MODULE1::Ohjevastaus = vastaus;
  platform::forms::Load<Ohjeformi>().Show(1);
}

}  // namespace Puhekupla
