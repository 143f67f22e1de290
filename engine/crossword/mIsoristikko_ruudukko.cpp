// The crossword's display words and grid, the letters given from the start
// and the numbering of the score slots.
#include "engine/crossword/mGEN_IR.h"
#include "engine/crossword/mIsoristikko.h"
#include "engine/shell/tuote.h"
#include "platform/text/vbstrings.h"

#include <algorithm>

namespace mIsoristikko {
namespace {

namespace vb = platform::vb;
using namespace Qt::StringLiterals;

bool On_erotin(const QString& merkki) {
  return merkki == u" "_s || merkki == u"-"_s || merkki == u"/"_s;
}

bool Ruudukossa(int sarake, int rivi) { return sarake >= 0 && sarake < Sarakkeita && rivi >= 0 && rivi < Rivejä; }

const RistikonSanaTietue* Luettelon_sana(int indeksi) {
  if (indeksi < 0 || indeksi >= static_cast<int>(Sanaluettelo.size())) return nullptr;
  return &Sanaluettelo[static_cast<std::size_t>(indeksi)];
}

// The words of the list that share the word's clue and length but are
// spelt otherwise; such a word needs letters given so that it cannot be
// taken for them.
std::vector<QString> Saman_vihjeen_sanat(const RistikkosanaTietue& sana) {
  std::vector<QString> sanat;
  const RistikonSanaTietue* oma = Luettelon_sana(sana.Lähdeindeksi);
  if (!oma) return sanat;
  const QString oma_sana = vb::Trim(oma->Sana);
  const QString oma_vihje = vb::Trim(oma->Vihje);
  for (int d = 1; d < static_cast<int>(Sanaluettelo.size()); ++d) {
    if (d == sana.Lähdeindeksi) continue;
    const QString toinen = vb::Trim(Sanaluettelo[static_cast<std::size_t>(d)].Sana);
    if (toinen.size() == sana.Sana.size() && vb::Trim(Sanaluettelo[static_cast<std::size_t>(d)].Vihje) == oma_vihje &&
        toinen.size() == oma_sana.size() && toinen != oma_sana) {
      sanat.push_back(toinen);
    }
  }
  return sanat;
}

}  // namespace

QString Paljastusmaski(QString sana, std::vector<QString> vaihtoehdot) {
  const int U = static_cast<int>(vaihtoehdot.size()) - 1;
  if (U < 1 || vaihtoehdot[1].isEmpty()) return {};
  sana = vb::Trim(sana);
  const int n = vb::Len(sana);
  auto kirjain = [](const QString& s, int i) { return vb::Mid(s, i, 1); };
  // One letter that no alternative has in its place tells the word apart.
  for (int i = 1; i <= n; ++i) {
    const QString c = vb::LCase(kirjain(sana, i));
    bool jollakin = false;
    for (int k = 1; k <= U && !jollakin; ++k) jollakin = kirjain(vaihtoehdot[k], i) == c;
    if (!jollakin) {
      QString maski = sana;
      vb::MidAssign(maski, i, u"*"_s);
      return maski;
    }
  }
  // Otherwise a star wherever some alternative differs; that alternative
  // then stands for the word, so it causes no further star.
  QString maski;
  const QString pieni = vb::LCase(sana);
  for (int i = 1; i <= n; ++i) {
    const QString c = vb::LCase(kirjain(sana, i));
    int viimeinen_eroava = 0;
    for (int k = 1; k <= U; ++k) {
      if (kirjain(vaihtoehdot[k], i) != c) viimeinen_eroava = k;
    }
    if (viimeinen_eroava == 0) {
      maski += c;
    } else {
      maski += u'*';
      vaihtoehdot[viimeinen_eroava] = pieni;
    }
  }
  return maski;
}

QString Muodosta_paljastusmaski(std::int16_t lähdeindeksi, const QString& sana) {
  const RistikonSanaTietue* s = Luettelon_sana(lähdeindeksi);
  if (!s) return {};
  std::vector<QString> vaihtoehdot;
  for (const TekstikoodiTietue& v : s->Vaihtoehdot) vaihtoehdot.push_back(v.Teksti);
  return Paljastusmaski(sana, std::move(vaihtoehdot));
}

void Muodosta_ristikkosanat() {
  Ristikkosanat.fill(RistikkosanaTietue{});
  // The table ends at its first empty word, so it holds at most 100.
  const int n = std::clamp<int>(mGEN_IR::Sijoitettuja, 0, std::min<int>(Ristikkosanoja - 1, mGEN_IR::Sijoitetut.size() - 1));
  int pienin = 100;
  for (int i = 1; i <= n; ++i) {
    const SijoitettuSanaTietue& s = mGEN_IR::Sijoitetut[static_cast<std::size_t>(i)];
    RistikkosanaTietue& r = Ristikkosanat[static_cast<std::size_t>(i - 1)];
    // Rebuilt from the cells: an empty cell always follows the last letter.
    r.Sana = vb::UCase(mGEN_IR::Kirjaimista(s));
    r.Vihje = s.Vihje;
    r.Lähdeindeksi = s.Lähdeindeksi;
    r.Kuvanumero = s.Kuvanumero;
    r.Äänenumero = s.Äänenumero;
    r.Sarake = s.Sarake;
    r.Rivi = s.Rivi;
    r.Pysty = s.Suuntakoodi == mGEN_IR::Vaakaan ? 0 : s.Suuntakoodi;
    pienin = std::min<int>(pienin, r.Sarake);
  }
  if (pienin > 1) {
    for (int i = 0; i < Ristikkosanoja - 1; ++i) {
      Ristikkosanat[static_cast<std::size_t>(i)].Sarake =
          static_cast<std::int16_t>(Ristikkosanat[static_cast<std::size_t>(i)].Sarake - (pienin - 1));
    }
  }
  Ratkaistut_sanat.assign(static_cast<std::size_t>(std::max<int>(mGEN_IR::Sijoitettuja, 0)) + 1, false);
}

void Täytä_ruudukko() {
  for (auto& sarake : Ruudukko) sarake.fill(RuutuTietue{QString(), QString(), Ei_sanaa, Ei_sanaa, Kirjoitusväri});
  Käydyt_ruudut.Tyhjennä();
  Ruutuja = 0;
  Annettuja = 0;
  for (int w = 0; w < Ristikkosanoja - 1 && !Ristikkosanat[static_cast<std::size_t>(w)].Sana.isEmpty(); ++w) {
    const RistikkosanaTietue& sana = Ristikkosanat[static_cast<std::size_t>(w)];
    Kursori_sarake = static_cast<std::int16_t>(sana.Sarake - 1);
    Kursori_rivi = static_cast<std::int16_t>(sana.Rivi - 1);
    const std::vector<QString> saman_vihjeen = Saman_vihjeen_sanat(sana);
    QString maski = Muodosta_paljastusmaski(sana.Lähdeindeksi, sana.Sana);
    // A word spelt apart from another of the same clue, with no
    // alternatives stored: the letters that tell the two apart are given.
    if (vb::Trim(maski).isEmpty() && !saman_vihjeen.empty()) {
      std::vector<QString> muut{QString()};
      for (const QString& s : saman_vihjeen) muut.push_back(vb::LCase(s));
      maski = Paljastusmaski(sana.Sana, std::move(muut));
    }
    const bool kaksiselitteinen = !saman_vihjeen.empty() || !vb::Trim(maski).isEmpty();
    bool annettu_maskista = false;
    for (int i = 1; i <= sana.Sana.size(); ++i) {
      if (Ruudukossa(Kursori_sarake, Kursori_rivi)) {
        RuutuTietue& c = Ruudukko[Kursori_sarake][Kursori_rivi];
        const QString ch = sana.Sana.mid(i - 1, 1);
        // A cell counts once in Ruutuja and once in Annettuja, also where
        // two words cross on it or it is given for two reasons.
        if (c.Ratkaisu.isEmpty()) ++Ruutuja;
        c.Ratkaisu = vb::UCase(ch);
        auto anna = [&c] {
          if (!c.Annettu) ++Annettuja;
          c.Näkyvä = c.Ratkaisu;
          c.Väri = Oikein_väri;
          c.Annettu = true;
        };
        if (On_erotin(c.Ratkaisu)) anna();
        const bool lindron_raja = mTuote::On_lindro() && annettu_maskista;
        if (kaksiselitteinen && !lindron_raja && vb::LCase(ch) != vb::LCase(vb::Mid(maski, i, 1))) {
          anna();
          annettu_maskista = true;
        }
        if (sana.Pysty == 1) {
          c.Pystysana = static_cast<std::int16_t>(w);
        } else {
          c.Vaakasana = static_cast<std::int16_t>(w);
        }
      }
      if (sana.Pysty == 1) {
        ++Kursori_rivi;
      } else {
        ++Kursori_sarake;
      }
    }
  }
}

std::int16_t Lisää_indeksit() {
  std::int16_t j = 1;
  std::int16_t määrä = 0;
  for (int x = 0; x < Sarakkeita; ++x) {
    for (int y = 0; y < Rivejä; ++y) {
      RuutuTietue& c = Ruudukko[x][y];
      if (c.Ratkaisu.isEmpty() || c.Annettu) continue;
      const bool pysty = c.Pystysana != Ei_sanaa;
      const bool vaaka = c.Vaakasana != Ei_sanaa;
      if (vaaka) c.Vaakapistepaikka = j++;
      if (pysty) c.Pystypistepaikka = j++;
      määrä = static_cast<std::int16_t>(määrä + (vaaka ? 1 : 0) + (pysty ? 1 : 0));
    }
  }
  return määrä;
}

}  // namespace mIsoristikko
