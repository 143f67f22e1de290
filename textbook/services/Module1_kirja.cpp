// Book-file paths and the section lookups.
#include "textbook/services/Module1_kirja.h"

#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/basTiedot_kirja.h"

namespace Module1 {

namespace {

namespace vb = platform::vb;
using basTiedot::Pykälät;

const QString Avainalku = QStringLiteral("key");

// The first position from `alusta` whose key is exactly the text; -1.
int Etsi(const QString& avain, std::size_t alusta) {
  // The comparison is exact, letter case included, and the first of several equal keys wins. A
  // start beyond the end finds nothing.
  for (std::size_t i = alusta; i < Pykälät.size(); ++i)
    if (Pykälät[i].Avain == avain) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::optional<QString> Anna_kirjan_tiedosto(const QString& laji) {
  const QString l = vb::LCase(laji);
  const KieliTiedostotTietue* t = Nykyiset_tiedostot();
  // A known kind gives "" when there is no edition, which keeps it apart from the nullopt of an
  // unknown kind.
  const auto tai_tyhjä = [&](const QString KieliTiedostotTietue::*kenttä) { return t ? t->*kenttä : QString(); };
  if (l == u"koppitiedosto") return tai_tyhjä(&KieliTiedostotTietue::Koppitiedosto);
  if (l == u"tekstipolku") return tai_tyhjä(&KieliTiedostotTietue::Tekstikansio);
  if (l == u"kohdetiedosto") return tai_tyhjä(&KieliTiedostotTietue::Kohdetiedosto);
  if (l == u"tekstitiedosto") return tai_tyhjä(&KieliTiedostotTietue::Hakutiedosto);
  if (l == u"teksti") return tai_tyhjä(&KieliTiedostotTietue::Pykälätiedosto);
  if (l == u"tietoja") return tai_tyhjä(&KieliTiedostotTietue::Tietotiedosto);
  if (l == u"teksti_indeksi" || l == u"hakuindeksi" || l == u"tietojaindeksi") return QString();
  return std::nullopt;
}

QString Anna_pykälän_tiedostonimi(const QString& avain, bool poista_alku) {
  // Mid counts from 1, so 4 drops three characters. "X: key1.2" becomes "key1.2" here and "1.2" on
  // the next line.
  QString a = poista_alku ? vb::Mid(avain, 4) : avain;
  if (a.startsWith(Avainalku)) a = vb::Mid(a, 4);
  // The search starts at 1 because element 0 has the empty key; an empty key thus gets no entry
  // name.
  const int p = Etsi(a, 1);
  if (p < 0) return {};
  return vb::Left(Kieli, 2) + QStringLiteral("ki") + vb::Format(p, "000") + QStringLiteral(".sal");
}

std::optional<std::int16_t> Anna_numero_tiedostonimestä(const QString& nimi) {
  if (nimi.isEmpty()) return std::nullopt;
  const QString tiedosto = nimi.section(u'\\', -1);
  const int piste = vb::InStr(tiedosto, QStringLiteral("."));
  // The number starts at the fifth character, so an earlier dot, or none (0), leaves no place for
  // it. In "ruki007.sal" the dot is at 8, and three characters from 5 give 7.
  if (piste < 5) return std::nullopt;
  try {
    // CInt raises an error above 32767, which here means no number.
    return vb::CInt(vb::Val(vb::Mid(tiedosto, 5, piste - 5)));
  } catch (const platform::RuntimeError&) {
    return std::nullopt;
  }
}

QString Anna_avain_tiedostonimestä(const QString& nimi) {
  const std::optional<std::int16_t> n = Anna_numero_tiedostonimestä(nimi);
  // The sign is tested before the cast, which would turn a negative number into a huge position.
  if (!n || *n < 0 || static_cast<std::size_t>(*n) >= Pykälät.size()) return {};
  return Pykälät[static_cast<std::size_t>(*n)].Avain;
}

QString Anna_pykälän_otsikko(const QString& avain) {
  if (avain.isEmpty()) return {};
  QString a = avain;
  const int risuaita = vb::InStr(a, QStringLiteral("#"));
  // The target goes before the key is looked up: "key1.1#kohta" is cut to "key1.1", then to "1.1".
  if (risuaita > 0) a = vb::Left(a, risuaita - 1);
  a.remove(QChar(u'\0'));
  a = vb::Trim(a);
  if (avain.startsWith(Avainalku)) a = vb::Mid(a, 4);
  const int p = Etsi(a, 1);
  return p < 0 ? QString() : Pykälät[static_cast<std::size_t>(p)].Otsikko;
}

// No "key" is dropped here, unlike in the title lookup, so "key1.2" gives -1.
std::int16_t Anna_pykälän_indeksi(const QString& avain) { return static_cast<std::int16_t>(Etsi(avain, 0)); }

QString Anna_pykälän_avain(const QString& avain) { return Etsi(avain, 0) < 0 ? QString() : avain; }

QString Anna_kuvapaketti(bool jv) {
  const KieliTiedostotTietue* t = Nykyiset_tiedostot();
  if (!t) return {};
  return jv ? t->JVpaketti : t->WPpaketti;
}

}  // namespace Module1
