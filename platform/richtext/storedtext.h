#pragma once
// The stored form of a rich text (load and save format 5): an XML text,
// ASCII only (every other character a character reference) but for hidden
// content, so that its bytes are the same in cp1252 and UTF-8 and go
// through the text cipher as they are.
//
//   <orvitext version="1">
//   <p align="center" mark-size="14"><t font="Arial" size="14" b="1">Otsikko</t></p>
//   <p tabs="2268,4536r">Nimi:&#9;<field id="1" kind="1" data="4.1"><t u="1" color="#0000FF">Preesens</t></field></p>
//   <p><img picture="1" scale-x="50" scale-y="50"/><pagebreak/></p>
//   <picture id="1" type="jpeg">/9j/4AAQ...</picture>
//   </orvitext>
//
// p: a paragraph; align (left, right, center, justify), indent-left,
//    indent-right, indent-first, space-before, space-after (twips), tabs
//    (positions in twips, each with an optional l, r, c or d for its kind);
//    mark-* (as t's attributes) the look of its break. The look attributes of
//    t on p or on the root are inherited by the text inside.
// t: a stretch of text; font, size (points), b, i, u, s ("1" or "0"), color
//    and back ("#RRGGBB"). t nests; text without a look of its own takes the
//    document's default look.
// field: a field over what it holds; id (a positive number, given once per
//    document; a field that goes on in the next paragraph repeats its id
//    there), kind, data, data2. Without id a field gets the next free number.
// img: a picture in the text, from picture (a picture element's id) and its
//    scales in percent, with an optional name and group (a number) by which
//    a program finds it (a gap-fill text's picture lists); target: a named place (the character after it);
//    pagebreak: the page mark (form feed); hidden: content that is not
//    shown but kept as written and saved again with the whole text (mark-up
//    for the programs' own readers, such as the textbook's picture elements).
// picture: the stored bytes of a picture (JPEG, PNG, BMP, GIF or SVG) in
//    base-64; type says which for a reader.
//
// Within a paragraph text is taken as it stands, except that a run of blanks
// that holds a line break is one space (and none at the paragraph's ends), so
// that a readable source can wrap its lines. Anything else (an unknown
// element or attribute, a bad value, a field inside a field, a picture
// missing or unreadable, a document type declaration) is an error: the
// document is left as it was.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

class RichDocument;

namespace storedtext {

// In a readable source an img may name a picture file (file="kuva.jpg");
// this reads it. Without one such pictures are an error.
using PictureFiles = std::function<std::optional<QByteArray>(const QString& file, QString* error)>;

// Replaces the document's content.
bool load(RichDocument& document, const QString& text, const PictureFiles& files, QString* error);
// Puts the content in place of the document's selection; its fields get new
// numbers where theirs are taken.
bool insert(RichDocument& document, const QString& text, QString* error);
// The stretch [start, start + length) in stored form.
QString write(const RichDocument& document, int start, int length);

// Whether a text begins as a stored rich text does.
bool isStoredText(const QString& text);

}  // namespace storedtext

}  // namespace platform
