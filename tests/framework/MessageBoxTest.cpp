/*
 * Checks how a message box prepares text that contains a file path: the path is kept whole on a
 * line where the box is wide enough, left alone where it is not, and comes back as plain text when
 * copied. The fixture fixes the available screen size so box widths do not depend on the machine.
 * linesAt works out where a word-wrapping layout of a given width breaks the shown text.
 * AllowLineBreaks turns the shown text back into the original, and the tests compare against that.
 */
#include "support/Text.h"

#include "framework/MessageBox.h"
#include "framework/MessageBoxWidget.h"
#include "framework/Screen.h"
#include "framework/TextUtil.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>

using namespace fw;

namespace {

// The %1 takes the path, and the sentence around it gives the wrap places to break before and
// after the path.
const QString kMessage = QStringLiteral(
    "Zorvo could not read its settings file (Is a directory). The file was kept as %1, and the "
    "game starts with the default settings.");

/// The lines a wrapping label makes of `text` at `width` pixels.
QStringList linesAt(const QString& text, int width)
{
    QTextLayout layout(text, QApplication::font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // Lines are made until the layout has no text left, each given the same width, so the list is
    // the wrap at that width with the application font.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

class MessageBoxText : public ::testing::Test {
protected:
    void SetUp() override { fw::testing::SetAvailableScreenSize(QSize(1440, 875)); }
    // An empty size hands the screen size back to the real primary screen, as the Seams.ScreenSize
    // test checks.
    void TearDown() override { fw::testing::SetAvailableScreenSize(QSize()); }
};

TEST_F(MessageBoxText, APathMovesToTheNextLineWholeWhereTheBoxsWidthAllows)
{
    const QFontMetrics metrics(QApplication::font());
    // The second path has a space in it and the third has a combining mark, both places where a
    // wrap could otherwise split the path.
    const QString paths[] = {
        QStringLiteral("/home/somebody/.config/ZorvonPrefTiedosto.unreadable-2"),
        QStringLiteral("/home/John Doe/.config/ZorvonPrefTiedosto.lock"),
        QStringLiteral("/home/a\u0308iti-\u00E4/.config/ZorvonPrefTiedosto"), // a combining mark
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QString text = kMessage.arg(path);
        const QString shown = fw::testing::MessageBoxText(text, {path});
        EXPECT_EQ(AllowLineBreaks(shown), text) << "only invisible joiners and no-break spaces added";
        // Lines narrow enough that the path cannot stay on the line it starts on.
        const QStringList lines = linesAt(shown, metrics.horizontalAdvance(path) + 20);
        // Passes when some line, with joiners taken out, holds the whole path; on failure every
        // line is printed, separated by '|'.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const QString& line) { return AllowLineBreaks(line).contains(path); }))
            << AllowLineBreaks(lines.join(QLatin1Char('|'))).toStdString();
    }
    // U+2060 is the word joiner, and one placed between "a" and its combining mark would split the
    // character.
    EXPECT_FALSE(KeepOnOneLine(QStringLiteral("a\u0308")).contains(QChar(0x2060)))
        << "nothing comes between a letter and its mark";
}

TEST_F(MessageBoxText, APathWiderThanTheBoxMayBreakAndOtherTextsStayAsTheyAre)
{
    // At 400 pixels wide the box is narrower than this path, so the text must come back exactly as
    // given.
    fw::testing::SetAvailableScreenSize(QSize(400, 300));
    const QString path = QStringLiteral("/home/somebody/some/deeply/nested/folder/for/the/settings/"
                                        ".config/ZorvonPrefTiedosto.unreadable-2");
    const QString text = kMessage.arg(path);
    EXPECT_EQ(fw::testing::MessageBoxText(text, {path}), text);
    EXPECT_EQ(fw::testing::MessageBoxText(QStringLiteral("Roll your dice first!"), {}),
              QStringLiteral("Roll your dice first!"));
    // A path that does not occur in the text changes nothing either.
    EXPECT_EQ(fw::testing::MessageBoxText(text, {QStringLiteral("/not/in/the/text")}), text);
}

TEST_F(MessageBoxText, WhatIsCopiedOutOfTheBoxHasNoJoiners)
{
    const QString path = QStringLiteral("/home/John Doe/.config/ZorvonPrefTiedosto.lock");
    const QString text = kMessage.arg(path);
    MessageBoxWidget box(text, {path});
    QLabel* label = nullptr;
    // If several labels contain the phrase, the last one found is used.
    for (QLabel* candidate : box.findChildren<QLabel*>())
        if (candidate->text().contains(QStringLiteral("settings file")))
            label = candidate;
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->text(), text) << "the path is kept whole";
    // A person selects the text and copies it.
    label->setSelection(0, static_cast<int>(label->text().size()));
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    // The clipboard holds the original text, so copying takes the joiners out again.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
}

} // namespace
