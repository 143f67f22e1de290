// The choice window's keys: accented and special letters, the function
// keys, the option keys of modes 2 and 3, and the word box of mode 1 where
// the pupil builds the word with a caret, overwriting, Backspace and Delete,
// with the right letters of a wrong try kept locked in place.
#include "vocabulary/choice/Monivalinta.h"

#include "vocabulary/startup/Vastineet.h"

#include "engine/scoring/windows/mYleisetTolp_ikkunat.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbstrings.h"

#include <algorithm>

namespace vb = platform::vb;

namespace {

// Dead keys pending for the whole run, as the keyboard keeps them.
bool Treema_odottaa = false;
bool Sirkumfleksi_odottaa = false;
bool Aksentti_odottaa = false;
// Not a pending mark of its own: it tells whether the waiting accent is a grave or an acute one.
bool Gravis_valittu = false;

// The accent table: a pending mark on its letter key rewrites the key.
void Yhdistä_aksentti(int& k) {
  // In a row, gravis 0 means that the letter has no grave form. Y has itself there, so a grave
  // accent on Y leaves a plain Y.
  struct Rivi {
    bool* lippu;
    int kirjain, merkki, gravis;
  };
  const Rivi rivit[] = {{&Treema_odottaa, 'U', 220, 0},      {&Treema_odottaa, 'I', 207, 0},
                        {&Sirkumfleksi_odottaa, 'I', 206, 0}, {&Aksentti_odottaa, 'A', 225, 224},
                        {&Sirkumfleksi_odottaa, 'A', 226, 0}, {&Aksentti_odottaa, 'E', 233, 232},
                        {&Treema_odottaa, 'E', 235, 0},       {&Sirkumfleksi_odottaa, 'E', 234, 0},
                        {&Aksentti_odottaa, 'I', 237, 236},   {&Aksentti_odottaa, 'O', 243, 242},
                        {&Sirkumfleksi_odottaa, 'O', 244, 0}, {&Aksentti_odottaa, 'U', 250, 249},
                        {&Sirkumfleksi_odottaa, 'U', 251, 0}, {&Aksentti_odottaa, 'Y', 253, 'Y'}};
  // The first row that fits wins and clears its own mark: an accent followed by E gives 233, or
  // 232 when the grave was chosen. A letter without a fitting row leaves the mark waiting. The
  // case of the codes does not matter, since Form_KeyDown sets it afterwards.
  for (const Rivi& r : rivit) {
    if (!*r.lippu || k != r.kirjain) continue;
    k = (r.gravis != 0 && Gravis_valittu) ? r.gravis : r.merkki;
    *r.lippu = false;
    return;
  }
}

// Where the letters of the box end: in front of the blanks that follow
// them, the places of the wrong letters the pupil has yet to fill. A caret
// sent to the end of the word stops there, as it does behind what a gap
// holds; a letter typed behind the blanks could only make the word longer.
int Kirjainten_loppu(const QString& teksti) {
  // "ab_c__" gives 4: the blank between letters stays inside. A text of blanks alone gives 0.
  int p = static_cast<int>(teksti.size());
  while (p > 0 && teksti[p - 1] == u'_') --p;
  return p;
}

}  // namespace

// Returns 0 for a vowel, 1 for a consonant and -1 for anything else, a text of several characters
// included. Form_KeyDown uses it as the test of what may be typed as a letter.
std::int16_t Monivalinta::Luokittele_kirjain(const QString& kirjain) {
  static const QString vokaalit =
      QStringLiteral("AEIOUYÄÖÅÜÁÉÍÓÚÝÀÈÌÒÙÏÎÊÔÛÂŒËaeiouyäöåüáéíóúýàèìòùïîêôûâœë");
  if (kirjain.size() != 1) return -1;
  const QChar c = kirjain[0];
  if (vokaalit.contains(c)) return 0;
  const QChar p = c.toUpper();
  if ((p >= u'B' && p <= u'Z' && !QStringLiteral("EIOUY").contains(p)) || c == u'ß' || c == u'ç' || c == u'Ç') return 1;
  return -1;
}

// Runs in stages: special keys are first rewritten to character codes, then function keys and the
// keys of modes 2 to 4 are dealt with, and what is left edits the word box of mode 1. There the
// text is changed first, then the 25 letter labels are laid out from it, then the box is fitted
// and the caret drawn. OSana_kello_Timer also calls this to put a marked word back.
void Monivalinta::Form_KeyDown(int& KeyCode, int Shift) {
  if (Tarkistus_käynnissä != 0) return;
  const bool caps = mYleisetTolp::Onko_näppäin_päällä(20);
  // Shift+7 and the divide key of the number pad both give a slash.
  if ((Shift != 0 && KeyCode == 55) || KeyCode == 111) KeyCode = 47;
  if (Shift == 2 && KeyCode == 83) KeyCode = 223;
  // Changes Shift along with the code, because iso is worked out from it below. Without Caps Lock,
  // Ctrl+Shift+C becomes 199 with Shift 1 and so stays a capital; with Caps Lock on, Ctrl+C needs
  // Shift 0 for the same result.
  const auto ctrl_kirjain = [&](int näppäin, int pieni, int iso) {
    if (KeyCode != näppäin || (Shift != 2 && Shift != 3)) return;
    if (!caps) {
      if (Shift == 2) KeyCode = pieni;
      else { KeyCode = iso; Shift = 1; }
    } else {
      if (Shift == 2) { KeyCode = iso; Shift = 0; }
      else KeyCode = pieni;
    }
  };
  ctrl_kirjain(67, 231, 199);
  ctrl_kirjain(79, 156, 140);
  if (KeyCode == 186) {
    if (Shift == 1) Sirkumfleksi_odottaa = true; else Treema_odottaa = true;
  } else if (KeyCode == 219) {
    Aksentti_odottaa = true;
    Gravis_valittu = Shift == 1;
    // Cleared because 219 is also the character code of Û and would be typed as a letter. The
    // other accent key, 186, is no letter and drops out by itself.
    KeyCode = 0;
  }
  Yhdistä_aksentti(KeyCode);
  MODULE1::Käsittele_toimintonäppäin(*this, KeyCode);
  if (KeyCode >= 112 && KeyCode <= 123) return;
  if (KeyCode == 27 || !Kysymykset_valmiina) return;
  if (Tila == 4) {
    // The text scrolls through its scroll bar.
    if (!Tekstipohja.Visible() || !Hissi.Visible()) return;
    int arvo = Hissi.Value();
    if (KeyCode == 38) arvo -= 1;
    else if (KeyCode == 40) arvo += 1;
    else if (KeyCode == 33) arvo -= Hissi.LargeChange();
    else if (KeyCode == 34) arvo += Hissi.LargeChange();
    else return;
    // Held within the bar's range, so a page key near either end stops at the end.
    Hissi.setValue(std::clamp(arvo, Hissi.Min(), Hissi.Max()));
    return;
  }
  if (Tila == 2 || Tila == 3) {
    if ((KeyCode == 37 || KeyCode == 39) && Tehtävä_valmis == 0) {
      const int viimeinen = static_cast<int>(Vaihtoehtojärjestys.size()) - 1;
      Valittu += KeyCode == 37 ? -1 : 1;
      // The selection runs round: left from the first option goes to the last, and right from the
      // last to the first.
      if (Valittu < 0) Valittu = viimeinen;
      if (Valittu > viimeinen) Valittu = 0;
      Siirrä_kursori();
      Soita_vaihtoehto(Valittu);
    }
    return;
  }
  if (Tila != 1 || Tehtävä_valmis != 0) return;
  // A key pressed during the wait after a wrong word ends the wait at once.
  if (OSana_kello.Enabled()) {
    OSana_kello.setEnabled(false);
    Odotuslaskuri = 0;
  }
  // Taken before the marked word is put back, so that the return itself counts as a change and the
  // labels are laid out again below.
  const QString T0 = OSana.Caption();
  if (Palauta_sana == -1) {
    OSana.setCaption(GENERAL::Merkitty_vastaus);
    Jaa_sana_kirjaimiin();
    // The first letter after a wrong word goes into its first blank, as
    // every letter after the wait does, rather than behind the word, where
    // the word's length would cut it off.
    for (int i = 0; i < OSana.Caption().size(); ++i)
      if (OSana.Caption()[i] == u'_') {
        Kirjainpaikka = i;
        break;
      }
  }
  // Caps Lock and Shift cancel each other out.
  const bool iso = (!caps && Shift == 1) || (caps && Shift == 0);
  // The keys of Ö, Å and Ä carry the numbers 192, 221 and 222, which are the character codes of À,
  // Ý and Þ as well. The accent table must therefore not produce them; it gives 224 and 253
  // instead.
  if (KeyCode == 192) KeyCode = iso ? 214 : 246;
  if (KeyCode == 221) KeyCode = iso ? 197 : 229;
  if (KeyCode == 222) KeyCode = iso ? 196 : 228;
  const int sanan_pituus = static_cast<int>(Nykyinen().Tekstit[1].size());
  QString teksti = OSana.Caption();
  // The colour of a letter is its lock: a label in Oikean_kirjaimen_väri holds a letter already
  // judged right, which typing and deleting must leave alone.
  const auto lukittu = [&](int i) { return i >= 0 && i < 25 && OKi(i).ForeColor() == Oikean_kirjaimen_väri; };
  QString merkki;
  if (KeyCode == 188) merkki = QStringLiteral(",");
  else if (KeyCode == 189) merkki = QStringLiteral("-");
  else if (KeyCode == 190) merkki = QStringLiteral(".");
  else if (KeyCode == 191) merkki = QStringLiteral("'");
  else if (KeyCode == 32 || (KeyCode >= 48 && KeyCode <= 57) || KeyCode == 47) merkki = QString(QChar(KeyCode));
  else if ((KeyCode >= 65 && KeyCode <= 90) || KeyCode >= 128) {
    const QString kirjain(platform::cp1252ToChar(static_cast<std::uint8_t>(KeyCode)));
    const QString tapaus = iso ? vb::UCase(kirjain) : vb::LCase(kirjain);
    if (Luokittele_kirjain(tapaus) >= 0) merkki = tapaus;
  }
  // Typing stops when the box nears the width of the exercise area: with an area of 10000 and a
  // left edge of 100 the box must be narrower than 9500.
  const bool tilaa = Väripohja.Width() - 5 * OSanan_Tausta.Left() > OSanan_Tausta.Width();
  if (!merkki.isEmpty() && Kirjainpaikka < 25 && tilaa) {
    if (Kirjainpaikka >= teksti.size())
      teksti += merkki;
    else if (!lukittu(Kirjainpaikka))
      teksti[Kirjainpaikka] = merkki[0];
    // The caret also steps over a locked letter, so the pupil can type the whole word straight
    // through.
    ++Kirjainpaikka;
  } else if (KeyCode == 37 || KeyCode == 100) {
    if (Kirjainpaikka > 0) --Kirjainpaikka;
  } else if (KeyCode == 39 || KeyCode == 102) {
    if (Kirjainpaikka < teksti.size()) ++Kirjainpaikka;
  } else if (KeyCode == 8 && Kirjainpaikka > 0) {
    if (!lukittu(Kirjainpaikka - 1)) {
      // Within the length of the right word a deleted letter leaves a blank, so those behind it
      // keep their places. In a five letter word that holds for carets 1 to 5; from 6 on the text
      // gets shorter instead.
      if (Kirjainpaikka > sanan_pituus)
        teksti.chop(1);
      else
        teksti[Kirjainpaikka - 1] = u'_';
    }
    --Kirjainpaikka;
  } else if (KeyCode == 46 && Kirjainpaikka < teksti.size()) {
    if (!lukittu(Kirjainpaikka)) {
      // The same rule as for Backspace, but for the letter behind the caret: at caret 5 of a five
      // letter word it is a surplus one and is taken out.
      if (Kirjainpaikka < sanan_pituus)
        teksti[Kirjainpaikka] = u'_';
      else
        teksti.remove(Kirjainpaikka, 1);
    }
  } else if (KeyCode == 36) {
    Kirjainpaikka = 0;
  } else if (KeyCode == 35) {
    Kirjainpaikka = Kirjainten_loppu(teksti);
  }
  OSana.setCaption(teksti);
  Aukkosiirtymä = 0;
  for (int i = 0; i < std::min<int>(teksti.size(), 25); ++i) {
    // Neighbouring blanks are drawn apart, which the width of OSana does not contain: "a___" has
    // two such pairs and adds 100.
    if (i < teksti.size() - 1 && teksti[i] == u'_' && teksti[i + 1] == u'_') Aukkosiirtymä += 50;
    OKi(i).setCaption(teksti.mid(i, 1));
  }
  const auto ensimmäiseen_aukkoon = [&] {
    for (int i = 0; i < 25 && OKi(i).Visible(); ++i)
      if (OKi(i).Caption() == u"_") {
        Kirjainpaikka = i;
        break;
      }
  };
  if (teksti != T0) {
    int a = std::min<int>(teksti.size() - 1, 24);
    if (Palauta_sana == -1) {
      // After a wrong word the text may not outgrow the right one: for five letters the last index
      // is 4. The caret then goes to the next blank instead of the next letter.
      a = std::min(a, sanan_pituus - 1);
      ensimmäiseen_aukkoon();
    }
    QString uusi;
    // Each label starts where the one before it ends, so they must be placed from left to right.
    for (int i = 0; i < 25; ++i) {
      platform::Label& l = OKi(i);
      if (i <= a) {
        if (i == 0)
          l.setLeft(OSana.Left());
        else
          l.setLeft(OKi(i - 1).Left() + OKi(i - 1).Width() + (OKi(i - 1).Caption() == u"_" ? 50 : 0));
        uusi += l.Caption();
        if (!lukittu(i)) l.setForeColor(0);
        l.setVisible(true);
      } else {
        // The visible labels stand in one run from the first, so a hidden one means that the rest
        // are hidden too.
        if (!l.Visible()) break;
        l.setVisible(false);
      }
    }
    // The caption is rebuilt from the labels, which may have cut it, and the caret is drawn back
    // to its end if need be.
    OSana.setCaption(uusi);
    if (uusi.size() < Kirjainpaikka) Kirjainpaikka = static_cast<int>(uusi.size());
  } else if (Palauta_sana == -1) {
    ensimmäiseen_aukkoon();
  }
  const double vasen = OSana.Left();
  // A function rather than a value, because the width of the box may change between the two tests
  // below.
  auto marginaali = [&] { return OSanan_Tausta.Width() - vasen - OSana.Width() - Aukkosiirtymä; };
  const double tarve = 2 * vasen + OSana.Width() + Aukkosiirtymä;
  // The box grows until the right margin equals the left and shrinks no further than
  // Sanalaatikon_leveys. With a left edge of 100, a word of 900 and gaps of 50 it needs 1150; for
  // a word of 700 it needs 950, and a basic width of 1000 then holds.
  if (marginaali() < vasen) OSanan_Tausta.setWidth(tarve);
  if (marginaali() > vasen && OSanan_Tausta.Width() > Sanalaatikon_leveys)
    OSanan_Tausta.setWidth(tarve > Sanalaatikon_leveys ? tarve : Sanalaatikon_leveys);
  Palauta_sana = 0;
  Siirrä_kirjainkursori();
}

// Spreads the text of OSana over the letter labels, cut to 25 letters and to the length of the
// right word, and leaves the caret behind the last one. Callers first put the marked answer into
// OSana, in which blanks stand for the letters to be filled.
void Monivalinta::Jaa_sana_kirjaimiin() {
  const QString muistettu = OSana.Caption();
  const int a = std::min<int>({static_cast<int>(muistettu.size()) - 1, 24,
                               static_cast<int>(Nykyinen().Tekstit[1].size()) - 1});
  QString uusi;
  for (int i = 0; i < 25; ++i) {
    platform::Label& l = OKi(i);
    if (i <= a) {
      if (muistettu[i] == u'_') {
        l.setCaption(QStringLiteral("_"));
        // A blank loses the lock colour so that it can be filled; letters keep the colour their
        // label has.
        l.setForeColor(0);
      } else {
        l.setCaption(muistettu.mid(i, 1));
      }
      uusi += l.Caption();
    } else {
      if (!l.Visible()) break;
      l.setVisible(false);
    }
  }
  OSana.setCaption(uusi);
  Kirjainpaikka = a + 1;
}

void Monivalinta::Siirrä_kirjainkursori() {
  // The caret stands at the right edge of the letter before it, or at the start of the word when
  // there is none.
  const double x = Kirjainpaikka > 0 ? OKi(Kirjainpaikka - 1).Left() + OKi(Kirjainpaikka - 1).Width() : OSana.Left();
  VKursori.setX1(x);
  VKursori.setX2(x);
}

void Monivalinta::OKi_MouseDown(int Index, float X) {
  if (OSana_kello.Enabled()) {
    // The next tick of the timer finds the count full, so a press ends the wait within 100 ms.
    Odotuslaskuri = 30;
    return;
  }
  if (Palauta_sana == -1) {
    OSana.setCaption(GENERAL::Merkitty_vastaus);
    Jaa_sana_kirjaimiin();
    Palauta_sana = 0;
  }
  // The left 45 % of a letter puts the caret in front of it, the rest behind: with a width of 200,
  // 80 is in front and 100 behind.
  Kirjainpaikka = X < 0.45 * OKi(Index).Width() ? Index : Index + 1;
  // The word put back can be shorter than the one that was pressed.
  Kirjainpaikka = std::min<int>(Kirjainpaikka, OSana.Caption().size());
  Siirrä_kirjainkursori();
}

void Monivalinta::OSanan_Tausta_MouseDown(float X) {
  if (OSana_kello.Enabled()) {
    Odotuslaskuri = 30;
    return;
  }
  const int n = static_cast<int>(OSana.Caption().size());
  // Worked out before the marked word is put back, since the press refers to the letters on the
  // screen.
  const bool oikealla = X >= OSana.Left() && n > 0 && OKi(n - 1).Left() + OKi(n - 1).Width() < X;
  if (X < OSana.Left() || n == 0) Kirjainpaikka = 0;
  if (Palauta_sana == -1) {
    OSana.setCaption(GENERAL::Merkitty_vastaus);
    Jaa_sana_kirjaimiin();
    Palauta_sana = 0;
  }
  // Right of the word: in front of its blanks, as End.
  if (oikealla) Kirjainpaikka = Kirjainten_loppu(OSana.Caption());
  Siirrä_kirjainkursori();
}

void Monivalinta::OSana_kello_Timer() {
  if (++Odotuslaskuri < 30) return;
  // The timer is stopped before the call, so Form_KeyDown finds no wait to end.
  OSana_kello.setEnabled(false);
  Odotuslaskuri = 0;
  // The up key types nothing and moves nothing in mode 1, so the call does no more than bring the
  // marked word back with the caret at its first blank. It is a variable because KeyCode is taken
  // by reference.
  int ylös = 38;
  Form_KeyDown(ylös, 0);
}
