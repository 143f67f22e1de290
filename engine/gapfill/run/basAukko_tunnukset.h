#pragma once
// Ids the gap-fill run builds from its data: clip ids of paragraphs, gaps,
// contexts, options and instruction links; the gap number inside a gap code;
// the caption of a grammar link.
#include <QString>
#include <cstdint>

namespace Äänitunnus {
// Forms of a clip id.
constexpr std::int32_t Kappale = 1, Konteksti = 2, Vastaus = 3, Ohjelinkki = 5;
// An option's alternative number is this plus its index in Vaihtoehdot.
constexpr std::int16_t Vaihtoehto = 200;
}  // namespace Äänitunnus

namespace basAukko {

// The clip id of element n (paragraph, item or link) in a form. Contexts and
// answers follow the accepted answer nearest to `vastaus` (its no-break
// spaces are removed in the caller's text): `vaihtoehto` (1 = the model,
// 200 + k = option k) receives the answer chosen. A clip number stored in
// the record is returned as its decimal text.
QString Muodosta_äänitunnus(std::int16_t n, std::int32_t muoto, std::int16_t& vaihtoehto, QString& vastaus);
QString Muodosta_äänitunnus(std::int16_t n, std::int32_t muoto, std::int16_t vaihtoehto = 1,
                            const QString& vastaus = {});

// The gap number after the first "#" of a code, up to a "%"; the leading
// number of the whole code when it has no "#"; 0 when there is none.
std::int16_t Aukon_numero_koodista(const QString& koodi);

// A grammar link's caption: the topic's name, " §", its number in the
// grammar index (-1 when absent), a space, and "-->" with the label (or the
// reference's subtitle after "#").
QString Muodosta_pykälälinkin_otsikko(const QString& viittaus, const QString& nimike);

}  // namespace basAukko
