// Writing the dictionary's files, and building a sorted dictionary from its
// entries, for the content tool and the tests.
#include "engine/dictionary/Sanakirjatiedostot.h"

#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mMain.h"
#include "platform/cipher/textcipher.h"
#include "platform/files/records.h"
#include "platform/text/cp1252.h"
#include "platform/text/vbstrings.h"

#include <algorithm>
#include <numeric>

namespace Sanakirjatiedostot {

namespace {

using platform::RecordFormatError;

// The count written includes the placeholder, so three entries give 4. The test for an empty table
// must come first: alkioita is unsigned, and 0 - 1 would wrap round to a huge number of entries.
void Kirjoita_otsake(platform::RecordWriter& w, std::size_t alkioita) {
  if (alkioita < 1) throw RecordFormatError(QStringLiteral("a dictionary table needs its placeholder element 0"));
  if (alkioita - 1 > std::size_t(mSanakirja::Sanoja_enintään))
    throw RecordFormatError(QStringLiteral("%1 entries do not fit a 16-bit count").arg(alkioita - 1));
  w.writeArrayHeader({{static_cast<std::int32_t>(alkioita), 0}});
}

// The keys are built with the list being written, not the loaded one.
class Poikkeuslista_käytössä {
 public:
  // The old list is copied before the body overwrites the global one, and the destructor puts it
  // back even when an exception ends the build.
  explicit Poikkeuslista_käytössä(const QStringList& lista) : entinen_(mYleisetTolp::Poikkeuslista) {
    mYleisetTolp::Poikkeuslista = lista;
  }
  ~Poikkeuslista_käytössä() { mYleisetTolp::Poikkeuslista = entinen_; }
  // A copy would restore the list a second time, at the end of its own life.
  Poikkeuslista_käytössä(const Poikkeuslista_käytössä&) = delete;
  Poikkeuslista_käytössä& operator=(const Poikkeuslista_käytössä&) = delete;

 private:
  QStringList entinen_;
};

}  // namespace

QByteArray Kirjoita_sanastoindeksi(const std::vector<std::int16_t>& indeksi) {
  platform::RecordWriter w;
  Kirjoita_otsake(w, indeksi.size());
  for (std::int16_t paikka : indeksi) w.writeInt16(paikka);
  return w.bytes();
}

// Fields go out in a fixed order without names, so a reader must take them in this same order, the
// seven strings before the 16-bit flag.
QByteArray Kirjoita_vieras_sanasto(const std::vector<VierassanaTietue>& sanat) {
  platform::RecordWriter w;
  Kirjoita_otsake(w, sanat.size());
  for (const VierassanaTietue& s : sanat) {
    w.writeString(s.Sana);
    w.writeString(s.Perusmuoto);
    w.writeString(s.Taivutus);
    w.writeString(s.Suomennos);
    w.writeString(s.Lisätieto);
    w.writeString(s.Kuvanumero);
    w.writeString(s.Äänenumero);
    w.writeInt16(s.Lippu);
  }
  return w.bytes();
}

QByteArray Kirjoita_aakkostustaulu(const std::vector<std::pair<QChar, QString>>& korvaukset) {
  QString teksti;
  for (const auto& [merkki, korvaus] : korvaukset) {
    // The reader would pass such a line over, or give another slot.
    bool ansi = false;
    platform::charToCp1252(merkki, &ansi);
    // Exactly one equals sign may stand in the line: replacing "=" by "x" would give "==x" and is
    // refused, while an empty replacement passes.
    const QString rivi = QString(merkki) + u'=' + korvaus;
    if (!ansi || rivi.count(u'=') != 1 || rivi.contains(u'\r') || rivi.contains(u'\n'))
      throw RecordFormatError(QStringLiteral("alphabet line \"%1\" would not read back").arg(rivi));
    teksti += rivi + mMain::Rivinvaihto;
  }
  return platform::encipherText(teksti);
}

// Both tables get a placeholder at 0, and Sanaindeksi holds places in the sorted foreign table, so
// that table must be finished first. With foreign words a and b meaning "talo" and "auto", the
// index becomes 0, 2, 1.
Sanakirja Rakenna(const std::vector<VierassanaTietue>& sanat, const Aakkostustaulukko& aakkostus,
                  const QStringList& poikkeuslista) {
  if (sanat.size() > std::size_t(mSanakirja::Sanoja_enintään))
    throw RecordFormatError(QStringLiteral("%1 entries do not fit a 16-bit count").arg(sanat.size()));
  // The object needs a name: an unnamed temporary would put the old list back before any key is
  // built.
  const Poikkeuslista_käytössä lista(poikkeuslista);

  std::vector<std::pair<QString, std::size_t>> vieraat;
  vieraat.reserve(sanat.size());
  for (std::size_t i = 0; i < sanat.size(); ++i)
    vieraat.emplace_back(mSanakirja::Järjestysavain(sanat[i].Sana, aakkostus), i);
  // Entries with equal keys keep their source order. The searches bisect on the same key, so
  // sorting by anything else would make them miss words.
  std::stable_sort(vieraat.begin(), vieraat.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  Sanakirja tulos;
  tulos.Vierassanat.reserve(sanat.size() + 1);
  tulos.Vierassanat.emplace_back();
  for (const auto& [avain, i] : vieraat) tulos.Vierassanat.push_back(sanat[i]);

  std::vector<std::pair<QString, std::int16_t>> suomeksi;
  suomeksi.reserve(sanat.size());
  // The cast to 16 bits cannot overflow, because the size was checked at the top. Lower-casing and
  // trimming affect only the sort key, not the stored entry.
  for (std::size_t n = 1; n < tulos.Vierassanat.size(); ++n)
    suomeksi.emplace_back(platform::vb::LCase(platform::vb::Trim(tulos.Vierassanat[n].Suomennos)),
                          static_cast<std::int16_t>(n));
  std::stable_sort(suomeksi.begin(), suomeksi.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  tulos.Sanaindeksi.reserve(sanat.size() + 1);
  tulos.Sanaindeksi.push_back(0);
  for (const auto& [sana, n] : suomeksi) tulos.Sanaindeksi.push_back(n);
  return tulos;
}

}  // namespace Sanakirjatiedostot
