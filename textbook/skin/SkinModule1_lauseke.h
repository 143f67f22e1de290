#pragma once
// Skin value expressions: numbers and references to other controls'
// geometry joined by ^ / * + - (no parentheses, no unary minus), and the
// rule that tells which window holds a named control.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

namespace SkinModule1 {

// In the order of evaluation.
inline std::array<QString, 5> Operaattorit;
void Alusta_operaattorit();

// The operands and the operators after them; the last operator is empty.
void Pilko_lauseke(const QString& lauseke, QStringList& operandit, QStringList& operaattorit);
// The computed value as the default text of a double (regional decimal
// sign); an expression without operators comes back unchanged.
QString Laske_lauseke(const QString& lauseke);

enum class Olemusikkuna { FrmMain, frmNavigointi };
Olemusikkuna Anna_kontrollin_ikkuna(const QString& kontrolli);

// What a reference "$(control).property" reads: the window that holds the
// control, the control's name, its index (-1 none; the navigation window
// itself is the name "frmNavigointi" with -1) and the lower-cased property.
// An empty text for anything the window cannot give.
using Ominaisuuden_lukija =
    std::function<QString(Olemusikkuna ikkuna, const QString& kontrolli, std::int16_t indeksi, const QString& ominaisuus)>;
// The value with every reference replaced by what the reader gives.
QString Korvaa_viittaukset(const QString& arvo, const Ominaisuuden_lukija& lukija);

// The largest font size between the bounds at which the text fits the
// width and height; mittaa gives the text's width and height at a size.
using Tekstin_mittari = std::function<std::pair<double, double>(const QString& teksti, double koko)>;
float Sovita_fonttikoko(const QString& teksti, double leveys, double korkeus, std::int16_t pienin,
                        std::int16_t suurin, const Tekstin_mittari& mittaa);

}  // namespace SkinModule1
