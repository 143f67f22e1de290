#pragma once
// The help pages' templates in a text control: loaded from their enciphered
// files, tags replaced by text or links, a tag's line removed, a tag's line
// repeated. Tags are found from the start of the page, letter case ignored.
#include <QString>
#include <cstdint>

namespace platform {
class RichTextControl;
}  // namespace platform

namespace Sivupohja {

// The template of the Data folder into the control (an empty page when the
// file is missing or unreadable); returns the plain template.
QString Lataa(platform::RichTextControl& ohjain, const QString& nimi);

// The first occurrence of the tag becomes the text.
void Korvaa(platform::RichTextControl& ohjain, const QString& tagi, const QString& teksti);
// The first occurrence (every one with kaikki) becomes a link of the kind
// carrying the data; an empty text is written as plain text.
void Korvaa_linkkinä(platform::RichTextControl& ohjain, const QString& tagi, const QString& teksti, int laji,
                     const QString& tieto, bool kaikki = false);
// The line holding the first occurrence of the tag goes with its break.
// Nothing when the tag is not there.
void Poista_rivi(platform::RichTextControl& ohjain, const QString& tagi);
// The line holding the first occurrence of the tag appears n times, so that
// n replacements of the tag fill one line each; with n 1 or less it stays
// once.
void Toista_rivi(platform::RichTextControl& ohjain, const QString& tagi, int n);

// A grammar reference's row: the topic's title, " § ", its number in the
// grammar index (-1 when absent) and, when there is an extra text,
// " --> " and that text without "#".
QString Pykälärivi(const QString& avain, const QString& lisä);

}  // namespace Sivupohja
