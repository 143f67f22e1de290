/*
 * Lays out the pupil's report and draws it either on a printer job or into a preview picture.
 * Aloita_tuloste opens the output, Aseta_sivun_reunukset turns the page into a text area, and the
 * section functions then write at a current position kept in millimetres. All of them share the
 * one state behind T(), so there is one output at a time and it is not for use from two threads.
 * The pupil's name must be set before the summary is printed, and Lopeta_tuloste closes the job or
 * hands over the preview.
 */
#include "vocabulary/frame/RAPORTTIbas.h"

#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/Oppilas.h"

#include "platform/forms/picturebox.h"
#include "platform/forms/printing.h"

#include <QDate>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <cmath>
#include <optional>

namespace RAPORTTIbas {

namespace {

constexpr double Vasen = 20, Ylä = 20, Oikea = 20, Ala = 30, Sisennys = 7;

// The painter pointer is set exactly while auki is true, and työ only while a printer job is open.
// Neither is owned here: the painter belongs to the job or is esikatselija, which paints on sivu.
struct Tuloste {
  bool tulostin = false;
  platform::PictureBox* esikatselu = nullptr;
  platform::PrintRun* työ = nullptr;  // the printer's job
  QImage sivu;
  QPainter esikatselija;
  QPainter* piirtäjä = nullptr;  // the job's painter, or the preview's
  double paperi_l = 210, paperi_k = 300;
  double px_mm = 1;         // device pixels per millimetre
  double aukko_x = 0, aukko_y = 0;  // printer: the unprintable border
  double x = 0, y = 0;      // output position, from the margins' corner
  // First the size of the printable area or the paper; after Aseta_sivun_reunukset, the area
  // inside the margins.
  double leveys = 0, korkeus = 0;
  QFont fontti{QStringLiteral("Arial")};
  double pisteet = 12;
  int sivu_nro = 1;
  QString oppilas;
  bool auki = false;
};

// Built at the first call and not at program start, so that the font and the painter are not made
// before the application is.
Tuloste& T() {
  static Tuloste t;
  return t;
}

void Sovella_fontti() {
  auto& t = T();
  QFont f = t.fontti;
  // Points to millimetres to device pixels: 12 points are 4.23 mm, which is 100 pixels at 600 dpi.
  // The size is set in pixels so that text keeps its proportion to the page in a small preview
  // too; Qt takes no size below 1.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(t.pisteet / 72.0 * 25.4 * t.px_mm))));
  t.fontti = f;
  if (t.auki) t.piirtäjä->setFont(f);
}

// Millimetres from the margins' corner to the device, the printer's
// unprintable border taken off.
QPointF Laitteelle(double x, double y) {
  const auto& t = T();
  // With an unprintable border of 5 mm, x = 0 lands 15 mm from the printable edge, which is 20 mm
  // from the paper's edge.
  return {(x + Vasen - t.aukko_x) * t.px_mm, (y + Ylä - t.aukko_y) * t.px_mm};
}

}  // namespace

// On false the output is closed: later calls still move the position but draw nothing. The caller
// keeps ownership of the run and must not destroy it before Lopeta_tuloste.
bool Aloita_tuloste(platform::PictureBox* esikatselu, bool tulostimelle, double paperin_leveys, double paperin_korkeus,
                   platform::PrintRun* työ) {
  auto& t = T();
  // An output left open: a job is its run's, only the preview is ended here.
  if (t.auki && !t.työ) t.esikatselija.end();
  t.auki = false;
  t.työ = nullptr;
  t.piirtäjä = nullptr;
  t.tulostin = tulostimelle;
  t.paperi_l = paperin_leveys;
  t.paperi_k = paperin_korkeus;
  t.sivu_nro = 1;
  t.x = t.y = 0;
  Piirretyt_tekstit.clear();
  if (tulostimelle) {
    if (!työ || !työ->beginJob()) return false;
    työ->sheet();
    t.työ = työ;
    t.piirtäjä = työ->painter();
    const QPrinter& laite = *työ->printer();
    t.px_mm = laite.logicalDpiX() / 25.4;
    const QRectF tulostusalue = laite.pageLayout().paintRect(QPageLayout::Millimeter);
    // The border is taken as equal on opposite sides: 210 mm paper with 200 mm printable gives 5
    // mm.
    t.aukko_x = (paperin_leveys - tulostusalue.width()) / 2;
    t.aukko_y = (paperin_korkeus - tulostusalue.height()) / 2;
    t.leveys = tulostusalue.width();
    t.korkeus = tulostusalue.height();
  } else {
    if (!esikatselu) return false;
    t.esikatselu = esikatselu;
    t.aukko_x = t.aukko_y = 0;
    // The box takes the page's shape.
    const double suhde_k = esikatselu->Height() / paperin_korkeus, suhde_l = esikatselu->Width() / paperin_leveys;
    // The smaller scale wins, so the box only shrinks. A box of 4200 by 4200 for 210 by 300 has
    // scales 20 and 14, and its width becomes 210 * 14 = 2940.
    if (suhde_k < suhde_l)
      esikatselu->setWidth(paperin_leveys * suhde_k);
    else
      esikatselu->setHeight(paperin_korkeus * suhde_l);
    // Read after the resizing above, since the image must match the new shape. At least one pixel
    // each way, because a painter cannot begin on an empty image.
    const QRect px = esikatselu->pixelGeometry();
    t.sivu = QImage(std::max(px.width(), 1), std::max(px.height(), 1), QImage::Format_RGB32);
    t.sivu.fill(Qt::white);
    t.px_mm = t.sivu.width() / paperin_leveys;
    t.leveys = paperin_leveys;
    t.korkeus = paperin_korkeus;
    if (!t.esikatselija.begin(&t.sivu)) return false;
    t.piirtäjä = &t.esikatselija;
  }
  t.auki = true;
  t.piirtäjä->setPen(Qt::black);
  // Needs both px_mm and auki set, otherwise the font would get a wrong size or not reach the
  // painter.
  Sovella_fontti();
  return true;
}

void Lopeta_tuloste() {
  auto& t = T();
  // A second call does nothing, so callers may close an output that the report has already closed.
  if (!t.auki) return;
  t.auki = false;
  t.piirtäjä = nullptr;
  if (t.työ) {
    t.työ->endJob();
    t.työ = nullptr;
    return;
  }
  // The painter is ended before the image is handed over to the box.
  t.esikatselija.end();
  if (t.esikatselu) t.esikatselu->setPicture(t.sivu);
}

void Aseta_sivun_reunukset() {
  auto& t = T();
  // Call it once for an output: on a printer the margins are taken from the current width, so a
  // second call would take them again. A preview of 210 by 300 mm gives 170 by 250.
  t.leveys = std::round((t.tulostin ? t.leveys : t.paperi_l) - Vasen - Oikea);
  t.korkeus = std::round((t.tulostin ? t.korkeus : t.paperi_k) - Ylä - Ala);
  t.fontti = QFont(QStringLiteral("Arial"));
  t.pisteet = 12;
  Sovella_fontti();
}

double Tulostusleveys() { return T().leveys; }
double Tulostuskorkeus() { return T().korkeus; }

void Aseta_vaakakohta(double x) { T().x = x; }
void Aseta_pystykohta(double y) { T().y = y; }
void Aseta_kohta(double x, double y) {
  Aseta_pystykohta(y);
  Aseta_vaakakohta(x);
}
double Anna_vaakakohta() { return T().x; }
double Anna_pystykohta() { return T().y; }

// Measured in the current font, so the font must be chosen before a text is aligned by its width.
double Tekstin_leveys(const QString& teksti) {
  const auto& t = T();
  return QFontMetricsF(t.fontti).horizontalAdvance(teksti) / t.px_mm;
}

// The height is the font's line height whatever the text, which is how an empty text makes an
// empty line.
double Tekstin_korkeus(const QString&) {
  const auto& t = T();
  return QFontMetricsF(t.fontti).height() / t.px_mm;
}

void Tulosta_teksti(const QString& teksti, bool jää_riville) {
  auto& t = T();
  if (t.auki && !teksti.isEmpty()) {
    const QPointF kohta = Laitteelle(t.x, t.y);
    // The position is the top of the line, while drawText wants the baseline; the ascent makes up
    // the difference.
    t.piirtäjä->drawText(QPointF(kohta.x(), kohta.y() + QFontMetricsF(t.fontti).ascent()), teksti);
  }
  if (Kirjaa_tekstit && !teksti.isEmpty()) Piirretyt_tekstit << teksti;
  if (jää_riville) {
    t.x += Tekstin_leveys(teksti);
  } else {
    // A finished line returns to the left edge and not to the column it began from, so callers set
    // the column again.
    t.x = 0;
    t.y += Tekstin_korkeus(teksti);
  }
}

// An empty name or a size of 0 keeps the present one. One call changes one style, and bold stays
// on until a call turns it off.
void Aseta_fontti(const QString& nimi, double koko, int tyyli, bool päällä) {
  auto& t = T();
  if (!nimi.isEmpty()) t.fontti.setFamily(nimi);
  if (koko != 0) t.pisteet = koko;
  if (tyyli == 1) t.fontti.setBold(päällä);
  if (tyyli == 2) t.fontti.setItalic(päällä);
  if (tyyli == 3) t.fontti.setUnderline(päällä);
  Sovella_fontti();
}

// Columns are 7 mm wide. From the indent, column 3 is 7 + 21 = 28 mm. Otherwise they count from
// the column the position is in: at 25.4 mm, 25 / 7 gives 3, and one column on is 28 mm.
void Siirry_sarakkeeseen(int sarake, bool sisennyksestä) {
  auto& t = T();
  if (sisennyksestä)
    t.x = Sisennys + 7.0 * sarake;
  else
    t.x = 7.0 * (sarake + static_cast<int>(std::lround(t.x)) / 7);
}

void Piirrä_laatikko(double x, double y, double leveys, double korkeus) {
  auto& t = T();
  if (!t.auki) return;
  t.piirtäjä->setBrush(Qt::NoBrush);
  t.piirtäjä->drawRect(QRectF(Laitteelle(x, y), Laitteelle(x + leveys, y + korkeus)));
}

void Uusi_sivu() {
  auto& t = T();
  if (t.tulostin) {
    if (t.työ) t.työ->sheet();
    ++t.sivu_nro;
  } else {
    // The preview has a single image, so a new page wipes the one before it, and the page left at
    // the end is the one shown.
    t.sivu.fill(Qt::white);
    ++Sivulaskuri;
  }
  t.x = t.y = 0;
}

std::int16_t Anna_sivunumero() { return T().tulostin ? static_cast<std::int16_t>(T().sivu_nro) : Sivulaskuri; }

void Aseta_oppilaan_nimi() { T().oppilas = MODULE1::Nykyinen_oppilas.Nimi.trimmed(); }

void Piirrä_sivun_kehys() { Piirrä_laatikko(0, 0, Tulostusleveys(), Tulostuskorkeus()); }

std::int16_t Avun_osuus() {
  // From the record alone, so that a session read back from its results
  // file shows its own figure: helps per item answered ("kohtaa" of the
  // topics).
  const auto& tulos = MODULE1::Istunnon_tulokset;
  // Twelve attempts and three helps give 25. Several helps for one item could pass 100, hence the
  // limit; no attempts give 0 and avoid a division by zero.
  long kohtia = 0;
  for (std::size_t a = 1; a < tulos.Aiheet.size(); ++a) kohtia += std::max<int>(tulos.Aiheet[a].Yrityksiä, 0);
  if (kohtia <= 0) return 0;
  return static_cast<std::int16_t>(std::min<long>(100, std::lround(100.0 * std::max<int>(tulos.Apuja, 0) / double(kohtia))));
}

namespace {

const QString Arial = QStringLiteral("Arial"), Times = QStringLiteral("Times New Roman"),
              Symbol = QStringLiteral("Symbol");
// The tick of a level in use: in the Symbol face this letter's code is the
// radical sign (the face maps its codes, not Unicode's radical).
const QString Rasti = QStringLiteral("Ö");

double Y() { return std::round(Anna_pystykohta()); }

void Times10() {
  Aseta_fontti(Times, 10, 1, false);
}

}  // namespace

void Tulosta_yhteenveto() {
  const auto& tulos = MODULE1::Istunnon_tulokset;
  const QString päivä = QDate::currentDate().toString(QStringLiteral("d.M.yyyy"));
  Aseta_fontti(Arial, 14, 1, true);
  Aseta_kohta(7, 7);
  Tulosta_teksti(QStringLiteral("Orvi-sorvanta, ") + QStringLiteral(" ") + GLOBAL::Kielen_nimi, true);
  Aseta_fontti(Arial, 12, 1, false);
  // Aligned to the right, 7 mm inside the frame, by the width in the font set just above.
  Aseta_kohta(Tulostusleveys() - Tekstin_leveys(päivä) - 7, Y());
  Tulosta_teksti(päivä, false);
  const QString sivu = QStringLiteral("sivu ") + QString::number(Anna_sivunumero());
  Times10();
  Aseta_kohta(Tulostusleveys() - Tekstin_leveys(sivu) - 7, Y());
  Tulosta_teksti(sivu, false);
  Tulosta_teksti(QString(), false);
  Tulosta_teksti(QString(), false);
  Aseta_fontti(Times, 12, 1, true);
  Aseta_kohta(7, Y());
  Tulosta_teksti(QStringLiteral("Oppilas:"), true);
  Siirry_sarakkeeseen(1, false);
  Tulosta_teksti(T().oppilas, false);
  Times10();
  Aseta_kohta(7, Y());
  Tulosta_teksti(QStringLiteral("Yhteistulos:"), true);
  Siirry_sarakkeeseen(1, false);
  Tulosta_teksti(QStringLiteral("%1 %, %2 tehtävää").arg(tulos.Keskiarvo).arg(tulos.Tehtäviä), true);
  Siirry_sarakkeeseen(4, false);
  const QStringList tasot{QStringLiteral("alkeet "), QStringLiteral("keskitaso "), QStringLiteral("edistynyt ")};
  for (int i = 0; i < 3; ++i) {
    Times10();
    Tulosta_teksti(tasot[i], true);
    Aseta_fontti(Symbol, 10, 1, false);
    const QString merkki = GLOBAL::Käytetyt_tasot[i] != 0 ? Rasti : QString();
    if (i < 2) {
      Tulosta_teksti(merkki, true);
      Siirry_sarakkeeseen(2, false);
    } else {
      Tulosta_teksti(merkki, false);
    }
  }
  Times10();
  Aseta_kohta(7, Y());
  Tulosta_teksti(QStringLiteral("Avun käyttö: "), true);
  Siirry_sarakkeeseen(1, false);
  // The line is left open here; the first empty text of the topic section ends it.
  Tulosta_teksti(QString::number(Avun_osuus()) + QStringLiteral(" %"), true);
}

namespace {

void Aloita_aiheosio() {
  Times10();
  Tulosta_teksti(QString(), false);
  Tulosta_teksti(QString(), false);
  Aseta_fontti(Arial, 12, 1, true);
  Aseta_kohta(7, Y());
  Tulosta_teksti(QStringLiteral("Tulos aihepiireittäin ja virheelliset sanat"), false);
  Times10();
}

void Jatkuu_uudelle_sivulle() {
  Times10();
  const QString jatkuu = QStringLiteral("jatkuu ...");
  Aseta_kohta(Tulostusleveys() - Tekstin_leveys(jatkuu) - 7, Tulostuskorkeus() - Tekstin_korkeus(jatkuu) - 7);
  Tulosta_teksti(jatkuu, false);
}

void Seuraava_sivu() {
  Uusi_sivu();
  Piirrä_sivun_kehys();
  Tulosta_yhteenveto();
}

QString Virhesana(const VirhesanaTietue& v) {
  return v.Sana.trimmed() + QStringLiteral(" (") + QString::number(v.Taso) + QStringLiteral(")");
}

}  // namespace

// A preview stops when the page viimeinen_sivu is full, which leaves that page in the image. A
// printer ignores the limit.
void Tulosta_aihepiiritulokset(std::int16_t viimeinen_sivu) {
  const auto& tulos = MODULE1::Istunnon_tulokset;
  Aloita_aiheosio();
  Times10();
  const double h = Tekstin_korkeus(QStringLiteral("Äy"));
  const double raja = Tulostuskorkeus() - 7;
  for (int a = 1; a <= 35; ++a) {
    const AiheTulosTietue& aihe = tulos.Aiheet[a];
    if (aihe.Yrityksiä <= 0) continue;
    // Counts the wrong words up to the first blank one, 51 at most. Place 51 only tells that the
    // list went on, and is printed as three dots.
    int n = 0;
    while (n < 51 && !aihe.Virhesanat[n + 1].Sana.trimmed().isEmpty()) ++n;
    // Three words to a row, rounded up, and one row even without words: 7 words give 6 / 3 + 1 = 3
    // rows.
    const int rivit = (n > 0 ? (n - 1) / 3 : 0) + 1;
    Times10();
    // The three extra lines are the heading with the empty texts around it, so a topic is not
    // split between two pages.
    if (Y() + (rivit + 3) * h > raja) {
      Jatkuu_uudelle_sivulle();
      if (!T().tulostin && Sivulaskuri == viimeinen_sivu) return;
      Seuraava_sivu();
      Aloita_aiheosio();
    }
    Times10();
    Tulosta_teksti(QString(), false);
    Siirry_sarakkeeseen(2, true);
    Tulosta_teksti(QStringLiteral("%1 (%2 %, %3 kohtaa)").arg(aihe.Nimi.trimmed()).arg(aihe.Prosentti).arg(aihe.Yrityksiä),
                   false);
    Tulosta_teksti(QString(), false);
    for (int k = 1; k <= rivit; ++k) {
      Siirry_sarakkeeseen(3, true);
      const double x = Anna_vaakakohta();
      const double w = std::round((Tulostusleveys() - x - 7) / 3);
      for (int sarake = 0; sarake < 3; ++sarake) {
        // The words run down the columns: with three rows the first row holds words 1, 4 and 7. A
        // full list has 17 rows, and place 51 falls in the last cell.
        const int paikka = sarake * rivit + k;
        if (sarake > 0) Aseta_kohta(x + sarake * w, Y());
        if (paikka <= 51 && paikka <= n)
          Tulosta_teksti(paikka == 51 ? QStringLiteral("...") : Virhesana(aihe.Virhesanat[paikka]), true);
      }
      Tulosta_teksti(QString(), false);
    }
  }
}

void Tulosta_tyyppitulokset() {
  const auto& tulos = MODULE1::Istunnon_tulokset;
  Times10();
  const double h10 = Tekstin_korkeus(QStringLiteral("Äy"));
  Aseta_fontti(Arial, 12, 1, false);
  const double h12 = Tekstin_korkeus(QStringLiteral("Äy"));
  Times10();
  // Two empty lines, the heading in 12 points, one more empty line and six rows: nine small lines
  // and one large. The table is kept whole on one page.
  if (Y() + 9 * h10 + h12 > Tulostuskorkeus() - 7) {
    Jatkuu_uudelle_sivulle();
    Seuraava_sivu();
  }
  Times10();
  Tulosta_teksti(QString(), false);
  Tulosta_teksti(QString(), false);
  Aseta_fontti(Arial, 12, 1, true);
  Aseta_kohta(7, Y());
  Tulosta_teksti(QStringLiteral("Tulos tehtävätyypeittäin (tulos-% / tehdyt tehtävät)"), false);
  Times10();
  Tulosta_teksti(QString(), false);
  for (int i = 0; i < 6; ++i) {
    Siirry_sarakkeeseen(3, true);
    const double w = std::round((Tulostusleveys() - 28 - 7) / 3);
    for (int j = 0; j < 3; ++j) {
      // The 18 types run down three columns of six, so the first row shows places 0, 6 and 12.
      const TyyppiTulosTietue& t = tulos.Tyypit[i + 6 * j];
      Aseta_kohta(28 + j * w, Y());
      Tulosta_teksti(t.Nimi.trimmed(), true);
      const QString s = QStringLiteral("%1/%2").arg(t.Keskiarvo).arg(t.Määrä);
      Aseta_kohta(28 + (j + 1) * w - Tekstin_leveys(s) - 7, Y());
      // A type that has not been practised shows its name without a result.
      if (s != u"0/0") Tulosta_teksti(s, true);
    }
    Tulosta_teksti(QString(), false);
  }
}

// Needs an open output and closes it at the end. The margins come first because the frame and the
// alignment use the text area, and -1 matches no page number, so all the topics are printed.
void Tulosta_raportti() {
  Aseta_sivun_reunukset();
  Piirrä_sivun_kehys();
  Tulosta_yhteenveto();
  Tulosta_aihepiiritulokset(-1);
  Tulosta_tyyppitulokset();
  Lopeta_tuloste();
}

}  // namespace RAPORTTIbas
