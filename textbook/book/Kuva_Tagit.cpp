#include "textbook/book/Kuva_Tagit.h"

#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"
#include "textbook/services/Tagit.h"

namespace Kuva_Tagit {

namespace vb = platform::vb;

namespace {

constexpr int Tilaa_alussa = 1001;

QString Avaava(const QString& nimi) { return Tagit::Täytä_tagi(QStringLiteral("<*>"), nimi); }
QString Sulkeva(const QString& nimi) { return Tagit::Täytä_tagi(QStringLiteral("</*>"), nimi); }

// A number as Format(x, "00000") gives it; a text that is no number stays.
QString Viisinumeroisena(const QString& arvo) {
  bool luku = false;
  const double x = arvo.trimmed().toDouble(&luku);
  if (!luku) return arvo;
  return vb::Format(x, "00000");
}

void Mitoita(QStringList& t, int koko) {
  while (t.size() < koko) t.append(QString());
}

template <class T>
void Leikkaa(T& t, int viimeinen) {
  t.resize(std::max(0, viimeinen + 1));
}

// The entries read: one past the last KUVA read in full, an empty last entry
// and one holding tag text dropped.
int Siivottu(const QStringList& numerot, int i) {
  if (i >= 0 && i < numerot.size() && numerot[i].isEmpty()) --i;
  if (i >= 0 && i < numerot.size() && (numerot[i].size() < 3 || numerot[i].contains(u'<'))) --i;
  return i;
}

int Askel(int i) {
  if (i < 0 || i >= static_cast<int>(Kuva_askeleet.size())) throw platform::RuntimeError(9);
  return Kuva_askeleet[static_cast<std::size_t>(i)];
}

// Step k takes the reading position from the start of KUVA k (for the
// first, from the element's opening tag) to the start of KUVA k + 1; the
// last one past the closing tag of the last KUVA. Each KUVA is thus read
// once, however many there are.
void Laske_askeleet(const Tagiteksti& kenttä) {
  Kuva_askeleet.clear();
  Kuva_askeleet.reserve(Tilaa_alussa);
  const QString auki = QStringLiteral("<KUVA>"), kiinni = QStringLiteral("</KUVA>");
  int kohta = Tagin_alku - 1;  // 0-based
  int avaus = kenttä.Find(auki, kohta);
  while (avaus >= 0 && avaus < Tagin_loppu) {
    const int sulku = kenttä.Find(kiinni, avaus);
    if (sulku < 0) break;
    const int seuraava = kenttä.Find(auki, sulku);
    const int uusi = seuraava >= 0 && seuraava < Tagin_loppu ? seuraava : sulku + static_cast<int>(kiinni.size());
    Kuva_askeleet.push_back(uusi - kohta);
    kohta = uusi;
    avaus = seuraava;
  }
}

}  // namespace

int Tagiteksti::Find(const QString& etsittävä, int alku) const {
  if (alku < 0) alku = 0;
  if (alku > Text.size()) return -1;
  return static_cast<int>(Text.indexOf(etsittävä, alku, Qt::CaseSensitive));
}

void Poimi_tagi(Tagiteksti& kenttä, const QString& teksti, const QString& nimi) {
  const QString auki = Avaava(nimi), kiinni = Sulkeva(nimi);
  const int alku = vb::InStr(1, teksti, auki);
  if (alku == 0) {
    kenttä.ResetContents();
    return;
  }
  Tagin_alku = alku;
  const int loppu = vb::InStr(Tagin_alku, teksti, kiinni);
  if (loppu == 0) {
    kenttä.ResetContents();
    return;
  }
  const QString osa = vb::Mid(teksti, Tagin_alku, loppu + kiinni.size() - Tagin_alku);
  kenttä.ResetContents();
  kenttä.Text = osa;
  Tagin_alku = vb::InStr(1, osa, auki);
  Tagin_loppu = vb::InStr(Tagin_alku, osa, kiinni);
}

QString Anna_kenttä(const Tagiteksti& kenttä, const QString& nimi, int alku) {
  const QString auki = Avaava(nimi), kiinni = Sulkeva(nimi);
  const int p = vb::InStr(std::max(1, alku), kenttä.Text, auki);
  if (p == 0) throw platform::RuntimeError(5);
  const int arvo = p + auki.size();
  const int q = vb::InStr(arvo, kenttä.Text, kiinni);
  if (q == 0) throw platform::RuntimeError(5);
  return vb::Mid(kenttä.Text, arvo, q - arvo);
}

void Laske_kuva_askeleet(const Tagiteksti& kenttä) { Laske_askeleet(kenttä); }
void Laske_merkkikuva_askeleet(const Tagiteksti& kenttä) { Laske_askeleet(kenttä); }

namespace {

// Reads the KUVA elements of the store in turn: the number of entry i into
// `numerot`, the rest by `lue`; `kasvata` gives every table of the group
// room for more. The index of the last entry kept.
template <class Lue, class Kasvata>
int Lue_ryhmä(const Tagiteksti& kenttä, QStringList& numerot, Lue&& lue, Kasvata&& kasvata) {
  Laske_askeleet(kenttä);
  int kohta = Tagin_alku;
  int i = 0;
  bool suojattu = false;  // failures after the first KUVA end the reading
  try {
    while (kohta < Tagin_loppu) {
      numerot[i] = Viisinumeroisena(Anna_kenttä(kenttä, QStringLiteral("KUVANUMERO"), kohta));
      if (numerot[i].size() < 3) {
        --i;
        break;
      }
      lue(i, kohta);
      ++i;
      if (i > Tilaa_alussa - 1) kasvata(i + 1);
      suojattu = true;
      kohta += Askel(i - 1);
    }
  } catch (const platform::RuntimeError&) {
    if (!suojattu) throw;
  }
  return Siivottu(numerot, i);
}

}  // namespace

void Lue_kuvat(Tagiteksti& kenttä) {
  if (kenttä.Text.isEmpty()) return;
  QStringList* taulut[] = {&Kuvanumerot, &Kuvaformaatit, &Kuvatyypit, &Kuvakoordinaatit, &Kuvaskaalaukset, &Kuvareunat};
  const auto kasvata = [&](int koko) {
    for (QStringList* t : taulut) Mitoita(*t, koko);
  };
  for (QStringList* t : taulut) t->clear();
  kasvata(Tilaa_alussa);
  const auto kenttä_ = [&](const char16_t* nimi, int kohta) { return Anna_kenttä(kenttä, QString::fromUtf16(nimi), kohta); };
  const int i = Lue_ryhmä(kenttä, Kuvanumerot, [&](int i, int kohta) {
    Kuvaformaatit[i] = kenttä_(u"FORMAATTI", kohta);
    Kuvatyypit[i] = kenttä_(u"TYYPPI", kohta);
    Kuvakoordinaatit[i] = kenttä_(u"X-KOORDINAATIT", kohta) + u' ' + kenttä_(u"Y-KOORDINAATIT", kohta);
    Kuvaskaalaukset[i] = kenttä_(u"X-SKAALAUS", kohta) + u' ' + kenttä_(u"Y-SKAALAUS", kohta);
    Kuvareunat[i] = kenttä_(u"VASEN", kohta) + u' ' + kenttä_(u"YLÄ", kohta) + u' ' + kenttä_(u"OIKEA", kohta) + u' ' +
                    kenttä_(u"ALA", kohta);
  }, kasvata);
  for (QStringList* t : taulut) Leikkaa(*t, i);
}

void Lue_merkkikuvat(Tagiteksti& kenttä) {
  if (kenttä.Text.isEmpty()) return;
  const auto kasvata = [](int koko) {
    Mitoita(Merkkikuvanumerot, koko);
    Mitoita(Merkkikuvasijainnit, koko);
    if (static_cast<int>(Merkkikuvaskaalaukset.size()) < koko) Merkkikuvaskaalaukset.resize(static_cast<std::size_t>(koko));
  };
  Merkkikuvanumerot.clear();
  Merkkikuvasijainnit.clear();
  Merkkikuvaskaalaukset.clear();
  kasvata(Tilaa_alussa);
  const int i = Lue_ryhmä(kenttä, Merkkikuvanumerot, [&](int i, int kohta) {
    // A character picture always comes from the "bwp" package as "WP":
    // the two letters must be there but are not kept.
    Anna_kenttä(kenttä, QStringLiteral("FORMAATTI"), kohta);
    Anna_kenttä(kenttä, QStringLiteral("TYYPPI"), kohta);
    Merkkikuvasijainnit[i] = Anna_kenttä(kenttä, QStringLiteral("SIJAINTI"), kohta);
    auto& skaalat = Merkkikuvaskaalaukset[static_cast<std::size_t>(i)];
    skaalat[0] = Anna_kenttä(kenttä, QStringLiteral("X-SKAALAUS"), kohta);
    skaalat[1] = Anna_kenttä(kenttä, QStringLiteral("Y-SKAALAUS"), kohta);
  }, kasvata);
  Leikkaa(Merkkikuvanumerot, i);
  Leikkaa(Merkkikuvasijainnit, i);
  Leikkaa(Merkkikuvaskaalaukset, i);
}

void Tyhjennä_taulut() {
  for (QStringList* t : {&Kuvanumerot, &Kuvaformaatit, &Kuvatyypit, &Kuvakoordinaatit, &Kuvaskaalaukset, &Kuvareunat,
                         &Merkkikuvanumerot, &Merkkikuvasijainnit})
    *t = QStringList{QString()};
  Merkkikuvaskaalaukset.assign(1, {});
}

void Nollaa() {
  Tyhjennä_taulut();
  TXTagi.ResetContents();
  Tagin_alku = Tagin_loppu = 0;
  Kuva_askeleet.clear();
}

}  // namespace Kuva_Tagit
