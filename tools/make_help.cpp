// Turns a help document written in Markdown into a PDF file.
// The build uses it to put the help documents into the resource folder.
//
//   zorvo_make_help in.md out.pdf

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QScreen>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <QLoggingCategory>

#include <memory>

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

/// The screen resolution that QTextDocument::print measures a document's own margins in.
int documentDpi(bool vertical)
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return qRound(vertical ? screen->logicalDotsPerInchY() : screen->logicalDotsPerInchX());
    return 100;
}

/// A copy of the document laid out on the writer's pages as QTextDocument::print lays it out
/// for a document without a page size of its own: 2 cm inside the page's printable area.
std::unique_ptr<QTextDocument> laidOutAsPrinted(const QTextDocument& document, QPdfWriter& writer)
{
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&writer);
    QTextFrameFormat margins = copy->rootFrame()->frameFormat();
    const qreal horizontal = int((2 / 2.54) * documentDpi(false));
    const qreal vertical = int((2 / 2.54) * documentDpi(true));
    margins.setLeftMargin(horizontal);
    margins.setRightMargin(horizontal);
    margins.setTopMargin(vertical);
    margins.setBottomMargin(vertical);
    copy->rootFrame()->setFrameFormat(margins);
    copy->setPageSize(QSizeF(writer.width(), writer.height()));
    return copy;
}

/// A table that would run over a page's end but fits on one page starts a new page, together with
/// the line or heading that leads into it. Each such break moves what follows, so the layout is
/// looked at again until no table needs one.
void keepTablesOnOnePage(QTextDocument& document, QPdfWriter& writer)
{
    for (bool moved = true; moved;) {
        moved = false;
        const std::unique_ptr<QTextDocument> printed = laidOutAsPrinted(document, writer);
        QAbstractTextDocumentLayout* layout = printed->documentLayout();
        const qreal pageHeight = printed->pageSize().height();
        const QTextFrameFormat frame = printed->rootFrame()->frameFormat();
        // The layout's own scale for the margins: device pixels per document unit.
        const qreal scale = writer.logicalDpiY() / qreal(documentDpi(true));
        const qreal usable = pageHeight - (frame.topMargin() + frame.bottomMargin()) * scale;
        QTextBlock leadIn;
        for (QTextFrame::iterator it = printed->rootFrame()->begin(); !it.atEnd() && !moved; ++it) {
            auto* table = qobject_cast<QTextTable*>(it.currentFrame());
            if (!table) {
                // A frame of another kind leads into nothing.
                leadIn = it.currentFrame() ? QTextBlock() : it.currentBlock();
                continue;
            }
            const QRectF box = layout->frameBoundingRect(table);
            const bool split = int(box.top() / pageHeight) != int((box.bottom() - 1) / pageHeight);
            const QRectF withLeadIn = leadIn.isValid() ? box.united(layout->blockBoundingRect(leadIn)) : box;
            const bool breaksAlready = leadIn.isValid()
                ? leadIn.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore
                : table->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
            if (!split || withLeadIn.height() > usable || breaksAlready)
                continue;
            if (leadIn.isValid()) {
                QTextBlockFormat breakBefore;
                breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                QTextCursor(document.findBlockByNumber(leadIn.blockNumber())).mergeBlockFormat(breakBefore);
            } else {
                // The same table in the document itself: the frame at the same place.
                auto* own = qobject_cast<QTextTable*>(document.rootFrame()->childFrames().value(
                    printed->rootFrame()->childFrames().indexOf(table)));
                QTextTableFormat breakBefore = own->format();
                breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                own->setFormat(breakBefore);
            }
            moved = true;
        }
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
    // The 2 mm that print gives a page without margins; its text keeps 2 cm inside them.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter));

    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    document.setMarkdown(markdown);
    styleTables(document.rootFrame());
    keepTablesOnOnePage(document, writer);
    document.print(&writer);
    return 0;
}
