/*
 * Converts character and paragraph formats to and from Qt's text formats, and combines formats
 * member by member. Reading takes over only the properties a Qt format really has, and writing
 * touches only the members that are set, so "unset" keeps its meaning in both directions. Merging
 * and finding what is common share one member walk and differ only in the small visitor passed to
 * it. Paragraph spacing and tab stops change units on the way, while indents pass through as they
 * are.
 */
#include "platform/richtext/richformat.h"

#include "platform/drawing/colorvalue.h"

#include <QBrush>
#include <QFont>

namespace platform {

namespace {

// A spacing of 240 twips is stored as 16 units, and toTwips reads it back as 240.
constexpr double toUnits(double twips) { return twips / richformat::twipsPerFormatUnit; }
constexpr double toTwips(double units) { return units * richformat::twipsPerFormatUnit; }

QTextOption::TabType tabTypeOf(TabStop::Kind kind) {
  switch (kind) {
    case TabStop::Kind::Right: return QTextOption::RightTab;
    case TabStop::Kind::Center: return QTextOption::CenterTab;
    case TabStop::Kind::Decimal: return QTextOption::DelimiterTab;
    case TabStop::Kind::Left: break;
  }
  // Left leaves the switch by its break and ends here, as would a value outside the enum.
  return QTextOption::LeftTab;
}

TabStop::Kind tabKindOf(QTextOption::TabType type) {
  switch (type) {
    case QTextOption::RightTab: return TabStop::Kind::Right;
    case QTextOption::CenterTab: return TabStop::Kind::Center;
    case QTextOption::DelimiterTab: return TabStop::Kind::Decimal;
    case QTextOption::LeftTab: break;
  }
  return TabStop::Kind::Left;
}

}  // namespace

namespace {

// Calls visit(mine, theirs) for each pair of members.
template <class F>
void eachMember(CharFormat& a, const CharFormat& b, F visit) {
  // Merging and comparing cover just the members listed here. A member added to CharFormat but not
  // to this list would silently keep the value of `a` in both.
  visit(a.fontName, b.fontName);
  visit(a.fontSize, b.fontSize);
  visit(a.bold, b.bold);
  visit(a.italic, b.italic);
  visit(a.underline, b.underline);
  visit(a.strikethrough, b.strikethrough);
  visit(a.color, b.color);
  visit(a.backColor, b.backColor);
}

template <class F>
void eachMember(ParagraphFormat& a, const ParagraphFormat& b, F visit) {
  visit(a.alignment, b.alignment);
  visit(a.leftIndent, b.leftIndent);
  visit(a.rightIndent, b.rightIndent);
  visit(a.firstLineIndent, b.firstLineIndent);
  visit(a.spaceBefore, b.spaceBefore);
  visit(a.spaceAfter, b.spaceAfter);
  visit(a.tabs, b.tabs);
}

// Tests whether the optional is set, not what it holds: a set `false` or 0 still replaces the
// target, so bold = false laid over bold = true gives false.
const auto over = [](auto& target, const auto& value) {
  if (value) target = value;
};
// An unset optional differs from a set one, so bold = true against unset ends up unset. Once
// unset, a member stays so through further calls, which lets a caller fold this over many formats.
// Tabs are compared as whole lists.
const auto keepCommon = [](auto& target, const auto& other) {
  if (target != other) target.reset();
};

}  // namespace

CharFormat CharFormat::mergedWith(const CharFormat& o) const {
  CharFormat r = *this;
  eachMember(r, o, over);
  return r;
}

CharFormat CharFormat::commonWith(const CharFormat& o) const {
  CharFormat r = *this;
  eachMember(r, o, keepCommon);
  return r;
}

ParagraphFormat ParagraphFormat::mergedWith(const ParagraphFormat& o) const {
  ParagraphFormat r = *this;
  eachMember(r, o, over);
  return r;
}

ParagraphFormat ParagraphFormat::commonWith(const ParagraphFormat& o) const {
  ParagraphFormat r = *this;
  eachMember(r, o, keepCommon);
  return r;
}

namespace richformat {

// The hasProperty tests are needed because Qt's getters return a default for a missing property:
// fontItalic() would give false where the format says nothing.
CharFormat fromQt(const QTextCharFormat& f) {
  CharFormat r;
  if (f.hasProperty(QTextFormat::FontFamilies)) {
    const QStringList families = f.fontFamilies().toStringList();
    // Only the first family is kept, and an empty list leaves the name unset.
    if (!families.isEmpty()) r.fontName = families.first();
  }
  if (f.hasProperty(QTextFormat::FontPointSize)) r.fontSize = f.fontPointSize();
  // DemiBold and heavier count as bold. Since applyTo writes only Bold or Normal, a DemiBold text
  // written back becomes Bold.
  if (f.hasProperty(QTextFormat::FontWeight)) r.bold = f.fontWeight() >= QFont::DemiBold;
  if (f.hasProperty(QTextFormat::FontItalic)) r.italic = f.fontItalic();
  if (f.hasProperty(QTextFormat::TextUnderlineStyle) || f.hasProperty(QTextFormat::FontUnderline))
    r.underline = f.fontUnderline();
  if (f.hasProperty(QTextFormat::FontStrikeOut)) r.strikethrough = f.fontStrikeOut();
  if (f.hasProperty(QTextFormat::ForegroundBrush)) r.color = rgbValueFromColor(f.foreground().color());
  // A background property holding an empty brush is an explicit "no background", which is not the
  // same as unset.
  if (f.hasProperty(QTextFormat::BackgroundBrush))
    r.backColor = f.background().style() == Qt::NoBrush ? noBackColor : rgbValueFromColor(f.background().color());
  return r;
}

void applyTo(QTextCharFormat& t, const CharFormat& f) {
  if (f.fontName) t.setFontFamilies(QStringList{*f.fontName});
  // A size of zero or less is skipped, so the target keeps the size it had.
  if (f.fontSize && *f.fontSize > 0) t.setFontPointSize(*f.fontSize);
  if (f.bold) t.setFontWeight(*f.bold ? QFont::Bold : QFont::Normal);
  if (f.italic) t.setFontItalic(*f.italic);
  if (f.underline) t.setFontUnderline(*f.underline);
  if (f.strikethrough) t.setFontStrikeOut(*f.strikethrough);
  if (f.color) t.setForeground(colorFromRgbValue(*f.color));
  if (f.backColor) {
    // Clearing removes the property altogether, so fromQt later reports the background as unset,
    // not as noBackColor; resolved() turns that into noBackColor again.
    if (*f.backColor == noBackColor) t.clearBackground();
    else t.setBackground(colorFromRgbValue(*f.backColor));
  }
}

ParagraphFormat fromQt(const QTextBlockFormat& f) {
  ParagraphFormat r;
  if (f.hasProperty(QTextFormat::BlockAlignment)) {
    // The mask drops the vertical flags. What has none of the three flags tested below reads as
    // Left.
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    r.alignment = a & Qt::AlignRight     ? Alignment::Right
                  : a & Qt::AlignHCenter ? Alignment::Center
                  : a & Qt::AlignJustify ? Alignment::Justify
                                         : Alignment::Left;
  }
  // Indents are held in twips: the layout takes them unscaled (see applyTo).
  if (f.hasProperty(QTextFormat::BlockLeftMargin)) r.leftIndent = f.leftMargin();
  if (f.hasProperty(QTextFormat::BlockRightMargin)) r.rightIndent = f.rightMargin();
  if (f.hasProperty(QTextFormat::TextIndent)) r.firstLineIndent = f.textIndent();
  if (f.hasProperty(QTextFormat::BlockTopMargin)) r.spaceBefore = toTwips(f.topMargin());
  if (f.hasProperty(QTextFormat::BlockBottomMargin)) r.spaceAfter = toTwips(f.bottomMargin());
  // A property with no stops in it gives a set but empty list, which applyTo writes as "no tab
  // stops"; an unset list leaves the target's stops alone.
  if (f.hasProperty(QTextFormat::TabPositions)) {
    std::vector<TabStop> tabs;
    for (const QTextOption::Tab& tab : f.tabPositions())
      tabs.push_back({toTwips(tab.position), tabKindOf(tab.type)});
    r.tabs = tabs;
  }
  return r;
}

void applyTo(QTextBlockFormat& t, const ParagraphFormat& f) {
  if (f.alignment) {
    const Qt::Alignment a = *f.alignment == Alignment::Right     ? Qt::AlignRight
                            : *f.alignment == Alignment::Center  ? Qt::AlignHCenter
                            : *f.alignment == Alignment::Justify ? Qt::AlignJustify
                                                                 : Qt::AlignLeft;
    // AlignAbsolute keeps Qt from swapping left and right in right-to-left paragraphs.
    t.setAlignment(a | Qt::AlignAbsolute);
  }
  // The layout scales paragraph spacing and tab stops from format units to
  // the page's twips, but takes left, right and first-line indents as they
  // are: those are held in twips already, or an indent would shrink 15 times.
  if (f.leftIndent) t.setLeftMargin(*f.leftIndent);
  if (f.rightIndent) t.setRightMargin(*f.rightIndent);
  if (f.firstLineIndent) t.setTextIndent(*f.firstLineIndent);
  if (f.spaceBefore) t.setTopMargin(toUnits(*f.spaceBefore));
  if (f.spaceAfter) t.setBottomMargin(toUnits(*f.spaceAfter));
  if (f.tabs) {
    QList<QTextOption::Tab> tabs;
    for (const TabStop& tab : *f.tabs) tabs.append(QTextOption::Tab(toUnits(tab.position), tabTypeOf(tab.kind)));
    t.setTabPositions(tabs);
  }
}

// The own settings are laid over the defaults, so they win where both are set. The background is
// the one member filled in when neither sets it; the others then stay unset.
CharFormat resolved(const CharFormat& own, const CharFormat& defaults) {
  CharFormat r = defaults.mergedWith(own);
  if (!r.backColor) r.backColor = noBackColor;
  return r;
}

}  // namespace richformat

}  // namespace platform
