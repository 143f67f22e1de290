// Tooltip tools: one per control, texts read back, wrapping at the width.
#include "platform/forms/formtesting.h"
#include "platform/forms/label.h"
#include "platform/forms/tooltips.h"

#include <QFontMetrics>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace platform {
namespace {

// Two labels give the tests two separate widgets to hang tools on.
class frmVinkit : public Form {
public:
  frmVinkit() : Form(QStringLiteral("frmVinkit")), btnOK(*this), btnPeruuta(*this) {}
  Label btnOK, btnPeruuta;
};

TEST(Tooltips, OneToolPerControl) {
  formtesting::reset();
  auto& form = forms::Load<frmVinkit>();
  Tooltips tips;
  EXPECT_TRUE(tips.addTool(form.btnOK, QStringLiteral("OK")));
  EXPECT_FALSE(tips.addTool(form.btnOK, QStringLiteral("toinen")));
  // An empty text still makes a tool: it counts towards the two below, and setToolText() can fill
  // it later.
  EXPECT_TRUE(tips.addTool(form.btnPeruuta, QString()));
  EXPECT_EQ(tips.toolCount(), 2);
  EXPECT_EQ(tips.toolText(form.btnOK), QStringLiteral("OK"));
  EXPECT_TRUE(tips.setToolText(form.btnPeruuta, QStringLiteral("Peruuta")));
  EXPECT_EQ(tips.toolText(form.btnPeruuta), QStringLiteral("Peruuta"));
  EXPECT_TRUE(tips.removeTool(form.btnOK));
  EXPECT_FALSE(tips.removeTool(form.btnOK));
  // A removed tool cannot be given a text; it would have to be added again.
  EXPECT_FALSE(tips.setToolText(form.btnOK, QStringLiteral("x")));
  EXPECT_EQ(tips.toolCount(), 1);
  formtesting::reset();
}

TEST(Tooltips, LongTextsWrapAtTheMaximumWidth) {
  Tooltips tips;
  const QFont font(QStringLiteral("Arial"), 9);
  const QString text = QStringLiteral("Valitse valikon taustakuva ja harjoitusten teema tästä luettelosta");
  // The default width of -1 means no limit, so the text comes back unchanged.
  EXPECT_EQ(tips.wrapped(text, font), text);
  tips.maxTipWidth = 120;
  const QStringList lines = tips.wrapped(text, font).split(u'\n');
  EXPECT_GT(lines.size(), 1);
  const QFontMetrics metrics(font);
  for (const QString& line : lines) {
    // A line without a space is a single word, which may be wider than the limit because words are
    // not split.
    if (line.contains(u' ')) {
      EXPECT_LE(metrics.horizontalAdvance(line), 120) << line.toStdString();
    }
  }
  // Each break takes the place of exactly one space, so joining the lines with spaces gives the
  // text back.
  EXPECT_EQ(lines.join(u' '), text);
}

// A tip shows its text as written: marks of markup are letters too.
TEST(Tooltips, ATipShowsItsTextAsWritten) {
  Tooltips tips;
  const QFont font(QStringLiteral("Arial"), 9);
  // One text that looks like markup, one with a lone "<" and a CR LF break, and one plain.
  for (const QString& text : {QStringLiteral("<b>&amp; on"), QStringLiteral("a < b\r\nrivi 2"), QStringLiteral("Muistilappu")}) {
    // As the tip reads it: markup when it looks like markup.
    const QString annettu = tips.shown(text, font);
    QTextDocument näkyvä;
    if (Qt::mightBeRichText(annettu)) näkyvä.setHtml(annettu);
    else näkyvä.setPlainText(annettu);
    // No maximum width is set, so wrapped() leaves the CR LF in place, while shown() has already
    // made it a plain line break; the replacement brings both sides to the same form.
    EXPECT_EQ(näkyvä.toPlainText(), tips.wrapped(text, font).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
        << text.toStdString();
  }
  // Plain text is given as it is.
  EXPECT_EQ(tips.shown(QStringLiteral("Kuuntele"), font), QStringLiteral("Kuuntele"));
}

}  // namespace
}  // namespace platform
