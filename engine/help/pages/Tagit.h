/*
 * Fixed texts that the page builders search for in a loaded help template. The bracketed ones are
 * placeholders to be filled. The others are headings, which the gap page removes or blanks when
 * their section is empty. The search ignores letter case, so the heading Vihje also matches inside
 * the VIHJE tag, and whichever stands first is hit.
 */
#pragma once
// The tags and fixed texts of the help templates that the builders touch.
#include <QString>

namespace Tagit {

inline const QString OIKEA = QStringLiteral("<OIKEA RATKAISU>");
inline const QString SUOMENNOS = QStringLiteral("<SUOMENNOS>");
inline const QString VIHJE = QStringLiteral("<VIHJE>");
inline const QString LISÄVIHJE = QStringLiteral("<LISÄVIHJE>");
inline const QString SYNONYYMIT = QStringLiteral("<SYNONYYMIT>");
inline const QString PYKÄLÄ = QStringLiteral("<TARMELOPYKÄLÄ>");
inline const QString TEHTÄVÄPYKÄLÄ = QStringLiteral("<TARMELOPYKÄLÄTEHTÄVÄ>");
inline const QString BGALKU = QStringLiteral("<BGALKU>");
inline const QString BGLOPPU = QStringLiteral("<BGLOPPU>");
inline const QString VRATKAISU = QStringLiteral("<VRATKAISU>");

inline const QString Vihjeen_otsikko = QStringLiteral("Vihje");
inline const QString Lisävihjeen_otsikko = QStringLiteral("Lisävihje");
inline const QString Ratkaisujen_otsikko = QStringLiteral("Vaihtoehtoiset ratkaisut");
inline const QString Kohdan_aiheiden_otsikko = QStringLiteral("Harjoituskohdan kielioppiaiheet");

}  // namespace Tagit
