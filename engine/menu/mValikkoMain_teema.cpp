// Menu themes: the key-and-value lines of a ".mtk" file into a menu style,
// the values a theme leaves out derived from those it gives, and the menu
// font fitted to the menu area.
#include "engine/menu/Valikkoikkuna.h"
#include "engine/menu/mGrafiikka.h"
#include "engine/menu/mValikkoMain_lukijat.h"
#include "engine/shell/tuote.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <functional>

namespace mValikkoMain {

namespace {

namespace vb = platform::vb;
using mGrafiikka::Sävy;

// Marks a colour or a font name that the theme has not given. The test is on the text itself, so
// only the exact string "-1" counts as unset.
const QString Asettamaton = QStringLiteral("-1");
// The boundary between light and dark colours: (128, 128, 126).
constexpr std::int32_t Vaalean_raja = 8290688;

// What one theme line's value gives, by kind.
struct Arvo {
  // Empty tokens are kept here. The line "VALINTA = 10 20 30" gives "10", "20" and "30".
  QStringList osat;  // the tokens after the separator
  QString teksti;    // the tokens joined with single spaces
};

// Cuts the decimals towards zero and clamps before the cast, because casting a double outside the
// 16-bit range is undefined. "6.9" gives 6 and "40000" gives 32767.
std::int16_t Kokonaisluku(const Arvo& a) {
  return static_cast<std::int16_t>(std::clamp(std::trunc(vb::Val(a.teksti)), -32768.0, 32767.0));
}
double Luku(const Arvo& a) { return vb::Val(a.teksti); }
// The words TRUE and FALSE are taken in either case; otherwise a number other than zero is true,
// so both "1" and "-1" switch the flag on.
bool Lippu(const Arvo& a) {
  const QString sana = vb::UCase(vb::Trim(a.teksti));
  if (sana == QStringLiteral("TRUE")) return true;
  if (sana == QStringLiteral("FALSE")) return false;
  return vb::Val(a.teksti) != 0;
}
// Three whole numbers; a line with fewer leaves the colour as it was.
std::optional<QString> Väri(const Arvo& a) {
  // The setters test for nullopt and then write nothing. Tokens after the third are ignored.
  if (a.osat.size() < 3) return std::nullopt;
  std::array<std::int32_t, 3> k{};
  for (int i = 0; i < 3; ++i) {
    const double v = vb::Val(a.osat[i]);
    // The clamp is to the 16-bit range, not to 0 to 255, so a component of 300 reaches
    // Muodosta_väri as 300.
    k[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(std::clamp(std::trunc(v), -32768.0, 32767.0));
  }
  // Colours are kept as decimal text, which lets the same field hold either a colour number or the
  // unset marker.
  return QString::number(mGrafiikka::Muodosta_väri(k[0], k[1], k[2]));
}

// Text that is not a number reads as 0. The unset marker would read as the number -1, so Täydennä
// fills a field before it does arithmetic on it.
std::int32_t Väriluku(const QString& väri) { return väri.toInt(); }
bool Asetettu(const QString& väri) { return väri != Asettamaton; }

using Asettaja = std::function<void(Valikkotyyli&, const Arvo&, double& sävyero)>;

// Adds six keys for one font under its prefix, such as "VALIKKOTXT.FONTSIZE". The lambdas capture
// a pointer to member rather than a style, so one table serves whichever style is passed in at
// call time.
void Lisää_fonttiavaimet(QHash<QString, Asettaja>& avaimet, const QString& etuliite, Valikkofontti Valikkotyyli::*f) {
  avaimet.insert(etuliite + QStringLiteral(".FONTNAME"), [f](Valikkotyyli& t, const Arvo& a, double&) { (t.*f).Nimi = a.teksti; });
  avaimet.insert(etuliite + QStringLiteral(".FONTSIZE"), [f](Valikkotyyli& t, const Arvo& a, double&) { (t.*f).Koko = Luku(a); });
  avaimet.insert(etuliite + QStringLiteral(".FONTBOLD"), [f](Valikkotyyli& t, const Arvo& a, double&) { (t.*f).Lihavoitu = Lippu(a); });
  avaimet.insert(etuliite + QStringLiteral(".FONTITALIC"), [f](Valikkotyyli& t, const Arvo& a, double&) { (t.*f).Kursivoitu = Lippu(a); });
  avaimet.insert(etuliite + QStringLiteral(".FONTUNDERLINE"),
                 [f](Valikkotyyli& t, const Arvo& a, double&) { (t.*f).Alleviivattu = Lippu(a); });
  avaimet.insert(etuliite + QStringLiteral(".FONTCOLOR"), [f](Valikkotyyli& t, const Arvo& a, double&) {
    if (auto v = Väri(a)) (t.*f).Väri = *v;
  });
}

// A colour key that sets one or more colour fields.
Asettaja Väriasetus(std::initializer_list<QString Valikkotyyli::*> kentät) {
  // The list is copied into a vector because the array behind an initializer_list dies with the
  // call, while the returned setter lives on in the static table.
  std::vector<QString Valikkotyyli::*> k(kentät);
  return [k](Valikkotyyli& t, const Arvo& a, double&) {
    if (auto v = Väri(a))
      for (auto kenttä : k) t.*kenttä = *v;
  };
}
// The group numbers index a three-element array without a check, so a caller may pass 0, 1 and 2
// only.
Asettaja Tasoväri(std::array<QString, 3> Valikkotyyli::*taulu, std::initializer_list<int> ryhmät) {
  std::vector<int> r(ryhmät);
  return [taulu, r](Valikkotyyli& t, const Arvo& a, double&) {
    if (auto v = Väri(a))
      for (int g : r) (t.*taulu)[static_cast<std::size_t>(g)] = *v;
  };
}
// Touches the colour alone; name, size and flags of the listed fonts stay as other keys left them.
Asettaja Tekstiväri(std::initializer_list<Valikkofontti Valikkotyyli::*> fontit) {
  std::vector<Valikkofontti Valikkotyyli::*> f(fontit);
  return [f](Valikkotyyli& t, const Arvo& a, double&) {
    if (auto v = Väri(a))
      for (auto fontti : f) (t.*fontti).Väri = *v;
  };
}
// Has no "leave as it was" case as the colour setters have: the number read is written to every
// listed field, and one value can thus fill all four margins.
Asettaja Kokonaislukuasetus(std::initializer_list<std::int16_t Valikkotyyli::*> kentät) {
  std::vector<std::int16_t Valikkotyyli::*> k(kentät);
  return [k](Valikkotyyli& t, const Arvo& a, double&) {
    for (auto kenttä : k) t.*kenttä = Kokonaisluku(a);
  };
}

// Built on the first call and shared read-only after that. The keys must be written in upper case,
// since Käytä_riviä upper-cases the key of a line before looking it up.
const QHash<QString, Asettaja>& Avaimet() {
  static const QHash<QString, Asettaja> avaimet = [] {
    using T = Valikkotyyli;
    // Inserting a key that is already present replaces its setter, so a new key must not repeat
    // one of those the font prefixes produce.
    QHash<QString, Asettaja> a;
    Lisää_fonttiavaimet(a, QStringLiteral("VALIKKOTXT"), &T::Valikkoteksti);
    Lisää_fonttiavaimet(a, QStringLiteral("HARJOITUSTXT"), &T::Harjoitusteksti);
    Lisää_fonttiavaimet(a, QStringLiteral("PASSIIVIVALIKKOTXT"), &T::Passiivinen_valikkoteksti);
    Lisää_fonttiavaimet(a, QStringLiteral("PASSIIVIHARJOITUSTXT"), &T::Passiivinen_harjoitusteksti);
    Lisää_fonttiavaimet(a, QStringLiteral("AKTIIVIHARJOITUSTXT"), &T::Aktiivinen_harjoitusteksti);
    Lisää_fonttiavaimet(a, QStringLiteral("AKTIIVIVALIKKOTXT"), &T::Aktiivinen_valikkoteksti);
    a.insert(QStringLiteral("NIMI"), [](T& t, const Arvo& v, double&) { t.Nimi = v.teksti; });
    a.insert(QStringLiteral("LEFT"), Kokonaislukuasetus({&T::Vasen}));
    a.insert(QStringLiteral("TOP"), Kokonaislukuasetus({&T::Ylä}));
    a.insert(QStringLiteral("TULOSLEVEYS"), Kokonaislukuasetus({&T::Tulosleveys}));
    // Lines are applied in file order, so the common margin overwrites a side set before it: LEFT
    // at 10 followed by MARGINAALI at 6 ends with 6 on the left.
    for (const QString& k : {QStringLiteral("MARGINAALI"), QStringLiteral("TXT.MARGINAALI")})
      a.insert(k, Kokonaislukuasetus({&T::Marginaali_vasen, &T::Marginaali_ylä, &T::Marginaali_oikea, &T::Marginaali_ala}));
    a.insert(QStringLiteral("TXT.MARGINAALI.LEFT"), Kokonaislukuasetus({&T::Marginaali_vasen}));
    a.insert(QStringLiteral("TXT.MARGINAALI.TOP"), Kokonaislukuasetus({&T::Marginaali_ylä}));
    a.insert(QStringLiteral("TXT.MARGINAALI.RIGHT"), Kokonaislukuasetus({&T::Marginaali_oikea}));
    a.insert(QStringLiteral("TXT.MARGINAALI.BOTTOM"), Kokonaislukuasetus({&T::Marginaali_ala}));
    // The short keys reach the basic menu font only. Täydennä then hands its name and size to the
    // fonts that have none of their own.
    for (const QString& k : {QStringLiteral("FONT"), QStringLiteral("FONTNAME"), QStringLiteral("TXT.FONTNAME")})
      a.insert(k, [](T& t, const Arvo& v, double&) { t.Valikkoteksti.Nimi = v.teksti; });
    for (const QString& k : {QStringLiteral("FONTSIZE"), QStringLiteral("TXT.FONTSIZE")})
      a.insert(k, [](T& t, const Arvo& v, double&) { t.Valikkoteksti.Koko = Luku(v); });
    for (const QString& k : {QStringLiteral("TXT.COLOR"), QStringLiteral("TXTCOLOR")})
      a.insert(k, Tekstiväri({&T::Valikkoteksti}));
    for (const QString& k : {QStringLiteral("HARJOITUSTXTCOLOR"), QStringLiteral("HARJOITUSTXT.COLOR")})
      a.insert(k, Tekstiväri({&T::Harjoitusteksti}));
    for (const QString& k : {QStringLiteral("AKTIIVITXT.FONTCOLOR"), QStringLiteral("AKTIIVITXTCOLOR")})
      a.insert(k, Tekstiväri({&T::Aktiivinen_valikkoteksti}));
    a.insert(QStringLiteral("AKTIIVITXT.FONTBOLD"),
             [](T& t, const Arvo& v, double&) { t.Aktiivinen_valikkoteksti.Lihavoitu = Lippu(v); });
    // Sets the bold flag of both active fonts, whereas the key above sets only the menu one.
    a.insert(QStringLiteral("AKTIIVIBOLD"), [](T& t, const Arvo& v, double&) {
      t.Aktiivinen_valikkoteksti.Lihavoitu = t.Aktiivinen_harjoitusteksti.Lihavoitu = Lippu(v);
    });
    a.insert(QStringLiteral("PASSIIVITXT.FONTCOLOR"), Tekstiväri({&T::Passiivinen_valikkoteksti}));
    a.insert(QStringLiteral("PASSIIVITXT.FONTBOLD"),
             [](T& t, const Arvo& v, double&) { t.Passiivinen_valikkoteksti.Lihavoitu = Lippu(v); });
    a.insert(QStringLiteral("PASSIIVITXTCOLOR"), Tekstiväri({&T::Passiivinen_harjoitusteksti, &T::Passiivinen_valikkoteksti}));
    for (const QString& k : {QStringLiteral("VALIKKOCOLOR"), QStringLiteral("VALIKKO"), QStringLiteral("COLOR")})
      a.insert(k, Väriasetus({&T::Valikkoväri}));
    // A key without an index means level group 0. Groups 1 and 2 are shaded from it later if the
    // theme does not give them.
    for (const QString& k : {QStringLiteral("HARJOITUSCOLOR(0)"), QStringLiteral("HARJOITUSCOLOR"), QStringLiteral("HARJOITUS")})
      a.insert(k, Tasoväri(&T::Harjoitusvärit, {0}));
    a.insert(QStringLiteral("HARJOITUSCOLOR(1)"), Tasoväri(&T::Harjoitusvärit, {1}));
    a.insert(QStringLiteral("HARJOITUSCOLOR(2)"), Tasoväri(&T::Harjoitusvärit, {2}));
    for (const QString& k : {QStringLiteral("PASSIIVIVALIKKOCOLOR"), QStringLiteral("PASSIIVICOLOR")})
      a.insert(k, Väriasetus({&T::Passiivinen_valikkoväri}));
    // Gives all three level groups the same colour. Täydennä then finds none of them unset, so
    // this key also turns off the darker shades for passive exercise cells.
    a.insert(QStringLiteral("PASSIIVI"), [](T& t, const Arvo& v, double&) {
      if (auto c = Väri(v)) {
        t.Passiivinen_valikkoväri = *c;
        t.Passiiviset_harjoitusvärit = {*c, *c, *c};
      }
    });
    for (const QString& k : {QStringLiteral("PASSIIVIHARJOITUSCOLOR(0)"), QStringLiteral("PASSIIVIHARJOITUSCOLOR")})
      a.insert(k, Tasoväri(&T::Passiiviset_harjoitusvärit, {0}));
    a.insert(QStringLiteral("PASSIIVIHARJOITUSCOLOR(1)"), Tasoväri(&T::Passiiviset_harjoitusvärit, {1}));
    a.insert(QStringLiteral("PASSIIVIHARJOITUSCOLOR(2)"), Tasoväri(&T::Passiiviset_harjoitusvärit, {2}));
    for (const QString& k : {QStringLiteral("AKTIIVIVALIKKOCOLOR"), QStringLiteral("AKTIIVICOLOR")})
      a.insert(k, Väriasetus({&T::Aktiivinen_valikkoväri}));
    // Writes the exercise colour outright, while AKTIIVICOLOR sets the menu colour and leaves the
    // exercise colour to be copied in Täydennä if it is still unset.
    a.insert(QStringLiteral("VALINTA"), Väriasetus({&T::Aktiivinen_valikkoväri, &T::Aktiivinen_harjoitusväri}));
    a.insert(QStringLiteral("AKTIIVIHARJOITUSCOLOR"), Väriasetus({&T::Aktiivinen_harjoitusväri}));
    for (const QString& k : {QStringLiteral("PASSIIVIAKTIIVIVALIKKOCOLOR"), QStringLiteral("PASSIIVIAKTIIVICOLOR"),
                            QStringLiteral("PASSIIVIVALINTA")})
      a.insert(k, Väriasetus({&T::Passiivinen_aktiivinen_valikkoväri}));
    // The shade step is not a field of the style, so it goes out through the reference to the
    // local variable of the reading function.
    for (const QString& k : {QStringLiteral("TASOSÄVYERO"), QStringLiteral("VÄMUKE")})
      a.insert(k, [](T&, const Arvo& v, double& sävyero) { sävyero = Luku(v); });
    return a;
  }();
  return avaimet;
}

// A line is key, separator and value, split at spaces. "left = 80" finds LEFT and stores 80 in
// Vasen. The separator is not examined, and an unknown key is passed over without notice.
void Käytä_riviä(Valikkotyyli& tyyli, const QString& rivi, double& sävyero) {
  // A semicolon begins a comment only as the first character; later in the line it belongs to the
  // value.
  if (rivi.startsWith(u';') || vb::Trim(rivi).isEmpty()) return;
  // Empty parts are kept, so exactly one space has to stand on each side of the separator for the
  // value to begin at the third token.
  const QStringList osat = rivi.split(u' ');
  if (osat.size() < 3) return;
  const auto asettaja = Avaimet().constFind(vb::UCase(osat[0]));
  if (asettaja == Avaimet().cend()) return;
  Arvo arvo;
  arvo.osat = osat.mid(2);
  arvo.teksti = arvo.osat.join(u' ');
  (*asettaja)(tyyli, arvo, sävyero);
}

// Compares the whole packed number, not a computed brightness. The two tests differ only for a
// colour exactly on the boundary, which is dark here and light in the next one.
bool Vaalea(const QString& väri) { return Väriluku(väri) > Vaalean_raja; }
bool Vaalea_tai_raja(const QString& väri) { return Väriluku(väri) >= Vaalean_raja; }
QString Teksti(std::int32_t väri) { return QString::number(väri); }

// Runs once all lines are in, so the order of keys in the file does not affect what is derived.
// The order inside matters: each step reads fields that the steps before it have filled, colours
// first and fonts after them.
void Täydennä(Valikkotyyli& t, double sävyero) {
  // The same -1 means "not given" whether it comes from the caller's start value or from the
  // theme.
  if (sävyero == -1) sävyero = 0.13;
  if (!Asetettu(t.Valikkoväri)) t.Valikkoväri = Teksti(mGrafiikka::Muodosta_väri(220, 220, 220));
  if (!Asetettu(t.Passiivinen_valikkoväri)) t.Passiivinen_valikkoväri = Teksti(mGrafiikka::Muodosta_väri(210, 210, 210));
  if (!Asetettu(t.Aktiivinen_valikkoväri)) {
    // A light menu colour gets a darker active colour and a dark one a lighter. The default (220,
    // 220, 220) packs to 14474460, above the boundary, so it is darkened.
    const Sävy v = Sävy::Väristä(Väriluku(t.Valikkoväri));
    t.Aktiivinen_valikkoväri = Teksti((Vaalea(t.Valikkoväri) ? v.Tummempi(0.75) : v.Vaaleampi(0.75)).Väri());
  }
  if (!Asetettu(t.Passiivinen_aktiivinen_valikkoväri)) {
    const Värikomponentit a = mGrafiikka::Pura_väri(Väriluku(t.Aktiivinen_valikkoväri));
    const Värikomponentit p = mGrafiikka::Pura_väri(Väriluku(t.Passiivinen_valikkoväri));
    // Averages the active and passive colours per component and then the three results, giving a
    // grey. Active (40, 60, 80) with passive (210, 210, 210) makes 125 + 135 + 145 = 405, and a
    // third of that is 135.
    const int summa = (a.Punainen + p.Punainen) / 2 + (a.Vihreä + p.Vihreä) / 2 + (a.Sininen + p.Sininen) / 2;
    const int g = summa / 3;
    t.Passiivinen_aktiivinen_valikkoväri = Teksti(mGrafiikka::Muodosta_väri(g, g, g));
  }
  // Has to come before the passive exercise colour and the level loop, as both start from group 0.
  if (!Asetettu(t.Harjoitusvärit[0]))
    t.Harjoitusvärit[0] = Teksti(Sävy::Väristä(Väriluku(t.Valikkoväri)).Vaaleampi(0.4).Väri());
  // Four parts passive menu colour to one part exercise colour: 210 and 235 give (840 + 235) / 5 =
  // 215.
  if (!Asetettu(t.Passiiviset_harjoitusvärit[0])) {
    const Värikomponentit p = mGrafiikka::Pura_väri(Väriluku(t.Passiivinen_valikkoväri));
    const Värikomponentit e = mGrafiikka::Pura_väri(Väriluku(t.Harjoitusvärit[0]));
    t.Passiiviset_harjoitusvärit[0] = Teksti(mGrafiikka::Muodosta_väri(
        (4 * p.Punainen + e.Punainen) / 5, (4 * p.Vihreä + e.Vihreä) / 5, (4 * p.Sininen + e.Sininen) / 5));
  }
  // Level groups 1 and 2 one and two shade steps darker.
  for (auto* taulu : {&t.Harjoitusvärit, &t.Passiiviset_harjoitusvärit}) {
    // Both shades start from group 0 even if the theme gives group 1, so a given group 1 does not
    // shift a derived group 2.
    const Sävy c1 = Sävy::Väristä(Väriluku((*taulu)[0])).Tummempi(sävyero);
    const Sävy c2 = c1.Tummempi(sävyero);
    if (!Asetettu((*taulu)[1])) (*taulu)[1] = Teksti(c1.Väri());
    if (!Asetettu((*taulu)[2])) (*taulu)[2] = Teksti(c2.Väri());
  }
  if (!Asetettu(t.Aktiivinen_harjoitusväri)) t.Aktiivinen_harjoitusväri = t.Aktiivinen_valikkoväri;

  // A reference, so the names and sizes filled in here are what the dependent fonts below copy.
  Valikkofontti& v = t.Valikkoteksti;
  if (v.Nimi == Asettamaton) v.Nimi = QStringLiteral("Arial");
  for (Valikkofontti* f : {&t.Passiivinen_valikkoteksti, &t.Aktiivinen_valikkoteksti})
    if (f->Nimi == Asettamaton) f->Nimi = v.Nimi;
  if (v.Koko == -1) v.Koko = 8;
  for (Valikkofontti* f : {&t.Passiivinen_valikkoteksti, &t.Aktiivinen_valikkoteksti})
    if (f->Koko == -1) f->Koko = v.Koko;
  for (Valikkofontti* f : {&t.Passiivinen_valikkoteksti, &t.Aktiivinen_valikkoteksti}) {
    // The flags have no unset state, so the basic font can only switch them on. A bold menu font
    // makes the passive and active ones bold even where the theme says FALSE for them.
    if (v.Lihavoitu) f->Lihavoitu = true;
    if (v.Kursivoitu) f->Kursivoitu = true;
    if (v.Alleviivattu) f->Alleviivattu = true;
  }
  // Only the passive colour is derived in this group, from the passive background; the basic and
  // active text colours already have their values from Nollaa_valikkotyyli.
  if (!Asetettu(t.Passiivinen_valikkoteksti.Väri)) {
    const Sävy p = Sävy::Väristä(Väriluku(t.Passiivinen_valikkoväri));
    t.Passiivinen_valikkoteksti.Väri =
        Teksti((Vaalea(t.Passiivinen_valikkoväri) ? p.Tummempi(0.25) : p.Vaaleampi(0.25)).Väri());
  }
  Valikkofontti& h = t.Harjoitusteksti;
  if (h.Nimi == Asettamaton) h.Nimi = v.Nimi;
  for (Valikkofontti* f : {&t.Aktiivinen_harjoitusteksti, &t.Passiivinen_harjoitusteksti})
    if (f->Nimi == Asettamaton) f->Nimi = h.Nimi;
  if (h.Koko == -1) h.Koko = v.Koko;
  // The names above come from the exercise font, but these sizes come from the menu font of the
  // same state.
  if (t.Aktiivinen_harjoitusteksti.Koko == -1) t.Aktiivinen_harjoitusteksti.Koko = t.Aktiivinen_valikkoteksti.Koko;
  if (t.Passiivinen_harjoitusteksti.Koko == -1) t.Passiivinen_harjoitusteksti.Koko = t.Passiivinen_valikkoteksti.Koko;
  if (!Asetettu(h.Väri)) {
    const Sävy m = Sävy::Väristä(Väriluku(t.Valikkoväri));
    h.Väri = Teksti((Vaalea_tai_raja(t.Valikkoväri) ? m.Vaaleampi(0.8) : m.Tummempi(0.8)).Väri());
  }
  if (!Asetettu(t.Aktiivinen_harjoitusteksti.Väri)) t.Aktiivinen_harjoitusteksti.Väri = t.Aktiivinen_valikkoteksti.Väri;
  if (!Asetettu(t.Passiivinen_harjoitusteksti.Väri)) {
    const Sävy e = Sävy::Väristä(Väriluku(h.Väri));
    t.Passiivinen_harjoitusteksti.Väri = Teksti((Vaalea_tai_raja(h.Väri) ? e.Vaaleampi(0.3) : e.Tummempi(0.3)).Väri());
  }
}

// A slot number out of range lands on the first or last slot instead of failing. The array must
// hold at least one style.
Valikkotyyli& Paikka(std::int16_t paikka) {
  return Valikkotyylit[static_cast<std::size_t>(std::clamp<int>(paikka, 0, int(Valikkotyylit.size()) - 1))];
}

}  // namespace

void Nollaa_valikkotyyli(Valikkotyyli& t) {
  // The column width is carried over the reset, since no theme key sets it and it would otherwise
  // be lost when a theme is read.
  const std::int16_t sarakeleveys = t.Sarakeleveys;
  t = Valikkotyyli{};
  t.Nimi = QStringLiteral("Default");
  t.Aktiivinen_harjoitusteksti.Lihavoitu = true;
  t.Aktiivinen_valikkoteksti.Lihavoitu = true;
  // These text colours are set here because Täydennä has no step for them; left unset they would
  // stay so.
  t.Valikkoteksti.Väri = QStringLiteral("0");
  t.Aktiivinen_valikkoteksti.Väri = QString::number(mGrafiikka::Muodosta_väri(255, 255, 255));
  t.Vasen = 64;
  t.Ylä = 32;
  t.Rivikorkeus = 24;
  t.Sarakeleveys = sarakeleveys;
  t.Tulosleveys = 32;
  t.Marginaali_vasen = t.Marginaali_ylä = t.Marginaali_oikea = t.Marginaali_ala = 6;
}

// Reset, apply, complete, in that order. A key that occurs twice keeps its last value, and an
// empty list still leaves a full default style in the slot.
void Lue_valikkotyyli_riveistä(const mYleinen::Rivit& rivit, std::int16_t paikka) {
  Valikkotyyli& tyyli = Paikka(paikka);
  Nollaa_valikkotyyli(tyyli);
  double sävyero = -1;
  for (const QString& rivi : rivit) Käytä_riviä(tyyli, rivi, sävyero);
  Täydennä(tyyli, sävyero);
}

void Lue_valikkotyyli(const QString& tiedosto, std::int16_t paikka) {
  mYleinen::Rivit rivit;
  mYleinen::Lue_tiedoston_rivit(rivit, 1, tiedosto, QString());
  Lue_valikkotyyli_riveistä(rivit, paikka);
}

// Searches downwards for the largest size at which sixteen rows fit the menu area, then gives it
// to all six fonts of the current style. The theme's own sizes are overwritten.
void Aseta_valikkofontti(std::int16_t kokotila) {
  Valikkotyyli& t = Tyyli();
  // Modes -1, 0 and 1 select factors 0, 1 and 2. Any other mode gets factor 0 and so a height of
  // 0, which sends the search to its fallback size.
  const int indeksi = kokotila + 1;
  const double kerroin = indeksi >= 0 && indeksi < 3 ? Fonttikertoimet[static_cast<std::size_t>(indeksi)] : 0.0;
  // The fit counts the screen's own pixels: at a fractional scale the area
  // and the text grow alike but the theme's margins stay whole pixels, and a
  // fit in drawing pixels would put the text at the smallest size.
  const double laite = platform::screenPixelRatio();
  const double H = std::round(Valikkoalueen_korkeus * laite * kerroin);
  const bool lindro = mTuote::On_lindro();
  platform::Font fontti;
  fontti.Name = t.Valikkoteksti.Nimi;
  // Measures in bold if any of these three fonts is bold, so that one size has room for the
  // heaviest of them.
  fontti.Bold = !lindro && (t.Valikkoteksti.Lihavoitu || t.Aktiivinen_harjoitusteksti.Lihavoitu ||
                            t.Aktiivinen_valikkoteksti.Lihavoitu);
  platform::PictureBox* laatikko = Valikon_ikkuna ? &Valikon_ikkuna->Laatikko(0) : nullptr;
  if (laatikko) {
    if (!lindro) laatikko->setFontBold(fontti.Bold);
    // Read back after the bold flag is set, so the measuring font keeps the box's other
    // properties. With On_lindro the box's own bold flag stays in force.
    fontti = laatikko->Font();
    fontti.Name = t.Valikkoteksti.Nimi;
  }
  // Returns the text height in screen pixels, the unit of H. The sample has both a descender and a
  // dotted capital, so it spans the full line.
  const auto korkeus = [&](double koko) {
    fontti.Size = koko;
    if (laatikko) {
      // The box measures with the font it holds, so the font has to be set first. The box is left
      // with the last size tried, not with the clamped result.
      laatikko->setFont(fontti);
      return std::round(
          platform::toPixels(laatikko->TextHeight(QStringLiteral("yÄ")), laatikko->ScaleMode(), false) * laite);
    }
    // Without a menu window a temporary surface in pixel units does the measuring.
    platform::Surface mittari([] { return platform::scale::Pixels; });
    return std::round(mittari.TextHeight(QStringLiteral("yÄ"), fontti) * laite);
  };
  // With On_lindro the theme's size is the upper limit and the text can only shrink from it;
  // otherwise the theme's size plays no part and the search begins at 92.
  double s = lindro ? t.Valikkoteksti.Koko : 92;
  while (true) {
    const double rivi = korkeus(s) + t.Marginaali_ylä + t.Marginaali_ala;
    // With H at 768 and margins of 6 and 6, a text height of 36 fits, as (36 + 12) * 16 = 768, and
    // 37 does not.
    if (rivi * 16 <= H) break;
    s -= 1;
    // Ends the search when nothing fits: the size then becomes 8 although the rows will overrun
    // the area.
    if (s < 6) {
      s = 8;
      break;
    }
  }
  // Applied after the search, so the limits win over the fit.
  s = std::clamp(s, Pienin_fonttikoko, Suurin_fonttikoko);
  for (Valikkofontti* f : {&t.Valikkoteksti, &t.Harjoitusteksti, &t.Passiivinen_valikkoteksti,
                           &t.Passiivinen_harjoitusteksti, &t.Aktiivinen_harjoitusteksti, &t.Aktiivinen_valikkoteksti})
    f->Koko = s;
}

}  // namespace mValikkoMain
