// The choice window's fourth mode: a marked-up reading text in the text
// area with its scroll bar, and a right-hand column with the photo and the
// "Kysymykset" button, under which the question-number row waits. The text
// is parsed into words with their colours, paragraph starts, picture marks
// and a line table, and its first page is laid out at the largest font
// that fits.
#include "vocabulary/choice/Monivalinta.h"

#include "vocabulary/frame/Asettelu.h"
#include "vocabulary/frame/Värinimet.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/IMAGES.h"

#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <algorithm>
#include <cmath>

namespace vb = platform::vb;

namespace {

// The paragraph mark that the preparation puts for a blank line.
constexpr char16_t Kappalemerkki = u'\u00FE';

double Tekstin_lähin(double x) { return std::nearbyint(x); }
// The value is rounded before the integer division, which drops the remainder: 7.6 by 2 gives 8 /
// 2 = 4, and 7 by 2 gives 3.
long Tekstin_jako(double x, long n) { return static_cast<long>(std::nearbyint(x)) / n; }
double Tekstin_px() { return GLOBAL::Näyttötiedot.Leveys_pikseli; }

// The number at the start of what follows the first `alku` of the text, 0
// without one.
int Luku_merkin_jälkeen(const QString& teksti, const QString& alku) {
  // InStr counts from 1 and returns 0 when nothing is found. In "<KUVA BV12>" the "BV" is at 7,
  // reading starts at 9, and Val stops at the bracket with 12.
  const int p = vb::InStr(teksti, alku);
  if (p == 0) return 0;
  return static_cast<int>(std::nearbyint(vb::Val(vb::Mid(teksti, p + int(alku.size())))));
}

bool On_tagi(const QString& t) { return t.startsWith(u'<') && t.endsWith(u'>'); }

}  // namespace

// The steps depend on each other's geometry: the number row's method places Väripohja, the scroll
// bar is set against its left edge, the text area ends at the bar, and the parsing measures lines
// against the text area. Changing that order would lay the text out to stale widths.
void Monivalinta::Rakenna_tekstinäyttö() {
  // The load builds only this screen, so the frame's bands are laid out
  // here as the other modes' builder lays them.
  Aloita_rakennus();
  Asettele_kysymysnumerot();
  Asettele_hissi();
  Sovita_kysymysteksti(Nykyinen().Tekstit[0]);
  LK_koti_lause.setFontSize(MODULE1::Sovita_sanojen_fonttikoko(
      static_cast<std::int32_t>(Tekstin_lähin(LK_tausta.Width() - LK_koti_lause.Left())),
      static_cast<std::int32_t>(Tekstin_lähin(LK_Vieras_Nappi.Height()))));
  LK_Vieras_lause.setFontSize(LK_koti_lause.Font().Size);
  Aseta_lausepalkki();
  Asettele_painikkeet();
  Näytä_laskuri();
  Arvo_vaihtoehdot();
  Asettele_vaihtoehdot();
  Asettele_kursori();
  // The cursor waits hidden until the button to the questions is pressed.
  Kursori.setVisible(false);
  Asettele_tekstipohja();
  Jäsennä_teksti();
}

void Monivalinta::Asettele_hissi() {
  Hissi.Move(Väripohja.Left() - Hissi.Width(), Väripohja.Top(), Hissi.Width(), Väripohja.Height());
  Hissi.setVisible(Tila == 4);
}

void Monivalinta::Asettele_tekstipohja() {
  Tekstipohja.Move(75, Väripohja.Top(), Hissi.Left() - 75, Väripohja.Height());
  Tekstipohja.setVisible(true);
}

void Monivalinta::Asettele_kysymysnumerot() {
  // The column takes 40 percent of the panel less 160: a panel of 10160 gives 4000.
  const double leveys = Tekstin_jako((Paneeli.Width() - 160) * 40, 100);
  Väripohja.Move(Paneeli.Width() - 85 - leveys, 75, leveys, Paneeli.Height() - 200);
  Vihjevalokuva.Move(Väripohja.Left(), Väripohja.Top(), Väripohja.Width(), Vihjevalokuva.Height());
  const double napin_korkeus = Tekstin_px() * 0.7;
  Btn_Siirry_Kysymyksiin.Move(Väripohja.Left(), Väripohja.Top() + Väripohja.Height() - napin_korkeus,
                              Väripohja.Width(), napin_korkeus);
  Btn_Siirry_Kysymyksiin.setVisible(true);
  Vihjevalokuva.setHeight(Btn_Siirry_Kysymyksiin.Top());
  Vihjevalokuva.setVisible(true);
  // The number row shares the button's rectangle, so one replaces the other when the reading ends.
  Numeropohja.Move(Btn_Siirry_Kysymyksiin.Left(), Btn_Siirry_Kysymyksiin.Top(), Btn_Siirry_Kysymyksiin.Width(),
                   Btn_Siirry_Kysymyksiin.Height());
  const double sivu = Numeropohja.Height();
  Btn_EdNumero.Move(Numeropohja.Left(), Numeropohja.Top(), sivu, sivu);
  Btn_SeurNumero.Move(Numeropohja.Left() + Numeropohja.Width() - sivu, Numeropohja.Top(), sivu, sivu);
  platform::Label& l0 = Kysymysnumero(0);
  const double laatikko = Numeropohja.Height() * 0.8;
  l0.setAutoSize(false);
  l0.setHeight(laatikko);
  l0.setWidth(laatikko);
  const int px = static_cast<int>(Tekstin_px());
  l0.setFontSize(px < 800 ? 12 : (px < 1000 ? 15 : 18));
  const double F = Tekstin_lähin(Btn_SeurNumero.Left() - Btn_EdNumero.Left() - Btn_SeurNumero.Width() - 50);
  const double askel = Tekstin_lähin(laatikko + 50);
  // As many boxes as fit between the arrows, from 1 to 10 and no more than there are questions.
  // With F = 4000 and boxes of 560 the step is 610, which gives 6.
  int b = askel > 0 ? static_cast<int>(F / askel) : 0;
  b = std::clamp<int>(b, 1, 10);
  b = std::min<int>(b, static_cast<int>(Monivalintatehtävä::Kysymykset.size()));
  // Half of the space left over goes before the first box, centring the row: 4000 - 6 * 610 = 340
  // moves it by 170.
  Teksti_x = Btn_EdNumero.Width() + Btn_EdNumero.Left() + 50 + Tekstin_jako(F - askel * b, 2);
  Teksti_y = static_cast<int>(Numeropohja.Top() + Tekstin_jako(Numeropohja.Height() - laatikko, 2));
  for (int k = 0; k < 10; ++k) Kysymysnumero(k).setVisible(false);
  for (int k = 0; k < b; ++k) {
    platform::Label& l = Kysymysnumero(k);
    l.setAutoSize(false);
    l.setFontSize(l0.Font().Size);
    l.Move(Teksti_x + k * (laatikko + 50), Teksti_y, laatikko, laatikko);
    l.setCaption(QString::number(k + 1));
    l.setBackStyle(1);
    l.setBackColor(Virheväri);
    l.setVisible(true);
  }
  // Virheväri doubles as the mark of an open question, which the answer check looks for when
  // choosing where to go next.
  Kysymysvärit.assign(Monivalintatehtävä::Kysymykset.size(), Virheväri);
  Kysymysnumero(0).setBackColor(Korostusväri);
  // This is the index of the last box in use, not their number; loops over the row run up to and
  // including it.
  Numerolaatikko = b - 1;
}

void Monivalinta::Aseta_tekstiväri(const QString& nimi) {
  QString n = nimi;
  if (n.startsWith(u'<')) n = n.mid(1, n.size() - 2);
  // An unknown name leaves the current colour in force, so unrecognised tags have no effect on the
  // words after them.
  if (const auto väri = MODULE1::Tunnettu_väri(n)) Tekstiväri = *väri;
}

void Monivalinta::Jäsennä_teksti() {
  Merkintäluku = 0;
  Aseta_tekstiväri(Sivun_värinimi);
  Tekstipohja.setBackColor(Tekstiväri);

  // Line breaks: one joins two lines with a blank, a blank line becomes a
  // paragraph mark, and the text ends with a blank.
  QString& t = Merkkiteksti;
  while (t.startsWith(u' ')) t.remove(0, 1);
  while (t.endsWith(u' ')) t.chop(1);
  if (!t.endsWith(u'\n')) t += QStringLiteral("\r\n");
  // The replacements shorten the text while the loop keeps its original bound, hence the check of
  // i against the current size.
  const int alkuperäinen = static_cast<int>(t.size());
  for (int i = 1; i <= alkuperäinen; ++i) {
    if (i > t.size() || t[i - 1] != u'\r') continue;
    const int pituus = static_cast<int>(t.size());
    if (i + 3 < pituus) {
      if (t.mid(i, 3) == QStringLiteral("\n\r\n"))
        t.replace(i - 1, 4, QString(QChar(Kappalemerkki)));
      else if (t[i] == u'\n')
        t.replace(i - 1, 2, QStringLiteral(" "));
    } else if (i + 1 <= pituus && t[i] == u'\n') {
      // A break at the very end, even a double one, becomes one blank, so no empty last paragraph
      // arises. The token loop needs that blank, as it stops when no separator is left.
      t.truncate(i - 1);
      t += u' ';
    }
  }

  // Words and tags, token by token.
  Tekstisanat.clear();
  Sanavärit.clear();
  Kappalealut.assign(1, 0);
  // The placeholder at index 0 makes the real picture marks start at 1, so Merkkirivejä is both
  // their count and the last index.
  Merkkitaulu.assign(1, {0, 0});
  Merkkirivejä = 0;
  Sana2.forEach([](int, platform::Label& l) {
    l.setVisible(false);
    l.setCaption(QString());
  });
  const auto käsittele = [&](const QString& token) {
    if (!token.startsWith(u'<') && !token.endsWith(u'>')) {
      const int indeksi = static_cast<int>(Tekstisanat.size());
      Tekstisanat << token;
      // Words and colours are pushed together and must stay equally long, since the same index is
      // used for both.
      Sanavärit.push_back(Tekstiväri);
      // The first 100 words go straight into labels of the same index, which the font search below
      // relies on.
      if (indeksi <= 99) {
        Sana2(indeksi).setCaption(token);
        Sana2(indeksi).setForeColor(Tekstiväri);
        Näytetyt_sanat[std::size_t(indeksi)] = indeksi;
      }
      return;
    }
    if (!On_tagi(token)) return;  // a fragment
    const QString iso = vb::UCase(token);
    if (iso.contains(QStringLiteral("<KUVA"))) {
      ++Merkkirivejä;
      // The mark holds the index of the next word to come, the first one its picture applies to.
      Merkkitaulu.push_back({static_cast<int>(Tekstisanat.size()), Luku_merkin_jälkeen(iso, QStringLiteral("BV"))});
    } else if (iso.contains(QStringLiteral("<ÄÄNI"))) {
      Merkintäluku = Luku_merkin_jälkeen(iso, QStringLiteral(":"));
    } else {
      Aseta_tekstiväri(token);
    }
  };
  const int n = static_cast<int>(t.size());
  int s = 1;
  const auto etsi = [&](QChar c, int alku) {
    const qsizetype p = t.indexOf(c, alku - 1);
    return p < 0 ? 0 : static_cast<int>(p) + 1;
  };
  while (s <= n) {
    const int sp = etsi(u' ', s);
    const int pm0 = etsi(QChar(Kappalemerkki), s);
    if (sp == 0 && pm0 == 0) break;
    // A missing paragraph mark is put far beyond the text so that the blank wins the comparison
    // below.
    const int pm = pm0 == 0 ? 100000 : pm0;
    // Skipping separators one at a time keeps runs of them from producing empty tokens.
    if (t[s - 1] == u' ' || t[s - 1] == QChar(Kappalemerkki)) {
      ++s;
      continue;
    }
    const int loppu = sp == 0 ? n + 1 : sp;
    if (pm < loppu) {
      const QString token = vb::Trim(vb::Mid(t, s, pm - s));
      // The paragraph begins at the word after this token. If the token is word 4, the size is
      // still 4 and the start is 5; a tag adds no word, so nothing is added. This must come before
      // käsittele makes the list longer.
      Kappalealut.push_back(static_cast<int>(Tekstisanat.size()) + (On_tagi(token) ? 0 : 1));
      käsittele(token);
      s = pm + 1;
    } else {
      käsittele(vb::Trim(vb::Mid(t, s, loppu - s)));
      s = loppu + 1;
    }
  }
  Sanamäärä = static_cast<int>(Tekstisanat.size()) - 1;
  Sana2.forEach([&](int k, platform::Label& l) {
    l.setFontName(QStringLiteral("Arial"));
    if (k > Sanamäärä) l.setCaption(QString());
  });
  Apulabel.setFontName(QStringLiteral("Arial"));
  Apu2.setFontName(QStringLiteral("Arial"));
  Apu2.setCaption(QStringLiteral(" "));

  // The first page at the largest size that fits, searched between 8 and 36.
  const int px = static_cast<int>(Tekstin_px());
  // From this word index on, a full line ends the page instead of wrapping. Before it, wrapping
  // continues and the font must shrink until the words fit, so narrower screens settle for fewer
  // words.
  const int sanaraja = px == 640 ? 25 : px == 800 ? 30 : px == 1024 ? 40 : 55;
  const double W = Tekstipohja.Width(), H = Tekstipohja.Height();
  int ala = 8, ylä = 36;
  double koe = (8 + 36) / 2;
  int L = -1;
  double h = 0;
  std::size_t q = 0;
  const auto aloittaa = [&](int i) { return q < Kappalealut.size() && Kappalealut[q] == i; };
  const auto seuraava_kappale = [&] {
    if (q + 1 < Kappalealut.size()) ++q;
  };
  // A bisection over whole sizes that redoes the layout for each trial. If 22 is too big, 15 and
  // 18 fit, 20 is too big and 19 fits, it ends at 19. The last pass is at the chosen size, so its
  // label positions and line table are kept.
  for (;;) {
    Fonttikoko = koe;
    Rivialut.assign(1, 0);
    Sana2.forEach([&](int, platform::Label& l) { l.setFontSize(koe); });
    Apulabel.setFontSize(koe);
    Apu2.setFontSize(koe);
    Apu2.setCaption(QStringLiteral(" "));
    Sanaväli = static_cast<int>(Tekstin_lähin(Apu2.Width()));
    h = Sana2(0).Height();
    Teksti_x = 200;
    // Word 0 starts a paragraph and so moves down two lines at once; starting two lines too high
    // brings it to y = 200.
    Teksti_y = static_cast<int>(Tekstin_lähin(200 - 2 * h));
    Rivialkuja = 1;
    int i = 0;
    q = 0;
    bool auki = true, yli = false;
    L = -1;
    while (i <= Sanamäärä && !yli && auki) {
      if (i > 99) {  // no label left for the word: the page ends before it
        L = i - 1;
        auki = false;
        break;
      }
      if (aloittaa(i)) {
        Teksti_x = 200;
        if (Teksti_y > 0) Rivialkuja += 2;
        Teksti_y = static_cast<int>(Tekstin_lähin(Teksti_y + 2 * h));
        if (Teksti_y <= H - h - 100) {
          Rivialut.resize(std::size_t(Rivialkuja) + 1, -1);
          Rivialut[std::size_t(Rivialkuja) - 1] = -1;
          // A paragraph takes two entries, -1 for the blank line and the index of its first word.
          Rivialut[std::size_t(Rivialkuja)] = i;
        } else {
          // The paragraph starts below the page, so just its blank line stays counted.
          --Rivialkuja;
          Rivialut.resize(std::size_t(Rivialkuja) + 1, -1);
          Rivialut[std::size_t(Rivialkuja)] = -1;
        }
        seuraava_kappale();
      }
      platform::Label& l = Sana2(i);
      l.Move(Teksti_x, Teksti_y);
      if (l.Left() + l.Width() <= W - 200) {
        Teksti_x += l.Width() + Sanaväli;
      } else if (i >= sanaraja) {
        L = i - 1;
        auki = false;
        break;
      } else {
        Teksti_x = 200;
        Teksti_y = static_cast<int>(Tekstin_lähin(Teksti_y + h));
        if (Teksti_y <= H - h - 100) {
          ++Rivialkuja;
          Rivialut.resize(std::size_t(Rivialkuja) + 1, -1);
          Rivialut[std::size_t(Rivialkuja)] = i;
        }
        l.Move(Teksti_x, Teksti_y);
        Teksti_x += l.Width() + Sanaväli;
        // A word that fills the line by itself sends the next one to a new line.
        if (Teksti_x > W - 200) {
          Teksti_x = 200;
          Teksti_y = static_cast<int>(Tekstin_lähin(Teksti_y + h));
        }
      }
      // The bottom margin of 100 is crossed, so this size is rejected.
      if (l.Top() + l.Height() > H - 100) yli = true;
      ++i;
    }
    if (auki) L = i - 1;
    if (yli) {
      ylä = static_cast<int>(koe);
      // A page too big even at the smallest size keeps that size.
      if (ylä <= ala) break;
      koe = (ylä + ala) / 2;
      continue;
    }
    if (ylä - ala > 1) {
      ala = static_cast<int>(koe);
      koe = (ylä + ala) / 2;
    }
    if (ylä - ala <= 1) break;
  }

  // The lines just below the first page, partly inside the area or below it.
  int i = L + 1;
  Teksti_x = 200;
  Teksti_y = static_cast<int>(Tekstin_lähin(Teksti_y + h));
  // E counts the lines after the first page, first those partly in view and later the rest of the
  // text; it ends up as the range of the scroll bar.
  int E = (i <= Sanamäärä && Teksti_y < H) ? 1 : 0;
  bool alla_kirjattu = false;
  while (Teksti_y < H && i <= Sanamäärä && i <= 99) {
    if (aloittaa(i)) {
      Teksti_x = 200;
      // The pen has already moved one line below the page, so a paragraph starting right there
      // needs one more line, and later ones two.
      const int askel = alla_kirjattu ? 2 : 1;
      Teksti_y = static_cast<int>(Tekstin_lähin(Teksti_y + askel * h));
      E += askel;
      alla_kirjattu = true;
      if (Teksti_y > H + h) {
        E -= 1;
      } else if (Teksti_y > H) {
        E -= 2;
      } else {
        // The blank line before the paragraph has its entry too, so that
        // the line table stays in step with the count.
        Rivialut.push_back(-1);
        Rivialut.push_back(i);
      }
      seuraava_kappale();
    }
    platform::Label& l = Sana2(i);
    l.Move(Teksti_x, Teksti_y);
    const bool mahtuu = l.Left() + l.Width() <= W - 200;
    if (mahtuu && Teksti_y < H) {
      if (!alla_kirjattu) {
        Rivialut.push_back(i);
        alla_kirjattu = true;
      }
      Teksti_x += l.Width() + Sanaväli;
      // The word is at least partly in view, so the first page's last word moves on to it.
      ++L;
    } else if (!mahtuu) {
      Teksti_x = 200;
      Teksti_y = static_cast<int>(Tekstin_lähin(Teksti_y + h));
      ++E;
      if (Teksti_y <= H)
        Rivialut.push_back(i);
      else
        --E;
      l.Move(Teksti_x, Teksti_y);
      if (Teksti_y < H) ++L;
      Teksti_x += l.Width() + Sanaväli;
      if (Teksti_x > W - 200) {
        Teksti_x = 200;
        Teksti_y = static_cast<int>(Tekstin_lähin(Teksti_y + h));
      }
    }
    ++i;
  }
  // From here Rivialkuja includes the partly visible lines, so a redrawn page fills the area to
  // its edge.
  Rivialkuja += E;

  // The first page shown.
  Ensimmäinen_näkyvä = 0;
  // An empty text leaves L at -1; the run of labels must still have a valid last index.
  Viimeinen_näkyvä = std::max(L, 0);
  for (int k = 0; k <= L; ++k) {
    Sana2(k).setCaption(Tekstisanat[k]);
    Sana2(k).setVisible(true);
  }
  for (int k = 0; k < L; ++k) {
    platform::Label &a = Sana2(k), &b = Sana2(k + 1);
    // Gaps within a line are closed; a word that begins the next line lies further left and is not
    // touched.
    if (a.Left() + a.Width() < b.Left()) b.setLeft(a.Left() + a.Width() + Sanaväli);
  }

  // The line table of the rest of the text, measured rather than laid out.
  Apu2.setCaption(QStringLiteral(" "));
  const int väli = static_cast<int>(Tekstin_lähin(Apu2.Width()));
  // The border is removed so that it does not add to the measured widths, and is restored once the
  // table is done.
  Apu2.setBorderStyle(0);
  double R = 0;
  bool kirjattu = false, kappale = false;
  for (int j = L + 1; j <= Sanamäärä; ++j) {
    Apu2.setCaption(Tekstisanat[j]);
    for (int alku : Kappalealut)
      if (alku == j) {
        E += 2;
        Rivialut.push_back(-1);
        Rivialut.push_back(j);
        R = 0;
        kappale = true;
      }
    // The first word after the page opens a line unless a paragraph start has already entered it.
    if (!kirjattu && !kappale) {
      ++E;
      Rivialut.push_back(j);
      kirjattu = true;
    }
    R = R == 0 ? Apu2.Width() : Tekstin_lähin(R + väli + Apu2.Width());
    // With W = 6400 the limit is 6000: a line of 5500, a gap of 60 and a word of 500 make 6060, so
    // the word opens a new line and R restarts at 500.
    if (R > W - 400) {
      ++E;
      Rivialut.push_back(j);
      R = Tekstin_lähin(Apu2.Width());
    }
  }
  // Zero silences Hissi_Change while the bar's value and range are set; the value 1 given
  // afterwards turns it on with the text at its first line.
  Edellinen_hissi = 0;
  Hissi.setValue(Hissi.Min());
  Hissi.setMax(Hissi.Min() + E);

  Apu2.setBorderStyle(1);
  Apu2.setCaption(QStringLiteral(" "));
  // A text of one or two lines still scrolls a line a page.
  Hissi.setLargeChange(std::max(1, Rivialkuja - 2));
  Edellinen_hissi = 1;
  Paneeli.Refresh();
  Tekstipohja.Refresh();
  OL_Panel.Refresh();
  if (Merkkirivejä > 0) {
    // Index 1 is the first real picture mark.
    Kuvanumero = Merkkitaulu[1][1];
    Näytä_valokuva();
  }
}

// The photo shows the picture of the text section that the page begins in.
void Monivalinta::Näytä_valokuva() {
  // Number 0, which the placeholder entry also carries, clears the photo.
  if (Kuvanumero > 0)
    IMAGES::Lataa_kuva(Vihjevalokuva, QStringLiteral("W"), QStringLiteral("P"), static_cast<std::int16_t>(Kuvanumero));
  else
    Vihjevalokuva.setPicture(QImage());
  Vihjevalokuva.Refresh();
}
