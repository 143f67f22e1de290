// Template tags in a text control: replaced by text or link fields, rows
// repeated, and a text fitted to the control's height.
#include "engine/scoring/windows/mYleisetTolp_ikkunat.h"

#include "engine/shell/tuote.h"
#include "platform/forms/keycodes.h"
#include "platform/richtext/richtextcontrol.h"
#include "platform/text/vbstrings.h"

#include <algorithm>

namespace mYleisetTolp {

namespace {

namespace vb = platform::vb;

// The control's find, as the templates are searched (letter case ignored).
int Etsi(platform::RichTextControl& ohjain, const QString& teksti, int alku) {
  return ohjain.document().find(teksti, alku, 16);
}

QChar Viimeinen_valittu(const platform::RichTextControl& ohjain) {
  const platform::RichDocument& d = ohjain.document();
  return d.characterAt(d.selStart() + d.selLength() - 1);
}

void Aseta_valinnan_pituus(platform::RichTextControl& ohjain, int pituus) {
  ohjain.document().setSelLength(std::max(0, pituus));
}

// The selected tag takes the line break after it and the tabs and breaks
// that follow, so that an empty replacement removes its line.
void Ota_rivinvaihto(platform::RichTextControl& ohjain) {
  const auto rivinvaihto = [](QChar c) { return c == u'\n' || c == u'\r'; };
  platform::RichDocument& d = ohjain.document();
  for (int i = 0; i < 4; ++i) {
    Aseta_valinnan_pituus(ohjain, d.selLength() + 1);
    if (rivinvaihto(Viimeinen_valittu(ohjain))) break;
  }
  for (int i = 0; i < 4; ++i) {
    const QChar c = Viimeinen_valittu(ohjain);
    if (!rivinvaihto(c) && c != u'\t') {
      Aseta_valinnan_pituus(ohjain, d.selLength() - 1);
      break;
    }
    Aseta_valinnan_pituus(ohjain, d.selLength() + 1);
  }
}

// ForeColor colours the selection, or the text written next at the caret.
void Aseta_väri(platform::RichTextControl& ohjain, std::int32_t väri) {
  ohjain.setForeColor(väri);
  ohjain.document().formatSelection({.color = väri});
}

void Lihavoi(platform::RichTextControl& ohjain) { ohjain.document().formatSelection({.bold = true}); }
void Alleviivaa(platform::RichTextControl& ohjain, bool päällä) {
  ohjain.document().formatSelection({.underline = päällä});
}

// The colour of the text found (the tag), as the text control reports it
// for a selection; the control's own colour where the tag has none.
std::int32_t Valinnan_väri(const platform::RichTextControl& ohjain) {
  return ohjain.document().selectionFormat().color.value_or(ohjain.ForeColor());
}

void Kirjoita_tekstinä(platform::RichTextControl& ohjain, const QString& korvaava, std::int32_t väri,
                       std::int32_t entinen, std::int16_t lihavointi) {
  if (lihavointi == -1) Lihavoi(ohjain);
  Aseta_väri(ohjain, väri != 0 ? väri : entinen);
  ohjain.document().setSelText(korvaava);
}

void Kirjoita_kenttänä(platform::RichTextControl& ohjain, const QString& tagi, const QString& korvaava,
                       std::int16_t kenttälaji, const QString& kentän_tieto) {
  platform::RichDocument& d = ohjain.document();
  d.insertField(tagi);
  const int kenttä = d.currentField();
  d.setFieldKind(kenttä, kenttälaji == -1 ? 2 : 1);
  d.setFieldData(kenttä, kentän_tieto);
  d.setFieldText(kenttä, korvaava);
}

}  // namespace

void Korvaa_tagi(platform::RichTextControl& ohjain, const QString& tagi, const QString& korvaava,
                 std::int16_t kenttänä, std::int16_t kaikki, std::int16_t kenttälaji, std::int32_t väri,
                 std::int16_t alleviivaus, const QString& kentän_tieto, std::int16_t rivitila,
                 std::int16_t lihavointi) {
  if (tagi.isEmpty()) return;
  platform::RichDocument& d = ohjain.document();
  const bool lindro = mTuote::On_lindro();
  if (kaikki == -1) {
    // Each search goes on after the last replacement, so a replacement that
    // holds the tag cannot make the loop endless.
    int alku = 0;
    while (true) {
      const int löytö = Etsi(ohjain, tagi, alku);
      if (löytö < 0) break;
      if (rivitila != 0) Ota_rivinvaihto(ohjain);
      const std::int32_t entinen = Valinnan_väri(ohjain);
      if (kenttänä != -1) Kirjoita_tekstinä(ohjain, korvaava, väri, entinen, lihavointi);
      else Kirjoita_kenttänä(ohjain, tagi, korvaava, kenttälaji, kentän_tieto);
      alku = löytö + static_cast<int>(korvaava.size());
    }
  } else {
    int löytö;
    if (tagi.size() < 100) {
      löytö = Etsi(ohjain, tagi, 0);
    } else {
      löytö = Etsi(ohjain, vb::Left(tagi, 10), 0);
      if (löytö >= 0) Aseta_valinnan_pituus(ohjain, static_cast<int>(tagi.size()));
    }
    if (löytö < 0 && lindro) return;
    const std::int32_t entinen = Valinnan_väri(ohjain);
    if (rivitila != 0 && löytö >= 0) Ota_rivinvaihto(ohjain);
    if (löytö >= 0 && d.selLength() > 0) {
      if (kenttänä != -1) {
        const int alkukohta = d.selStart();
        Kirjoita_tekstinä(ohjain, korvaava, väri, entinen, lihavointi);
        if (lindro) {
          d.select(alkukohta, static_cast<int>(korvaava.size()));
          Aseta_väri(ohjain, väri != 0 ? väri : entinen);
        }
      } else {
        if (väri != 0) Aseta_väri(ohjain, väri);
        if (alleviivaus == -1) Alleviivaa(ohjain, true);
        if (lihavointi == -1) Lihavoi(ohjain);
        Kirjoita_kenttänä(ohjain, tagi, korvaava, kenttälaji, kentän_tieto);
      }
    }
  }
  if (väri != 0) Aseta_väri(ohjain, väri);
  if (alleviivaus == -1) Alleviivaa(ohjain, true);
  if (lihavointi == -1) Lihavoi(ohjain);
  Aseta_valinnan_pituus(ohjain, 0);
}

void Monista_tagirivi(platform::RichTextControl& ohjain, const QString& tagi, std::int16_t n) {
  platform::RichDocument& d = ohjain.document();
  if (tagi.isEmpty() || Etsi(ohjain, tagi, 1) < 0) return;
  const QString rivi = d.selRichText();
  Aseta_valinnan_pituus(ohjain, d.selLength() + 1);
  for (int i = 0; i < n; ++i) {
    d.setSelRichText(rivi);
    Alleviivaa(ohjain, false);
    d.setSelText(QStringLiteral("\t"));
    Alleviivaa(ohjain, true);
  }
}

void Sovita_teksti_kenttään(platform::RichTextControl& ohjain, const QString& teksti) {
  platform::RichDocument& d = ohjain.document();
  // Lindro sets the text as it comes and measures without a marker.
  const bool lindro = mTuote::On_lindro();
  const QString s = lindro ? teksti : vb::Trim(teksti);
  QString avain = lindro ? QString() : vb::Right(s, 10);
  avain.remove(u'\n');
  avain.remove(u'\r');
  d.setText(s);
  // A marker field at the text's last stretch while it is measured.
  int merkki = 0;
  if (!avain.isEmpty()) {
    int viimeisin = -1;
    for (int p = 1;;) {
      const int löytö = Etsi(ohjain, avain, p);
      if (löytö < 0) break;
      viimeisin = löytö;
      p = löytö + 1;
    }
    if (viimeisin >= 0) {
      d.select(viimeisin, static_cast<int>(avain.size()));
      merkki = d.insertField(avain);
    }
  }
  const auto korkeus = [&ohjain] { return Tekstin_korkeus(ohjain); };
  const double tila = ohjain.Height() - ohjain.Top();
  while (korkeus() > tila) {
    const double koko = d.charFormat(0, d.length()).fontSize.value_or(d.defaultFormat().fontSize.value_or(10));
    if (koko <= 1) break;
    d.formatAll({.fontSize = std::max(1.0, koko - 1)});
  }
  if (merkki != 0) d.deleteField(merkki, false);
  Aseta_valinnan_pituus(ohjain, 0);
}

double Tekstin_korkeus(const platform::RichTextControl& ohjain) {
  return ohjain.document().textHeight();
}

QString Erota_risuaidalla(const QString& teksti, std::int16_t jälkeen) {
  const int p = vb::InStr(teksti, QStringLiteral("#"));
  if (p > 0) return jälkeen == -1 ? vb::Trim(vb::Mid(teksti, p)) : vb::Trim(vb::Left(teksti, p - 1));
  return jälkeen == -1 ? QString() : teksti;
}

bool Onko_näppäin_päällä(std::int32_t näppäin) {
  // Caps Lock is the only key the programs ask about.
  return näppäin == 20 && platform::capsLockOn();
}

}  // namespace mYleisetTolp
