// The gap-sentence text made from the pupil's selection: up to 21 example
// sentences with their targets as gaps, a topic picture before every fifth
// sentence, and per gap an answer entry with the hint of its sentence.
#include "vocabulary/gapfill/AUKKO.h"

#include "vocabulary/frame/Päävalikko.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"
#include "vocabulary/startup/Sanavalinta.h"
#include "vocabulary/startup/Tekstitiedosto.h"

#include "platform/forms/forms.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

namespace AUKKO {

namespace {

// Line end of the generated text, the same for heading, sentences and answer entries.
const QString CRLF = QStringLiteral("\r\n");

// Of the eleven topic pictures 20 x topic - 6 .. + 4 the first free one from
// a random start, marked used.
std::int16_t Valitse_aihekuva(std::int16_t aihepiiri) {
  auto& käytetyt = GLOBAL::Harjoitustila.Käytetyt_aihekuvat;
  const int ala = 20 * aihepiiri - 6, ylä = ala + 10;
  // Rnd stays below 1, so the start is one of the first ten pictures, 34 to 43 for topic 2; number
  // 44 is reached only by stepping on from a used one.
  const int alku = ala + int(platform::vb::Int(double(platform::vb::Rnd()) * 10));
  const auto käytetty = [&](int p) { return p >= 0 && p < int(käytetyt.size()) && käytetyt[std::size_t(p)] != 0; };
  int p = alku;
  while (käytetty(p)) {
    if (++p > ylä) p = ala;
    // Back at the start means that all eleven are used: the start picture is then given once more
    // instead of looping for ever.
    if (p == alku) break;
  }
  if (p >= 0 && p < int(käytetyt.size())) käytetyt[std::size_t(p)] = -1;
  return std::int16_t(p);
}

}  // namespace

// Stars in the sentence decide the gaps, and sana is then not looked at. Without stars the first
// place where sana occurs becomes the one gap. False, with both results empty, means that no gap
// was found.
bool Aukota_lause(const QString& lause, const QString& sana, QString& aukotettu, QStringList& kohteet) {
  aukotettu.clear();
  kohteet.clear();
  if (lause.contains(u'*')) {
    bool sisällä = false;
    for (QChar c : lause) {
      if (c == u'*') {
        sisällä = !sisällä;
        if (sisällä) kohteet << QString();
      } else if (sisällä) {
        kohteet.back() += c;
        // One underscore per character, blanks included, keeps the gap as long as its target: *är
        // en* becomes five underscores.
        aukotettu += u'_';
      } else {
        aukotettu += c;
      }
    }
    return true;
  }
  QString etsittävä = sana.trimmed();
  // An empty search text would be found at position 0, so it has to count as not found.
  int kohta = etsittävä.isEmpty() ? -1 : lause.indexOf(etsittävä);
  if (kohta < 0) {
    etsittävä = MODULE1::Poista_alkusana(sana.trimmed(), std::int16_t(sana.trimmed().size()));
    kohta = etsittävä.isEmpty() ? -1 : lause.indexOf(etsittävä);
  }
  if (kohta < 0) return false;
  kohteet << lause.mid(kohta, etsittävä.size());
  aukotettu = lause.left(kohta) + QString(etsittävä.size(), u'_') + lause.mid(kohta + etsittävä.size());
  return true;
}

QStringList Katkaise_lause(const QString& lause) {
  if (lause.size() <= 50) return {lause};
  // The blank stays at the end of the first part. Without a blank väli is -1: the first part is
  // empty and the second is the whole sentence.
  const int väli = lause.left(50).lastIndexOf(u' ');
  return {lause.left(väli + 1), lause.mid(väli + 1)};
}

// Shows the start of the target and then how far other words with the same Suomisana share it: a
// shared letter becomes an underscore, the first differing one is shown. For bilen beside bil the
// start is b, i and l are shared, e differs from the padding and one letter remains: b _ _ e ...
QString Muodosta_vihjemuoto(const QString& kohde, const QString& suomisana) {
  const QString T = kohde.trimmed();
  const QString S = MODULE1::Poista_alkusana(T, std::int16_t(T.size()));
  int p = 1;
  if (T.compare(S, Qt::CaseInsensitive) != 0) p = std::max<int>(T.indexOf(S, 0, Qt::CaseInsensitive) + 1, 1);
  const QString etuosa = T.left(p);
  QString näytetty = etuosa, merkit;
  for (std::size_t i = 1; i < MODULE1::Sanasto.size(); ++i) {
    const SanaTietue& s = MODULE1::Sanasto[i];
    // Suomisana is compared with its padding, so the caller passes the field untrimmed.
    if (s.Suomisana != suomisana || s.Vierassana.trimmed() == T) continue;
    // näytetty grows from word to word, so a later word counts only if it agrees with everything
    // revealed so far.
    if (!s.Vierassana.startsWith(näytetty)) continue;
    const QString vieras = s.Vierassana.leftJustified(T.size(), u' ');
    for (int k = näytetty.size(); k < T.size(); ++k) {
      if (vieras[k] == T[k]) {
        if (!merkit.startsWith(u' ')) merkit.prepend(u' ');
        merkit += QStringLiteral("_ ");
        näytetty += T[k];
      } else {
        merkit += T[k];
        näytetty += T[k];
        break;
      }
    }
  }
  return etuosa + merkit + (näytetty.size() < T.size() ? QStringLiteral(" ...") : QString());
}

void Muodosta_aukkoteksti() {
  auto& tila = GLOBAL::Harjoitustila;
  tila.Käytetyt_sanat.assign(MODULE1::Sanasto.size(), 0);
  tila.Sanajoukko.assign(1, 0);
  QString otsake = QStringLiteral("-7/1/Aukkotehtävä #1") + CRLF + QStringLiteral("{tausta cyan_1}") + CRLF +
                   QStringLiteral("{koko 10}") + CRLF + QStringLiteral("{punainen_5}") + CRLF + CRLF +
                   QStringLiteral("{koko 45}") + CRLF +
                   QStringLiteral("Täydennä sanat lauseisiin oikeassa muodossaan.") + CRLF + QStringLiteral("{musta}") +
                   CRLF + QStringLiteral("{koko 45}") + CRLF + CRLF + QStringLiteral("{koko 35}") + CRLF;
  QString runko, vastaukset;
  auto* valikko = platform::forms::Loaded<Päävalikko>();
  int lauseita = 0;
  std::int16_t sana = -1;
  // A selection whose words give no sentence ends after this many picks.
  int hukkaan = 0;
  // hukkaan is never set back, so the limit counts the failed picks of the whole text: five
  // vocabulary entries allow 150.
  const int hukkaraja = 10 * int(MODULE1::Sanasto.size()) + 100;
  while (sana != 0 && lauseita <= 20 && hukkaan < hukkaraja) {
    std::int16_t ohita = -1, ratk = 2, virh = 2, kuva = 0, merkit = 0, merkitse = -1;
    sana = MODULE1::Valitse_sana(ohita, ratk, virh, 0, 0, 0, kuva, merkit, merkitse);
    if (sana <= 0 || std::size_t(sana) >= MODULE1::Sanasto.size()) break;
    const SanaTietue& s = MODULE1::Sanasto[std::size_t(sana)];
    QString aukotettu;
    QStringList kohteet;
    if (!Aukota_lause(s.Vieraslause.trimmed(), s.Vierassana, aukotettu, kohteet)) {
      ++hukkaan;
      continue;
    }
    ++lauseita;
    QStringList vihjeet;
    for (const QString& k : kohteet) vihjeet << Muodosta_vihjemuoto(k, s.Suomisana);
    // True for sentences 1, 6, 11, 16 and 21.
    if (lauseita % 5 == 1)
      runko += QStringLiteral("{kuva %1}").arg(Valitse_aihekuva(s.Aihepiiri)) + CRLF;
    const std::int16_t ääni = s.Lisäääni != 0 ? s.Lisäääni : s.Sanaääni;
    // Only the first gap's entry carries the hints, joined for the whole sentence; the others have
    // an empty one.
    for (int i = 0; i < kohteet.size(); ++i) {
      const QString otsikko =
          i == 0 ? s.Suomisana.trimmed() + QStringLiteral(" (") + vihjeet.join(QStringLiteral(" / ")) + u')' : QString();
      vastaukset += u';' + QString::number(sana) + u',' + otsikko + u'@' + s.Suomisana.trimmed() + u'=' +
                    s.Vierassana.trimmed() + u'|' + kohteet[i] + u',' + QString::number(s.Kuvanumero) + u',' +
                    QString::number(ääni) + u'#' + CRLF;
    }
    // Blanks inside the targets are underscores by now, so the break cannot fall inside a gap.
    for (const QString& osa : Katkaise_lause(aukotettu)) runko += osa + CRLF;
    runko += CRLF;
    tila.Sanajoukko.push_back(sana);
    if (valikko) MODULE1::Näytä_edistyminen(valikko->Odota, lauseita / 20.0);
  }
  GLOBAL::Aseta_teksti(otsake + runko + vastaukset + QStringLiteral(":") + CRLF);
  GLOBAL::Indeksoi_rivit();
}

}  // namespace AUKKO
