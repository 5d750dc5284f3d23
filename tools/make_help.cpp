// Turns a help document written in Markdown into a PDF file.
// The build uses it to put the help documents into the resource folder.
//
//   zorvo_make_help in.md out.pdf

#include <QColor>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcTool, "zorvo_make_help")

int fail(const QString& message)
{
    qCCritical(lcTool).noquote() << message;
    return 1;
}

/// The first level-one heading, for the document's title.
QString firstHeading(const QString& markdown)
{
    for (const QString& line : markdown.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("# ")))
            return line.mid(2).trimmed();
    return QString();
}

/// Tables read better with room in their cells and one thin grey rule between them.
void styleTables(QTextFrame* frame)
{
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            QTextTableFormat format = table->format();
            format.setCellPadding(4);
            format.setCellSpacing(0);
            format.setBorderCollapse(true);
            format.setBorder(1);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderBrush(QColor(150, 150, 150));
            table->setFormat(format);
        }
        styleTables(child);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Runs during the build, where there may be no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    if (argc != 3)
        return fail(QStringLiteral("usage: zorvo_make_help in.md out.pdf"));
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);

    QFile source(input);
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(input, source.errorString()));
    const QString markdown = QString::fromUtf8(source.readAll());

    QPdfWriter writer(output);
    writer.setTitle(firstHeading(markdown));
    writer.setCreator(QStringLiteral("Zorvo"));
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));

    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    document.setMarkdown(markdown);
    styleTables(document.rootFrame());
    document.print(&writer);
    return 0;
}
