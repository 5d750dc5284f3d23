// Only framework/ may use Qt's widgets: the program's rooms speak to the framework alone.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Collects the file names in the Qt Widgets include directory given at build time. Each is a
// header name that may be included, such as QWidget or qpushbutton.h.
QSet<QString> widgetHeaders()
{
    QSet<QString> names;
    const QDir dir(QStringLiteral(ZORVO_QT_WIDGETS_DIR));
    for (const QString& name : dir.entryList(QDir::Files))
        names.insert(name);
    return names;
}

/// The Qt Widgets headers a source text includes, with their line numbers.
QStringList widgetIncludes(const QString& text, const QSet<QString>& headers)
{
    // Captures the bare header name of each #include line, dropping an optional QtWidgets/ prefix.
    // A path through any other directory, such as framework/Label.h, does not match, because the
    // name may hold no slash. MultilineOption lets ^ match at every line start.
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*[<"](?:QtWidgets/)?([^>"/]+)[>"])"),
                                            QRegularExpression::MultilineOption);
    QStringList found;
    for (auto match = include.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        const QString header = m.captured(1);
        // A name counts if it is a widgets header, or if it was written with the QtWidgets/ prefix
        // at all. The reported line number is the count of LFs before the match plus one.
        if (headers.contains(header) || m.captured(0).contains(QStringLiteral("QtWidgets/")))
            found << QStringLiteral("%1 (line %2)")
                         .arg(header)
                         .arg(text.left(m.capturedStart()).count(QLatin1Char('\n')) + 1);
    }
    return found;
}

} // namespace

TEST(FrameworkBoundary, TheCheckRecognisesWidgetIncludes)
{
    const QSet<QString> headers = widgetHeaders();
    // An empty or wrong header directory would make every check below pass, so the set must at
    // least hold QWidget.
    ASSERT_TRUE(headers.contains(QStringLiteral("QWidget")));
    EXPECT_EQ(widgetIncludes(QStringLiteral("#include <QString>\n#include <QLabel>\n"), headers).size(), 1);
    EXPECT_EQ(widgetIncludes(QStringLiteral("  #include <QtWidgets/QMenu>\n"), headers).size(), 1);
    EXPECT_EQ(widgetIncludes(QStringLiteral("#include \"qpushbutton.h\"\n"), headers).size(), 1);
    EXPECT_TRUE(widgetIncludes(QStringLiteral("#include <QColor>\n#include \"framework/Label.h\"\n"), headers).isEmpty());
}

TEST(FrameworkBoundary, NoFileOfTheProgramOutsideTheFrameworkIncludesAWidgetHeader)
{
    const QSet<QString> headers = widgetHeaders();
    const QDir root(QStringLiteral(ZORVO_SOURCE_DIR));
    // The framework may, and so may the tests, the benchmarks and the build tools, which are
    // programs of their own.
    const QStringList allowed{QStringLiteral("framework"), QStringLiteral("tests"), QStringLiteral("bench"),
                              QStringLiteral("tools")};
    int scanned = 0;
    QStringList offenders;
    QDirIterator files(root.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = root.relativeFilePath(files.next());
        const QString top = path.section(QLatin1Char('/'), 0, 0);
        // Only the first path part is checked. Build output and hidden directories are skipped
        // along with the allowed ones, while a file at the top of the tree is scanned.
        if (allowed.contains(top) || top.startsWith(QLatin1String("build")) || top.startsWith(QLatin1Char('.')))
            continue;
        QFile file(root.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++scanned;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QString& hit : widgetIncludes(text, headers))
            offenders << path + QStringLiteral(": ") + hit;
        // The widgets behind the controls are for tests only.
        if (text.contains(QStringLiteral("framework/TestingWidgets.h")))
            offenders << path + QStringLiteral(": framework/TestingWidgets.h");
    }
    // A wrong source root would scan nothing and pass, so more than 20 files must have been read.
    EXPECT_GT(scanned, 20) << "the program's sources were not found";
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(QLatin1Char('\n')).toStdString();
}
