// The clip index record on disk.
#include "engine/shell/basAukko_leikehakemisto.h"

#include "platform/files/records.h"

namespace basAukko {

std::optional<Leikehakemisto> Pura_leikehakemisto(const QByteArray& tavut) {
  try {
    platform::RecordReader r(tavut);
    Leikehakemisto h;
    // Ranges come before segments, in the order Muodosta_leikehakemisto writes them. The 8 is the
    // size of one range, two 32-bit numbers, and the 16 below that of one segment, four of them.
    h.Harjoitusvälit = Tietuetaulukot::Lue<LeikeväliTietue>(r, 8, [](platform::RecordReader& l) {
      LeikeväliTietue v;
      v.Ensimmäinen = l.readInt32();
      v.Viimeinen = l.readInt32();
      return v;
    });
    h.Leikkeet = Tietuetaulukot::Lue<LeikeTietue>(r, 16, [](platform::RecordReader& l) {
      LeikeTietue t;
      t.Tunnus = l.readInt32();
      t.Alku = l.readInt32();
      t.Loppu = l.readInt32();
      t.Leikenumero = l.readInt32();
      return t;
    });
    // Bytes left over raise RecordFormatError, so a file one byte too long is refused just like
    // one cut short.
    r.expectEnd();
    return h;
  } catch (const platform::RecordFormatError&) {
    return std::nullopt;
  }
}

// Field order and width must match Pura_leikehakemisto exactly, since the format carries no field
// names.
QByteArray Muodosta_leikehakemisto(const Leikehakemisto& hakemisto) {
  platform::RecordWriter w;
  Tietuetaulukot::Kirjoita(w, hakemisto.Harjoitusvälit, [](platform::RecordWriter& k, const LeikeväliTietue& v) {
    k.writeInt32(v.Ensimmäinen);
    k.writeInt32(v.Viimeinen);
  });
  Tietuetaulukot::Kirjoita(w, hakemisto.Leikkeet, [](platform::RecordWriter& k, const LeikeTietue& t) {
    k.writeInt32(t.Tunnus);
    k.writeInt32(t.Alku);
    k.writeInt32(t.Loppu);
    k.writeInt32(t.Leikenumero);
  });
  return w.bytes();
}

// The result is that of saveTo; a caller that ignores it does not learn of a failed save.
bool Kirjoita_in2_tiedosto(const QString& polku, const Leikehakemisto& hakemisto) {
  platform::RecordWriter w;
  w.writeBytes(Muodosta_leikehakemisto(hakemisto));
  return w.saveTo(polku);
}

}  // namespace basAukko
