#include "engine/help/pages/Sivupohja.h"

#include "engine/dictionary/mYleisetTolp_poikkeuslista.h"
#include "engine/help/windows/Apulinkit.h"
#include "engine/scoring/windows/mYleisetTolp_ikkunat.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mYleinen.h"
#include "platform/cipher/textcipher.h"
#include "platform/richtext/richtextcontrol.h"
#include "platform/text/cp1252.h"

#include <optional>

namespace Sivupohja {

namespace {

// The line that holds a tag (searched as the shared tag helpers search:
// letter case ignored): where it starts and where its text ends, before its
// line break, if it has one.
struct Tagin_rivi {
  int alku = 0, loppu = 0;
  bool viimeinen = false;
};

std::optional<Tagin_rivi> Etsi_tagin_rivi(platform::RichTextControl& ohjain, const QString& tagi) {
  platform::RichDocument& d = ohjain.document();
  const int kohta = d.find(tagi, 0, 16);
  if (kohta < 0) return std::nullopt;
  const QString teksti = d.Text();
  Tagin_rivi r;
  r.alku = kohta == 0 ? 0 : static_cast<int>(teksti.lastIndexOf(u'\n', kohta - 1)) + 1;
  const int rivinvaihto = teksti.indexOf(u'\n', kohta);
  r.viimeinen = rivinvaihto < 0;
  r.loppu = r.viimeinen ? static_cast<int>(teksti.size()) : rivinvaihto;
  return r;
}

}  // namespace

QString Lataa(platform::RichTextControl& ohjain, const QString& nimi) {
  platform::RichDocument& d = ohjain.document();
  d.clear();
  const QString tallennettu = mYleisetTolp::Lue_tekstitiedosto(mAsetukset::Kansiot.Data + nimi);
  if (tallennettu.isEmpty()) return {};
  const QString pohja = platform::decipherText(platform::toCp1252(tallennettu));
  // A template the control cannot read leaves the page empty.
  if (!d.load(pohja, platform::TextFormat::Rich)) d.clear();
  return pohja;
}

void Korvaa(platform::RichTextControl& ohjain, const QString& tagi, const QString& teksti) {
  mYleisetTolp::Korvaa_tagi(ohjain, tagi, teksti, 0, 0, 0, 0, 0, QString(), 0, 0);
}

void Korvaa_linkkinä(platform::RichTextControl& ohjain, const QString& tagi, const QString& teksti, int laji,
                     const QString& tieto, bool kaikki) {
  const std::int16_t kaikki_lippu = kaikki ? -1 : 0;
  if (teksti.isEmpty()) {
    mYleisetTolp::Korvaa_tagi(ohjain, tagi, teksti, 0, kaikki_lippu, 0, 0, 0, QString(), 0, 0);
    return;
  }
  const std::int16_t ääni = laji == Apulinkit::Ääni ? -1 : 0;
  mYleisetTolp::Korvaa_tagi(ohjain, tagi, teksti, -1, kaikki_lippu, ääni, 0, 0, tieto, 0, 0);
}

void Poista_rivi(platform::RichTextControl& ohjain, const QString& tagi) {
  if (tagi.isEmpty()) return;
  const std::optional<Tagin_rivi> r = Etsi_tagin_rivi(ohjain, tagi);
  if (!r) return;
  platform::RichDocument& d = ohjain.document();
  // The whole line goes with its break: a label before the tag would
  // otherwise join the next line. The last line takes the break before it
  // instead.
  const int loppu = r->viimeinen ? r->loppu : r->loppu + 1;
  const int poistoalku = r->viimeinen && r->alku > 0 ? r->alku - 1 : r->alku;
  d.replace(poistoalku, loppu - poistoalku, QString());
  d.setSelStart(0);
}

void Toista_rivi(platform::RichTextControl& ohjain, const QString& tagi, int n) {
  if (tagi.isEmpty() || n <= 1) return;
  const std::optional<Tagin_rivi> r = Etsi_tagin_rivi(ohjain, tagi);
  if (!r) return;
  platform::RichDocument& d = ohjain.document();
  const int alku = r->alku, loppu = r->loppu;
  // Each copy is a new paragraph split off the line's end, so it keeps the
  // line's paragraph look, and then takes the line's text with its look.
  d.select(alku, loppu - alku);
  const QString rivi = d.selRichText();
  int kohta_nyt = loppu;
  for (int i = 1; i < n; ++i) {
    d.setSelStart(kohta_nyt);
    d.setSelText(QStringLiteral("\n"));
    d.setSelStart(kohta_nyt + 1);
    d.setSelRichText(rivi);
    kohta_nyt += 1 + (loppu - alku);
  }
  d.setSelStart(0);
}

QString Pykälärivi(const QString& avain, const QString& lisä) {
  const QString nimi = mYleinen::Hae_kielioppiaihe(avain, 0).toString();
  const std::int16_t numero = mYleinen::Kielioppiaiheen_numero(avain.trimmed());
  QString häntä;
  if (!lisä.isEmpty()) häntä = QStringLiteral(" --> ") + QString(lisä).remove(u'#');
  return nimi + QStringLiteral(" § ") + QString::number(numero) + häntä;
}

}  // namespace Sivupohja
