/*
 * Finds an entry in one of the textbook's packages and returns it as a picture, a written file or
 * text. Both loaders first let Valitse_paketti refresh the edition's paths and check the package,
 * then turn a name into an entry number through the package's closing index, and finally read that
 * entry with Kirjapaketti. The number travels in the caller's numero, which the search overwrites
 * only on a match. Runtime errors during search and reading end as a plain failure result.
 */
#include "textbook/services/Module2_paketit.h"

#include "engine/shell/mFileHandle.h"
#include "platform/files/filereads.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"
#include "textbook/services/Kirjapaketti.h"
#include "textbook/services/Leikepöytä.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Module1_tarkistus.h"
#include "textbook/services/Module2_dialogikuvat.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Painokset.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basYleiset.h"
#include "textbook/services/k7wpic.h"

#include <optional>

namespace Module2 {

namespace {

namespace vb = platform::vb;
using platform::vb::vbCrLf;

// Takes off one closing backslash at most, since these settings are used as file names.
QString Ilman_kenoviivaa(QString polku) {
  if (polku.endsWith(u'\\')) polku.chop(1);
  return polku;
}

// The package of the call, after the file check; nothing when it is not there.
std::optional<QString> Valitse_paketti(std::int32_t tila, const QString& paketti) {
  // This has to come first: Tilan_paketti builds its paths from Kuvapolku and Kielikoodi, which
  // would otherwise still belong to the edition used before.
  Aseta_kielikoodi();
  const QString polku = paketti.isEmpty() ? Tilan_paketti(tila) : paketti;
  if (!Module1::Tarkista_tiedosto(polku)) return std::nullopt;
  return polku;
}

// "WP12" and "JV00012" both name the picture "0012".
void Yhtenäistä_kuvan_nimi(QString& nimi) {
  if (nimi.isEmpty()) return;
  const QString alku = vb::Left(nimi, 2);
  // The comparison is case-sensitive, so "wp12" stays as it is.
  if (alku != u"WP" && alku != u"JV") return;
  // For "JV00012" the part from the third character is "00012", Val makes it 12 and the format
  // gives "0012". A name without digits after the prefix becomes "0000".
  nimi = vb::Format(vb::Val(vb::Mid(nimi, 3)), "0000");
}

// The number of a matching table line: its second ";" field, or 0 when the
// line has not exactly two.
std::int16_t Rivin_numero(const QString& rivi) {
  const QStringList kentät = basYleiset::Pilko(rivi, QStringLiteral(";"));
  return kentät.size() == 2 ? vb::CInt(vb::Val(kentät.at(1))) : std::int16_t(0);
}

// Compares only what follows the last backslash, ignoring case, so an index line for
// "Kuvat\ABC.bmp" matches "abc.bmp". Entries with the same name in different folders are not told
// apart, and the first one in the index wins.
bool Sama_nimi(const QString& osa, const QString& nimi) {
  const QString viimeinen = basYleiset::Pilko(osa, QStringLiteral("\\")).constLast();
  return vb::LCase(viimeinen) == vb::LCase(nimi);
}

enum class Haku { Löytyi, Ei_löytynyt, Virheellinen_rivi };

// The picture reader stops at the first line without ";"; the text reader
// compares such a line whole.
Haku Etsi_nimellä(const QString& paketti, const QString& nimi, bool kuvalle, std::int16_t& numero) {
  const QStringList rivit = basYleiset::Pilko(Kirjapaketti::Lue_loppuhakemisto(paketti), QStringLiteral("\n"));
  for (const QString& rivi : rivit) {
    const int puolipiste = vb::InStr(rivi, QStringLiteral(";"));
    if (kuvalle && puolipiste == 0) return Haku::Virheellinen_rivi;
    // InStr counts from 1 and gives 0 for no match. In "0012;7" the semicolon is at 5, so the
    // first 4 characters are the name.
    const QString osa = puolipiste == 0 ? rivi : vb::Left(rivi, puolipiste - 1);
    if (!Sama_nimi(osa, nimi)) continue;
    // Set only on a match; when the name is not found, the caller keeps the number it passed in.
    numero = Rivin_numero(rivi);
    return Haku::Löytyi;
  }
  return Haku::Ei_löytynyt;
}

// The user may decline further messages of this kind for the run.
void Ilmoita_puuttuvasta_kuvasta(const QString& paketti) {
  // Without a backslash the index is -1, so the folder part is empty and the whole text counts as
  // the file name.
  const qsizetype kenoviiva = paketti.lastIndexOf(u'\\');
  const QString kansio = paketti.left(kenoviiva + 1);
  const QString tiedosto = paketti.mid(kenoviiva + 1);
  const QString teksti = QStringLiteral("Kuvanlatausvirhe paketista: ") + vbCrLf + tiedosto + vbCrLf + u'(' +
                         kansio + u')' + vbCrLf + QStringLiteral("Näytetäänkö muita kuvanlatausvirheitä?");
  const QString otsikko = QStringLiteral("Virhe!");
  bool ei = false;
  // The textbook's own message window is used only once its pictures are loaded; before that the
  // plain message box asks. Answer 2 is the No button.
  if (DialogikuvatLadattu) {
    ei = basOrviMB_IB::Näytä_viesti(otsikko, teksti, 1, 2) == 2;
  } else {
    namespace mb = platform::msgbox;
    ei = platform::MsgBox(teksti, mb::YesNo | mb::Exclamation, otsikko) == mb::No;
  }
  if (ei) OhitaKuvavirheet = true;
}

std::int16_t Anna_kuva(const QByteArray& tavut, std::int16_t purku, const QString& kohdetiedosto) {
  // With a target file the bytes are stored as they are and purku plays no part. The target folder
  // must already exist, as it is not created here.
  if (!kohdetiedosto.isEmpty()) {
    QString kansio = kohdetiedosto.left(kohdetiedosto.lastIndexOf(u'\\') + 1);
    if (!basYleiset::Onko_olemassa(kansio, 0)) return Ei_ladattu;
    return platform::saveFileAtomically(kohdetiedosto, tavut) ? Ladattu : Ei_ladattu;
  }
  Tyhjennä_luettu_kuva();
  const std::int32_t tulos = purku == Jpeg ? k7wpic::JPG2BMP(tavut) : k7wpic::hae_kuva(tavut);
  return tulos == 0 ? Ladattu : Ei_ladattu;
}

}  // namespace

void Aseta_kielikoodi() {
  // The same index is used for both tables, so KieliTiedostot and Painokset::Kaikki must list the
  // editions in the same order.
  const int painos = Painokset::Nykyinen();
  if (painos < 0) return;
  const KieliTiedostotTietue& t = Module1::KieliTiedostot[static_cast<std::size_t>(painos)];
  Kielikoodi = QString::fromUtf16(Painokset::Kaikki[static_cast<std::size_t>(painos)].Koodi);
  Kuvapolku = t.Kuvakansio;
  Äänipolku = t.Äänikansio;
}

QString Tilan_paketti(std::int32_t tila) {
  // May be null; only the search and info modes use it, and they then give an empty path.
  const KieliTiedostotTietue* t = Module1::Nykyiset_tiedostot();
  switch (tila) {
    case Pakettitila::Olemus:
      return Module1::Olemuspolku + LukijaTiedot.Olemustiedosto;
    case Pakettitila::Yhteinen:
      return Kuvapolku +
             (Painokset::On_suomenkielinen(Module1::Kieli) ? QStringLiteral("BFinCommon") : QStringLiteral("BCommon")) +
             QStringLiteral(".azz");
    case Pakettitila::Kirjautuminen:
      return Kuvapolku + QStringLiteral("BLogin.") + Kielikoodi;
    case Pakettitila::JV:
      return Kuvapolku + Module1::Anna_kuvapaketti(true);
    case Pakettitila::WP:
      return Kuvapolku + Module1::Anna_kuvapaketti(false);
    case Pakettitila::Haku:
      return t ? Ilman_kenoviivaa(t->Hakutiedosto) : QString();
    case Pakettitila::Tietoja:
      return t ? Ilman_kenoviivaa(t->Tietotiedosto) : QString();
    default:
      return {};
  }
}

std::int16_t Lataa_kuva_paketista(std::int32_t tila, std::int16_t& numero, std::int16_t purku, QString& nimi,
                                  const QString& paketti, const QString& kohdetiedosto) {
  const std::optional<QString> polku = Valitse_paketti(tila, paketti);
  if (!polku) return Paketti_puuttuu;
  try {
    Yhtenäistä_kuvan_nimi(nimi);
    // Only a malformed line stops here. A name that is not found goes on with the caller's numero:
    // 0 leads to the message below, while any other number loads that entry.
    if (!nimi.isEmpty() && Etsi_nimellä(*polku, nimi, true, numero) == Haku::Virheellinen_rivi) return Ei_ladattu;
    if (numero == 0) {
      if (!OhitaKuvavirheet) Ilmoita_puuttuvasta_kuvasta(*polku);
      return Ei_ladattu;
    }
    const std::optional<QByteArray> tavut = Kirjapaketti::Lue_kohta(*polku, numero);
    if (!tavut) return Ei_ladattu;
    return Anna_kuva(*tavut, purku, kohdetiedosto);
  } catch (const platform::RuntimeError&) {
    return Ei_ladattu;
  }
}

QString Lue_tiedosto_paketista(std::int32_t tila, std::int16_t& numero, const QString& nimi, const QString& paketti) {
  const std::optional<QString> polku = Valitse_paketti(tila, paketti);
  if (!polku) return {};
  try {
    // The search result is not looked at, so for an unknown name the entry with the number passed
    // in is read.
    if (!nimi.isEmpty()) Etsi_nimellä(*polku, nimi, false, numero);
    const std::optional<QByteArray> tavut = Kirjapaketti::Lue_kohta(*polku, numero);
    return tavut ? mFileHandle::Tavut_tekstiksi(*tavut) : QString();
  } catch (const platform::RuntimeError&) {
    return {};
  }
}

}  // namespace Module2
